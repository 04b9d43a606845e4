#pragma once

#include "core/HiddenList.h"
#include "player/CrossFade.h"
#include "player/FadeMarker.h"
#include "player/Panning.h"
#include "player/PlayOrder.h"
#include "player/Playback.h"
#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/ProgressTimer.h"
#include "player/SoundControls.h"
#include "player/TrackTitle.h"
#include "player/VideoArea.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace corvane::player {

class frmSpeakerTest;

// The player's part of the main window: its controls and menu entries, its
// state (PlayerState, which the window's layout reads), and the procedures
// the rest of the program reaches. The work is done by its pieces: the
// start of a song and the transport buttons (playback), the cross-fade and
// its presets (fade, marker), volume, mute and speed (sound), the balance
// sweep (panning).
class PlayerPart : public PlayerState {
public:
    PlayerPart(QWidget* surface, QWidget* fraControls, QWidget* fraSearch, const std::function<void()>& reset,
               PlayerMenus entries, PlayerWindow links = {});
    ~PlayerPart();

    PlayerControls controls;
    PlayerMenus menus;
    PlayerWindow window;
    FadeMarker marker;
    SoundControls sound;
    CrossFade fade;
    Panning panning;
    // The video area, the video window and the visualisations.
    VideoArea video;
    Playback playback;

    // The current song's length in seconds, when a song with a length and a
    // frame rate is loaded.
    std::optional<double> songSeconds() const;
    // How far before the end the cross-fade marker stands, in seconds.
    double markerFromEnd() const;
    // The look of stopped playback; only the controls change.
    void showStoppedLook();

    // The play queue: one track reference (a SongID or a path) an entry;
    // its ListIndex marks the entry playing. The library fills it.
    core::HiddenList lstNowPlaying;
    // What plays next (repeat, the cue list, the queue) and the song's progress.
    PlayOrder order{lstNowPlaying, controls};
    ProgressTimer progress{*this};
    // The now-playing title: its marquee, its clicks and the files dropped on it.
    TrackTitle title;

    // Makes the file the song that plays; true when it does.
    //
    // A file that is refused (not media, missing, refused by the device, no
    // length) is skipped: the order of play goes on from there, in its one
    // loop over refused files (PlayOrder), and gives up (playback stops,
    // "Every track in this playlist is missing!" shows once) only when it
    // tried files and each was refused. With nothing to try the refused
    // file only shows "No Such File", and a song that plays plays on.
    //
    // While a song is being started (SongStarting: its pending events run,
    // timers tick) a further PlaySong does nothing and returns false, so a
    // tick there cannot start a second song or count a second play.
    bool PlaySong(const QString& filename);
    // Plays the library's song with that SongID; nothing when there is none.
    void GetSongInfo(qint64 ID);
    // Starts the next song: repeat, the cue list, the queue.
    void EndOfSongCode();

    // The "Open Song" prompt of "Open" > "Media File".
    void mnuOpenMediaFile_Click();

    // Cross-fade preset "Quick".
    void mnuQuickFade_Click();
    // Balance sweep off.
    void mnuPanOff_Click();
    // "Sound Test": the speaker test over the main window (links.window).
    void mnuSoundTest_Click();
    // The speaker test, made on first use.
    frmSpeakerTest& speakerTest();
    // Stop.
    void imgStopOver_Click();
    // The music tab closes: playback stops for good, every device closes,
    // the title empties and the messenger hears that nothing plays.
    void closeMusic();

    // One try at a file for the order of play, which passes over refused
    // files itself.
    PlayOutcome tryPlaySong(const QString& filename);

private:
    // The library's file of a SongID; empty when it holds none.
    QString songPath(qint64 ID) const;
    void giveUp();
    // At the end of a video song its window's place and size are kept for
    // the next video.
    void RememberVideo();

    std::unique_ptr<frmSpeakerTest> speakerTest_;
};

} // namespace corvane::player
