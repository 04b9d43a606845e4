#pragma once

#include <QString>

namespace corvane::core {
class HiddenList;
}
namespace corvane::player {
struct CueList;
}

namespace corvane::library {

class LibraryStore;
using core::HiddenList;
using player::CueList;

// A track reference that names a SongID the store no longer holds (the song
// was deleted by a clean-up or by emptying the library). Paths never are.
bool isGoneSong(const QString& ref, const LibraryStore& store);

// Drops the gone songs from the play queue. The entry that was current stays
// current; when it went itself, the entry after it comes next.
void dropGoneSongs(HiddenList& queue, const LibraryStore& store);

// Drops the gone songs from both lists of the cue list; with nothing left
// it has nothing pending.
void dropGoneSongs(CueList& cue, const LibraryStore& store);

} // namespace corvane::library
