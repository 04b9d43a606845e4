#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace corvane::test {

// The mouse moving over a control, as the window system sends it (over a
// list: over its items).
inline void moveOver(QWidget* control)
{
    if (auto* list = qobject_cast<QAbstractScrollArea*>(control))
        control = list->viewport();
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

} // namespace corvane::test
