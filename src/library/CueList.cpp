/*
 * Removes one cued entry from the path list and, when the index is in range, from the shown list.
 */
#include "library/CueList.h"

#include <QListWidget>

namespace corvane::library {

void CueList::RemoveEntry(int index)
{
    lstCuedSongsPath.RemoveItem(index);
    if (lstCuedSongs && index >= 0 && index < lstCuedSongs->count())
        delete lstCuedSongs->takeItem(index);
}

} // namespace corvane::library
