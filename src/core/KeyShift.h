#pragma once

#include <Qt>

namespace corvane::core {

// The Shift of a key handler (KeyDown): 1 Shift, 2 Ctrl, 4 Alt, 8 the logo
// key, added up.
int shiftOf(Qt::KeyboardModifiers modifiers);

} // namespace corvane::core
