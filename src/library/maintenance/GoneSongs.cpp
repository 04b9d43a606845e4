/*
 * Removes the references to deleted songs from the play queue and the cue list by asking the store
 * for each entry's SongID; path entries are never removed here.
 */
#include "library/maintenance/GoneSongs.h"

#include "core/HiddenList.h"
#include "player/CueList.h"
#include "library/store/LibraryStore.h"
#include "core/TrackRef.h"

namespace corvane::library {

bool isGoneSong(const QString& ref, const LibraryStore& store)
{
    return core::isSongId(ref) && !store.song(core::songIdOf(ref));
}

void dropGoneSongs(HiddenList& queue, const LibraryStore& store)
{
    QStringList kept;
    kept.reserve(queue.items.size());
    int current = -1;
    for (int i = 0; i < queue.ListCount(); ++i) {
        const bool gone = isGoneSong(queue.items.at(i), store);
        if (!gone)
            kept.append(queue.items.at(i));
        // The current index moves to the last kept entry at or before the old one: with A, B, C
        // and B current, dropping B leaves A, C with index 0; with none kept up to it, -1.
        if (i == queue.ListIndex)
            current = int(kept.size()) - 1; // itself, or the last kept before it
    }
    if (kept.size() == queue.items.size())
        return;
    queue.items = kept;
    queue.ListIndex = current;
}

void dropGoneSongs(CueList& cue, const LibraryStore& store)
{
    // Walking from the end lets RemoveEntry shift only entries already checked.
    for (int i = cue.ListCount() - 1; i >= 0; --i)
        if (isGoneSong(cue.lstCuedSongsPath.List(i), store))
            cue.RemoveEntry(i);
    if (cue.ListCount() == 0)
        cue.CuePending = cue.CueHeadIsPath = false;
}

} // namespace corvane::library
