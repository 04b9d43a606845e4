#pragma once

#include <functional>

class QWidget;

namespace corvane::skin {

// Runs `action` whenever the mouse moves over `control` (over a list's
// items too). The control starts tracking the mouse.
void onMouseMove(QWidget* control, std::function<void()> action);

// Runs `action` at a left click on `control`.
void onClick(QWidget* control, std::function<void()> action);

} // namespace corvane::skin
