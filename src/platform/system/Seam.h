#pragma once

namespace corvane::platform {

// The implementation of an outside service in use: the real one, unless a
// test has put a double in its place.
template <class Interface, class Real>
class Seam {
public:
    static Interface& get()
    {
        static Real real;
        return current_ ? *current_ : real;
    }
    static void set(Interface* replacement) { current_ = replacement; } // nullptr: the real one

private:
    static inline Interface* current_ = nullptr;
};

} // namespace corvane::platform
