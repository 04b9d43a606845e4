#pragma once

#include <QtGlobal>
#include <optional>

namespace corvane::library {

// The key of a table's new row: the last row's key + 1. In an empty table it
// is 1, or, for a table whose allocator remembers, 1 + the last key it read
// or gave (so keys go on after the table was emptied). A key past the
// largest 64-bit number is refused, never wrapped.
class KeyAllocator {
public:
    explicit KeyAllocator(bool remembers = false) : remembers_(remembers) {}

    // The key after `lastRow` (the key of the table's last row; nothing for
    // an empty table). Raises data::DataError when there is none.
    qint64 next(std::optional<qint64> lastRow);
    // The row with this key has been written.
    void gave(qint64 key);

private:
    bool remembers_;
    qint64 last_ = 0;
};

} // namespace corvane::library
