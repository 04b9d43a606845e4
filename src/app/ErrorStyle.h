#pragma once

#include <exception>

namespace corvane::app {

// "Skip and continue": a statement that fails is passed over and the handler
// carries on with its next one.
template <class Statement>
void skipOnError(Statement&& statement)
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

} // namespace corvane::app
