/*
 * Packs keyboard modifiers into a bit mask; Shift held with Ctrl, for example, gives 1 | 2 = 3.
 */
#include "core/KeyShift.h"

namespace corvane::core {

int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0) | (modifiers & Qt::MetaModifier ? 8 : 0);
}

} // namespace corvane::core
