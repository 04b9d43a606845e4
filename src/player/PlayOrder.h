#pragma once

#include "core/HiddenList.h"
#include "player/CueList.h"
#include "player/OpenWithTimer.h"
#include "player/RepeatShuffle.h"

#include <QString>
#include <functional>

namespace corvane::player {

class PlayerControls;

// What a try to play a file came to.
enum class PlayOutcome {
    Played,  // the file plays
    Refused, // missing or not playable: the next entry is tried
    GaveUp,  // refused, and the player tries no further (it has told the user)
};

// The end of a song and the order of play: the same file again (repeat),
// else the head of the cue list, else the next or a random entry of the play
// queue. A file the player refuses is passed over here, in a loop: the
// player never calls back into the end of a song, so nothing recurses.
class PlayOrder {
public:
    PlayOrder(core::HiddenList& lstNowPlaying, PlayerControls& controls);

    // The player's side.
    // Plays a file (a path) and says what came of it.
    std::function<PlayOutcome(const QString& filename)> PlaySong;
    // Plays the library song with that SongID; a SongID the library does
    // not hold is refused as a missing file is.
    std::function<PlayOutcome(qint64 SongID)> GetSongInfo;
    // The full path of the song now playing (lblFileNowPlaying).
    std::function<QString()> FileNowPlaying;
    // A new run of tries: the player's count of missing files in a row starts
    // again (MissingFileCount = 0).
    std::function<void()> ResetMissingFiles;
    // The video window's place and size are kept for the next video (the
    // video window does this; nothing until it exists).
    std::function<void()> RememberVideo;

    // The library's side: a SongID's FilePath, empty when no song has it.
    std::function<QString(qint64 SongID)> GetSongPath;
    // The cue list (the library's).
    CueList* cue = nullptr;

    // Starts the next song.
    void EndOfSongCode();
    // Plays a file, or a track reference (a SongID or a path) the user
    // chose; when the player refuses it the next song starts as at the end
    // of a song.
    PlayOutcome PlayFile(const QString& filename);
    PlayOutcome PlayChosen(const QString& trackRef);

    RepeatShuffle switches;
    OpenWithTimer openWith;

private:
    // One choice of the next file by repeat, cue list and queue, taking the
    // cue entry it uses; false when there is nothing to play.
    bool chooseNext(QString& filename);
    bool takeCuedPath(QString& filename);
    bool takeCuedEntry(QString& filename);
    bool takeQueueEntry(QString& filename);
    QString pathOf(const QString& trackRef) const;
    PlayOutcome play(const QString& filename) const;

    core::HiddenList& lstNowPlaying_;
};

} // namespace corvane::player
