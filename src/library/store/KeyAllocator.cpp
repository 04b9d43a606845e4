/*
 * Gives each new table row its key, one past the last row's key or, when it remembers, past the
 * last key it read or gave, and raises at the 64-bit limit.
 */
#include "library/store/KeyAllocator.h"

#include "data/DataError.h"

#include <limits>

namespace corvane::library {

qint64 KeyAllocator::next(std::optional<qint64> lastRow)
{
    if (lastRow && remembers_)
        last_ = *lastRow;
    const qint64 last = lastRow ? *lastRow : (remembers_ ? last_ : 0);
    if (last == std::numeric_limits<qint64>::max())
        throw data::DataError(QStringLiteral("The table has no key left after %1.").arg(last));
    return last + 1;
}

void KeyAllocator::gave(qint64 key)
{
    if (remembers_)
        last_ = key;
}

} // namespace corvane::library
