/*
 * Keeps the hidden list of paths and the visible list of captions in step, and sets the cue flags
 * from the head entry.
 */
#include "player/CueList.h"

#include "core/TrackRef.h"

#include <QListWidget>

namespace corvane::player {

void CueList::AddFile(const QString& path, const QString& caption)
{
    CuePending = true;
    CueFile(path, caption);
}

void CueList::CueFile(const QString& path, const QString& caption)
{
    lstCuedSongsPath.AddItem(path);
    if (lstCuedSongs)
        lstCuedSongs->addItem(caption);
}

void CueList::RemoveEntry(int index)
{
    lstCuedSongsPath.RemoveItem(index);
    // The visible list is touched only when it exists and the index lies within it.
    if (lstCuedSongs && index >= 0 && index < lstCuedSongs->count())
        delete lstCuedSongs->takeItem(index);
}

void CueList::FlagsFromHead()
{
    // An empty list clears both flags; otherwise exactly one flag is set, by whether entry 0 is a
    // song ID.
    const bool any = ListCount() > 0;
    const bool headIsSong = any && core::isSongId(lstCuedSongsPath.List(0));
    CuePending = headIsSong;
    CueHeadIsPath = any && !headIsSong;
}

} // namespace corvane::player
