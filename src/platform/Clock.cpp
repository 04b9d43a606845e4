/*
 * Returns the clock in use: the one given to setClock, else a process-wide system clock.
 */
#include "platform/Clock.h"

namespace corvane::platform {

namespace {
const Clock* current = nullptr;
}

const Clock& clock()
{
    static SystemClock real;
    return current ? *current : real;
}

void setClock(const Clock* replacement)
{
    current = replacement;
}

} // namespace corvane::platform
