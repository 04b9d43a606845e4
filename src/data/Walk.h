#pragma once

#include "data/RecordSet.h"

namespace corvane::data {

// Visits the rows from the first in table order; the visitor returns false
// to end the walk. An empty record set is walked without error.
template <class Visit>
void walkRows(RecordSet& rs, Visit visit)
{
    if (rs.RecordCount() == 0)
        return;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (!visit())
            return;
}

} // namespace corvane::data
