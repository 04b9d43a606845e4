/*
 * Attaches mouse callbacks to widgets through event filters that only watch and never consume
 * events, so each widget still handles its own mouse input. Each filter object is parented to the
 * control, so it is deleted with it.
 */
#include "skin/MouseHooks.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace corvane::skin {

namespace {

class Hook : public QObject {
public:
    Hook(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent), type_(type), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != type_)
            return false;
        // A click counts only for the left button; the release position is not checked here.
        if (type_ == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        action_();
        // Returning false lets the event reach the widget and any other filters.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

// A list's items are drawn on its viewport, which gets the mouse events.
QWidget* mouseTarget(QWidget* control)
{
    // Scroll areas such as lists get their mouse events on the viewport, so the filter goes there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        return area->viewport();
    return control;
}

void hook(QWidget* control, QEvent::Type type, std::function<void()> action)
{
    QWidget* target = mouseTarget(control);
    // Move events arrive without a pressed button only while tracking is on.
    target->setMouseTracking(true);
    control->setMouseTracking(true);
    target->installEventFilter(new Hook(control, type, std::move(action)));
}

} // namespace

void onMouseMove(QWidget* control, std::function<void()> action)
{
    hook(control, QEvent::MouseMove, std::move(action));
}

void onClick(QWidget* control, std::function<void()> action)
{
    hook(control, QEvent::MouseButtonRelease, std::move(action));
}

} // namespace corvane::skin
