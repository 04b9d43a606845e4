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
    GaveUp,  // refused, and so was every entry tried after it: playback
             // stopped and the user was told
    Busy,    // a song is being started: nothing was tried
};

// The end of a song and the order of play: the same file again (repeat),
// else the head of the cue list, else the next or a random entry of the play
// queue. A file the player refuses is passed over here, in one loop in the
// order of play: each entry of the queue and the cue list is tried once at
// most, and when every file tried was refused the player gives up. When
// there was nothing to try (an empty queue, nothing cued), nothing more
// happens: a song that plays plays on. The player never calls back into the
// end of a song, so nothing recurses.
class PlayOrder {
public:
    PlayOrder(core::HiddenList& lstNowPlaying, PlayerControls& controls);

    // The player's side.
    // One try at a file (a path): it plays or it is refused.
    std::function<PlayOutcome(const QString& filename)> PlaySong;
    // One try at the library song with that SongID; a SongID the library
    // does not hold is refused as a missing file is.
    std::function<PlayOutcome(qint64 SongID)> GetSongInfo;
    // A song is being started (its start lets timers run): nothing is
    // chosen or played meanwhile.
    std::function<bool()> Starting;
    // Every file tried in a row was refused: playback stops and the user
    // is told, once.
    std::function<void()> GiveUp;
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
    // Plays a file from outside the order of play (a path typed, dropped
    // or handed over); when the player refuses it the next song starts as
    // at the end of a song.
    PlayOutcome PlayFile(const QString& filename);
    // Plays a track reference (a SongID or a path) the user chose from the
    // queue; when it is refused the next one starts, and it counts as one
    // of the queue's entries tried.
    PlayOutcome PlayChosen(const QString& trackRef);

    RepeatShuffle switches;
    OpenWithTimer openWith;

private:
    // One choice of the next file by repeat, cue list and queue, taking the
    // cue entry it uses; false when there is nothing to play.
    bool chooseNext(QString& filename);
    // The loop over refused files, `refused` of them already counted.
    PlayOutcome playOn(int refused);
    bool busy() const;
    bool takeCuedPath(QString& filename);
    bool takeCuedEntry(QString& filename);
    bool takeQueueEntry(QString& filename);
    QString pathOf(const QString& trackRef) const;
    PlayOutcome play(const QString& filename) const;

    core::HiddenList& lstNowPlaying_;
};

} // namespace corvane::player
