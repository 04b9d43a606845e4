/*
 * Assembles the player from its pieces and joins them with callbacks, so the pieces never include
 * one another. A song starts like this: PlaySong asks order.PlayFile, which calls back
 * order.PlaySong, which reaches tryPlaySong and then playback.start. SongStarting turns any nested
 * start away as Busy. The progress tick and the order of play read the player's state through
 * lambdas, so they always see the current values rather than copies.
 */
#include "player/PlayerPart.h"

#include "core/ErrorStyle.h"
#include "platform/desktop/Dialogs.h"
#include "player/Media.h"
#include "player/frmSpeakerTest.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"

#include <QLabel>

namespace corvane::player {

// Members are built in declaration order, and this list follows it. Each piece is handed
// references only to members already built: marker before fade, sound before panning, all of them
// before playback. order and progress come from their default initialisers before title. title's
// lambda calls PlaySong only later, when it runs.
PlayerPart::PlayerPart(QWidget* surface, QWidget* fraControls, QWidget* fraSearch,
                       const std::function<void()>& reset, PlayerMenus entries, PlayerWindow links)
    : controls(surface, fraControls, fraSearch, reset),
      menus(entries),
      window(std::move(links)),
      marker(*this, controls, menus, window),
      sound(*this, controls, menus, window),
      fade(*this, menus, marker),
      panning(*this, menus, sound),
      video(*this, controls, menus, window),
      playback(*this, controls, menus, window, fade, marker, sound, video),
      title(*this, controls, window, [this](const QString& filename) { return PlaySong(filename); }, reset)
{
    // RepeatShuffle reads and ticks these actions. Until they are set, its handlers see null and
    // change no tick.
    order.switches.mnuRepeat = menus.mnuRepeat;
    order.switches.mnuShuffle = menus.mnuShuffle;
    connectPlayerMenus(*this);
    sound.soundBack = [this] { fade.soundBack(); };
    // The order of play passes over refused files itself: each try plays
    // one file or says why not.
    order.PlaySong = [this](const QString& filename) { return tryPlaySong(filename); };
    order.FileNowPlaying = [this] { return controls.lblFileNowPlaying->text(); };
    // A reset of the count of files refused in a row.
    order.ResetMissingFiles = [this] { MissingFileCount = 0; };
    order.Starting = [this] { return SongStarting; };
    order.GiveUp = [this] { giveUp(); };
    order.RememberVideo = [this] { RememberVideo(); };
    progress.TotalTimeText = [this] { return TotalTimeText; };
    progress.FadeMarkerDragging = [this] { return FadeMarkerDragging; };
    progress.StopPanning = [this] { tmrPanning.stop(); };
    // The progress callbacks capture this, so each tick reads the value at that moment, not one
    // copied at construction.
    progress.TitleStep = [this] { title.marqueeStep(); };
    // A SongID the library no longer holds (a playlist's row of a deleted
    // song) names no file: refused like a missing one.
    order.GetSongInfo = [this](qint64 ID) { return tryPlaySong(songPath(ID)); };
}

PlayerPart::~PlayerPart() = default;

std::optional<double> PlayerPart::songSeconds() const
{
    // An empty alias means no song has been loaded yet. A zero frame rate would divide by zero.
    if (CurrentAlias.isEmpty() || FramesPerSecond <= 0)
        return std::nullopt;
    const qint32 frames = Media::MciGetLengthFrames(CurrentAlias);
    if (frames <= 0)
        return std::nullopt;
    // For example, 9000 frames at 30 frames a second gives 300.0 seconds.
    return static_cast<double>(frames) / FramesPerSecond;
}

double PlayerPart::markerFromEnd() const
{
    return marker.markerFromEnd();
}

void PlayerPart::showStoppedLook()
{
    controls.showStoppedLook();
}

bool PlayerPart::PlaySong(const QString& filename)
{
    // Only Played gives true. Busy and Refused both give false.
    return order.PlayFile(filename) == PlayOutcome::Played;
}

// Every file tried was refused: nothing plays on, and nothing tries the
// next one while the message shows.
void PlayerPart::giveUp()
{
    playback.imgStopOver_Click();
    platform::MsgBox(QStringLiteral("Every track in this playlist is missing!"), platform::Msg::OKOnly, QString(),
                     window.window);
}

PlayOutcome PlayerPart::tryPlaySong(const QString& filename)
{
    if (SongStarting)
        return PlayOutcome::Busy; // a song is being started: nothing more now
    // A false from start means the file was refused, so the order of play may move on to the next
    // one.
    return playback.start(filename) ? PlayOutcome::Played : PlayOutcome::Refused;
}

void PlayerPart::RememberVideo()
{
    if (!IsVideo)
        return;
    const frmVideo& video = this->video.video();
    // Widget coordinates are in pixels. Multiplying by kTwipsPerPixel stores them in twips, the
    // unit of VideoLeft and VideoSize.
    VideoLeft = video.x() * skin::kTwipsPerPixel;
    VideoSize = video.isMaximized() ? QStringLiteral("Max")
                                    : QStringLiteral("%1,%2").arg(video.width() * skin::kTwipsPerPixel)
                                                             .arg(video.height() * skin::kTwipsPerPixel);
}

QString PlayerPart::songPath(qint64 ID) const
{
    // With no lookup linked, every ID gives an empty path.
    return order.GetSongPath ? order.GetSongPath(ID) : QString();
}

void PlayerPart::GetSongInfo(qint64 ID)
{
    // Any error in the lookup or the start is skipped. An empty path starts nothing, so no refusal
    // follows.
    core::skipOnError([&] {
        const QString path = songPath(ID);
        if (!path.isEmpty())
            PlaySong(path);
    });
}

void PlayerPart::EndOfSongCode()
{
    order.EndOfSongCode();
}

void PlayerPart::mnuOpenMediaFile_Click()
{
    core::skipOnError([&] {
        const std::optional<QString> answer = platform::dialogs().InputBox(
            QStringLiteral("What is the song's file path?"), QStringLiteral("Open Song"), QString(), window.window);
        // value_or turns a cancelled box into an empty string, and trimmed removes blanks around
        // the typed path. The empty case still goes to PlaySong.
        PlaySong(answer.value_or(QString()).trimmed());
    });
}

void PlayerPart::mnuQuickFade_Click()
{
    fade.mnuQuickFade_Click();
}

void PlayerPart::mnuPanOff_Click()
{
    panning.mnuPanOff_Click();
}

void PlayerPart::mnuSoundTest_Click()
{
    speakerTest().open(window.window, controls.lblTrack->text());
}

frmSpeakerTest& PlayerPart::speakerTest()
{
    // The form is built on first use and reused after that. unique_ptr owns it, and it is
    // destroyed with the player.
    if (!speakerTest_)
        speakerTest_ = std::make_unique<frmSpeakerTest>(*this, sound, panning);
    return *speakerTest_;
}

void PlayerPart::imgStopOver_Click()
{
    playback.imgStopOver_Click();
}

void PlayerPart::closeMusic()
{
    // This is set before the devices close, so the next progress tick returns at its
    // PlaybackStopped check and asks no closed device for a position.
    PlaybackStopped = true;
    Media::MciCloseAll();
    controls.lblTrack->clear();
    playback.tellNothingPlays();
}

} // namespace corvane::player
