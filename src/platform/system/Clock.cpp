/*
 * Gives the program its clock through a Seam, so a test can swap in its own.
 */
#include "platform/system/Clock.h"

#include "platform/system/Seam.h"

namespace corvane::platform {

const Clock& clock()
{
    return Seam<const Clock, SystemClock>::get();
}

void setClock(const Clock* replacement)
{
    Seam<const Clock, SystemClock>::set(replacement);
}

} // namespace corvane::platform
