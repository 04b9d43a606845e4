#pragma once

#include <QFrame>

namespace corvane::skin {

// A frame of a skinned window: a plain container without a border.
inline QFrame* makeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

} // namespace corvane::skin
