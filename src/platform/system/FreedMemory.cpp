/*
 * Hands memory the program has freed back to the system through a service kept in a Seam, so a
 * test can replace it.
 */
#include "platform/system/FreedMemory.h"

#include "platform/system/Seam.h"

#include <cstdlib> // tells which C library this is (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace corvane::platform {

void AllocatorFreedMemory::giveBack()
{
#if defined(__GLIBC__)
    // A pad of 0 leaves no spare free space at the top of the heap; other C libraries do nothing
    // here.
    malloc_trim(0);
#endif
}

FreedMemory& freedMemory()
{
    return Seam<FreedMemory, AllocatorFreedMemory>::get();
}

void setFreedMemory(FreedMemory* replacement)
{
    Seam<FreedMemory, AllocatorFreedMemory>::set(replacement);
}

} // namespace corvane::platform
