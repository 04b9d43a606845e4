#pragma once

#include <cstddef>

namespace corvane::platform {

// Asks the system to back this memory with large pages where it can: a large
// table filled at once then takes a few page faults instead of thousands.
// For memory of at least one large page, allocated on its own (a large
// allocation is mapped apart). Nothing happens where the system has no such
// pages or declines.
void preferLargePages(void* data, std::size_t bytes);

} // namespace corvane::platform
