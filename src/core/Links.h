#pragma once

#include <functional>
#include <utility>

namespace corvane::core {

// Runs a link of a part's ports (a std::function the window fills in) when
// it is there; a link left out does nothing and answers the empty value.
template <class Signature, class... Args>
auto call(const std::function<Signature>& link, Args&&... args)
{
    using Result = typename std::function<Signature>::result_type;
    if (!link)
        return Result();
    return link(std::forward<Args>(args)...);
}

} // namespace corvane::core
