#pragma once

namespace corvane::platform {

// Memory the program has freed, given back to the system. The allocator
// keeps the pages of freed blocks for later use unless it is asked to let
// them go, so a program that has freed much looks as large as before.
class FreedMemory {
public:
    virtual ~FreedMemory() = default;
    virtual void giveBack() = 0;
};

// The C library's allocator (malloc_trim); nothing where there is none to
// ask.
class AllocatorFreedMemory : public FreedMemory {
public:
    void giveBack() override;
};

FreedMemory& freedMemory();
void setFreedMemory(FreedMemory* replacement); // nullptr: back to the real one

} // namespace corvane::platform
