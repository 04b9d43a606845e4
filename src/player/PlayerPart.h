#pragma once

#include "library/HiddenList.h"
#include "player/PlayerControls.h"

#include <QString>
#include <functional>
#include <optional>

namespace corvane::player {

// The player's part of the main window: its controls, the state the
// window's layout reads, and the procedures the shell reaches. Playing
// itself is not built yet: those procedures do nothing.
class PlayerPart {
public:
    PlayerPart(QWidget* surface, QWidget* fraControls, QWidget* fraSearch, const std::function<void()>& reset);

    PlayerControls controls;

    // The device alias that plays now ("a" or "b"; empty before the first song).
    QString CurrentAlias;
    // Frames a second of the current file; 0 while none is loaded.
    qint32 FramesPerSecond = 0;
    // Seconds before a song's end at which the next one starts.
    int CrossfadeSeconds = 5;
    // The speed thumb's place on its 0 to 200 scale.
    int SpeedPosition = 100;
    bool IsVideo = false;
    bool VisualisationShown = false;
    // The user stopped playback (true until a song plays).
    bool PlaybackStopped = true;

    // The current song's length in seconds, when a song with a length and a
    // frame rate is loaded.
    std::optional<double> songSeconds() const;
    // How far before the end the cross-fade marker stands, in seconds.
    double markerFromEnd() const;
    // The look of stopped playback: the play button up, no thumb travelled,
    // no video area. Only the controls change.
    void showStoppedLook();

    // The play queue: one track reference (a SongID or a path) an entry;
    // its ListIndex marks the entry playing. The library fills it.
    library::HiddenList lstNowPlaying;

    // Artist and title of the song now playing, as cut from its file name.
    QString NowArtist;
    QString NowTitle;

    // Makes the file the song that plays (not built yet).
    void PlaySong(const QString& filename);
    // lblNoFile shows: the last file PlaySong was given was refused (not built yet).
    bool NoFileShown() const;
    // Plays the library's song with that SongID (not built yet).
    void GetSongInfo(qint64 ID);
    // Starts the next song: repeat, the cue list, the queue (not built yet).
    void EndOfSongCode();

    // Cross-fade preset "Quick".
    void mnuQuickFade_Click();
    // Balance sweep off.
    void mnuPanOff_Click();
    // Stop.
    void imgStopOver_Click();
};

} // namespace corvane::player
