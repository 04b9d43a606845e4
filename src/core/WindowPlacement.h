#pragma once

class QWidget;

namespace corvane::core {

// Puts a top-level window in the middle of the screen's free area, at its
// current (or, when it has none yet, its preferred) size.
void centerOnScreen(QWidget& window);

} // namespace corvane::core
