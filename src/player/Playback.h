#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace corvane::player {

struct AliasChoice;
struct PlayerState;
struct PlayerMenus;
struct PlayerWindow;
class CrossFade;
class FadeMarker;
class PlayerControls;
class SoundControls;
class VideoArea;
class frmVideo;

// Starting a song on one of the two device aliases, and the transport
// buttons play, pause and stop.
class Playback {
public:
    Playback(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window,
             CrossFade& fade, FadeMarker& marker, SoundControls& sound, VideoArea& area);
    ~Playback();

    // Makes the file the song that plays. A file that is not media, not
    // there, refused by the device, or without a length or frame rate is
    // refused: "No Such File" shows, MissingFileCount counts it, and
    // nothing is recorded; the result is false.
    bool start(const QString& filename);

    // Adds 1 to the play count of the library's song with that file.
    void AddPlayCount(const QString& filename);

    // Tells the messenger the song now playing with the user's own text
    // (MessengerText).
    void tellNowPlaying();
    // Tells the messenger that nothing plays.
    void tellNothingPlays();

    void imgPlayOver_Click();
    void imgPauseOver_Click();
    void imgStopOver_Click();

    // The video window, made on first use.
    frmVideo& video();

private:
    struct OpenedSong {
        qint32 framesPerSecond;
        qint32 frames;
    };
    std::optional<OpenedSong> open(const QString& alias, const QString& filename);
    bool refuse();
    void setUpPicture(const QString& filename);
    void showTitle(const QString& filename);

    PlayerState& s_;
    PlayerControls& c_;
    PlayerMenus& menus_;
    const PlayerWindow& window_;
    CrossFade& fade_;
    FadeMarker& marker_;
    SoundControls& sound_;
    VideoArea& area_;
};

} // namespace corvane::player
