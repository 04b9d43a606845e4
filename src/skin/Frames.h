#pragma once

#include <QFrame>
#include <QLabel>

namespace corvane::skin {

// A frame of a skinned window: a plain container without a border.
inline QFrame* makeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A label of a skinned window; its text is shown as it is, never as markup.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace corvane::skin
