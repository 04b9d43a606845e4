#include "platform/system/Memory.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace corvane::platform {

void preferLargePages(void* data, std::size_t bytes)
{
    // Only what lies in the pages of this memory: a large block's pages are
    // its own (the allocator maps it apart).
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    if (bytes < kLargePage)
        return;
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = begin & ~(page - 1);
    const std::uintptr_t end = (begin + bytes + page - 1) & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // a hint: its answer changes nothing
}

} // namespace corvane::platform
