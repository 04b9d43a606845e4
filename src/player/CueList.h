#pragma once

#include "core/HiddenList.h"

class QListWidget;

namespace corvane::player {

// The cue list: what plays next, ahead of the play queue. The visible list
// shows each entry's text; the hidden one holds its track reference at the
// same index. The flags say how the player takes the head at the end of a
// song: CueHeadIsPath (entry 0 is a file path) before CuePending (play the
// cue list); neither: the cue list is left alone. The library holds it on
// the music page (lstCuedSongs is its list); the order of play takes its head.
struct CueList {
    QListWidget* lstCuedSongs = nullptr;
    core::HiddenList lstCuedSongsPath;
    bool CuePending = false;
    bool CueHeadIsPath = false;

    int ListCount() const { return lstCuedSongsPath.ListCount(); }
    // Adds an entry to both lists at once: its track reference and the text
    // it shows.
    void CueFile(const QString& path, const QString& caption);
    // Cues a file at the end: its path and the text shown; the cue list
    // plays before the queue.
    void AddFile(const QString& path, const QString& caption);
    // Removes the entry at `index` from both lists.
    void RemoveEntry(int index);
    // Sets both flags from entry 0: a SongID, the cue list plays; a path,
    // the head plays as a path; no entry, neither.
    void FlagsFromHead();
};

} // namespace corvane::player
