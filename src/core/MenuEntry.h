#pragma once

#include <functional>

class QAction;
class QObject;

namespace corvane::core {

// Connects a menu entry to its handler and enables it. The handler runs
// skip-and-continue. Qt ticks a checkable entry before it says so: the tick
// goes back to what it was first, and the handler decides. The connection
// lasts as long as `context` (the entry itself when none is given).
void connectMenuEntry(QAction* action, std::function<void()> click, const QObject* context = nullptr);

} // namespace corvane::core
