/*
 * Wires a QAction's triggered signal to a handler. The handler first undoes Qt's own check toggle,
 * then runs the click and drops any std::exception it throws.
 */
#include "core/MenuEntry.h"

#include "core/ErrorStyle.h"

#include <QAction>

namespace corvane::core {

void connectMenuEntry(QAction* action, std::function<void()> click, const QObject* context)
{
    // With no context, the action itself scopes the connection.
    QObject::connect(action, &QAction::triggered, context ? context : action,
                     [action, click = std::move(click)](bool checked) {
                         if (action->isCheckable())
                             action->setChecked(!checked);
                         skipOnError(click);
                     });
    action->setEnabled(true);
}

} // namespace corvane::core
