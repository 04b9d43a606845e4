/*
 * Starts songs on one of two device aliases, "a" and "b", and handles the play, pause and stop
 * buttons. start checks the file, then picks an alias with chooseAlias. It opens the file there
 * and reads its frame rate and length. Only then does it record the play, set up the picture, set
 * the volume and play. The alias goes to the cross-fade, and the title, progress scale, speed and
 * fade marker are updated. A refusal at any step goes through refuse.
 */
#include "player/Playback.h"

#include "core/ErrorStyle.h"
#include "core/Useful.h"
#include "player/CrossFade.h"
#include "player/FadeMarker.h"
#include "player/MSN.h"
#include "player/Media.h"
#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/SongTitle.h"
#include "player/SoundControls.h"
#include "player/VideoArea.h"
#include "player/frmVideo.h"
#include "skin/Twips.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace corvane::player {

namespace {

const QString kAll = QStringLiteral("all");
const QString kNowPlayingFormat = QStringLiteral("{0} - {1} {2}");
constexpr int kTitleStartTwips = 100;

bool plays(const QString& alias)
{
    return Media::MciGetMode(alias) == QLatin1String("playing");
}

bool paused(const QString& alias)
{
    return Media::MciGetMode(alias) == QLatin1String("paused");
}

// The window repaints and timers tick; clicks and keys wait until the
// song has started.
void letPendingEventsRun()
{
    // Timers and painting run while mouse and key input waits, so a click cannot start another
    // song in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The number a text starts with (0 when none), as a stored size is read.
std::optional<int> leadingNumber(const QString& text)
{
    // Leading spaces and a sign are allowed: " 4800px" gives 4800 and "x" gives nothing.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    // toInt fails on a number too large for int, and such a text also gives nothing.
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

Playback::Playback(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window,
                   CrossFade& fade, FadeMarker& marker, SoundControls& sound, VideoArea& area)
    : s_(state), c_(controls), menus_(menus), window_(window), fade_(fade), marker_(marker), sound_(sound),
      area_(area)
{
    // Each button's click runs its handler inside core::skipOnError.
    const auto button = [](skin::SkinImage* over, auto handler) {
        QObject::connect(over, &skin::SkinImage::clicked, over, [handler] { core::skipOnError(handler); });
    };
    button(c_.play.over, [this] { imgPlayOver_Click(); });
    button(c_.pause.over, [this] { imgPauseOver_Click(); });
    button(c_.stop.over, [this] { imgStopOver_Click(); });
}

Playback::~Playback() = default;

frmVideo& Playback::video()
{
    return area_.video();
}

bool Playback::start(const QString& filename)
{
    // SongStarting stays true for the whole of start and goes back to its old value on every
    // return, refusals included.
    const QScopedValueRollback<bool> starting(s_.SongStarting, true);
    s_.FadeMarkerDragging = false;
    // The title label goes back to its start position on every try, whether or not the file plays.
    skin::TwipRect title = skin::twipRect(c_.lblTrack);
    title.left = kTitleStartTwips;
    skin::setTwipRect(c_.lblTrack, title);
    if (!Useful::IsMediaFile(filename) || !Useful::FileExists(filename))
        return refuse();

    // Opened first: a file the device refuses leaves no trace.
    const AliasChoice choice = chooseAlias(plays(QStringLiteral("a")), plays(QStringLiteral("b")), s_.CurrentAlias);
    const std::optional<OpenedSong> song = open(choice.alias, filename);
    if (!song)
        return refuse();
    c_.lblNoFile->hide();
    // The count of missing files in a row is cleared only once the device has accepted a file.
    s_.MissingFileCount = 0;
    core::call(window_.AddSiteToHistory, QStringLiteral("Music"), filename);
    // No play count is added while the window is loading.
    if (!core::call(window_.loading))
        AddPlayCount(filename);
    // IsVideo is cleared here so that setUpPicture can set it again for a video file.
    s_.IsVideo = false;
    s_.PlaybackStopped = false;
    letPendingEventsRun();
    setUpPicture(filename);

    // A song that fades in starts silent; any other plays at the volume bar's volume.
    Media::MciSetVolume(choice.alias, kAll, choice.silent ? 0 : s_.TargetVolume);
    QString from, to;
    Media::MciPlay(choice.alias, from, to);
    fade_.begin(choice);
    // fade_.begin runs while CurrentAlias still names the previous song's alias.
    s_.CurrentAlias = choice.alias;
    c_.lblFileNowPlaying->setText(filename);

    s_.FramesPerSecond = song->framesPerSecond;
    // For example, 9000 frames at 30 frames per second give 300 seconds, which becomes the width
    // of the progress scale. open has already ensured that both numbers are positive.
    const double seconds = double(song->frames) / song->framesPerSecond;
    c_.picSongProgress->setScaleWidth(seconds);
    s_.TotalTimeText = minutesSeconds(seconds);
    showTitle(filename);
    Media::MciSetSpeed(s_.CurrentAlias, sound_.speedPercent());
    // Muting is applied after the volume set above, so a muted song stays silent even if it was
    // meant to fade in.
    if (menus_.muted())
        Media::MciSetVolume(s_.CurrentAlias, kAll, 0);
    if (s_.CrossfadeSeconds > seconds)
        fade_.rerunCheckedPreset();
    marker_.place();
    video().placePicture();
    return true;
}

// The file is opened on the alias and must tell a length and a frame rate;
// a file that does not is closed again.
std::optional<Playback::OpenedSong> Playback::open(const QString& alias, const QString& filename)
{
    // The alias is closed first, so whatever it held before is gone whether or not the open
    // succeeds.
    Media::MciClose(alias);
    if (Media::MciOpen(video().picVid->winId(), alias, filename, QStringLiteral("MPEGVideo")) !=
        QLatin1String("Success"))
        return std::nullopt;
    qint32 rate = -1;
    // If reading the frame rate throws, rate stays at -1 and the file is refused.
    core::skipOnError([&] { rate = Media::MciGetFrameRate(alias); });
    const qint32 frames = Media::MciGetLengthFrames(alias);
    if (rate > 0 && frames > 0)
        return OpenedSong{rate, frames};
    Media::MciClose(alias);
    return std::nullopt;
}

bool Playback::refuse()
{
    c_.lblNoFile->show();
    ++s_.MissingFileCount;
    return false;
}

void Playback::setUpPicture(const QString& filename)
{
    frmVideo& window = video();
    if (Useful::IsVideoFile(filename)) {
        window.tmrVisual.stop();
        window.setPictureColour(0x000000);
        s_.IsVideo = true;
        c_.picVideo->show();
        window.move(skin::toPixels(s_.VideoLeft), window.y());
        letPendingEventsRun();
        // VideoSize holds "width,height" in twips, for example "4800,3600". Without a comma,
        // indexOf gives -1, and the comma >= 0 check rejects the size even though both halves
        // would read as the whole text.
        if (s_.VideoSize != QLatin1String("Max")) {
            const qsizetype comma = s_.VideoSize.indexOf(QLatin1Char(','));
            const std::optional<int> width = leadingNumber(s_.VideoSize.left(comma));
            const std::optional<int> height = leadingNumber(s_.VideoSize.mid(comma + 1));
            if (comma >= 0 && width && height)
                window.resize(skin::toPixels(*width), skin::toPixels(*height));
        } else {
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
        // A maximised window is laid out with theresize. Otherwise the side panel is opened if it
        // is closed.
        if (window.isMaximized())
            window.theresize();
        else if (!core::call(window_.sidePanelOpen))
            core::call(window_.cmdFavs_Click);
        core::call(window_.Form_Resize);
    } else if (s_.VisualisationShown) {
        window.setWindowTitle(QStringLiteral("Visualisations"));
    } else {
        c_.picVideo->hide();
        area_.CloseHole();
        core::call(window_.Form_Resize);
    }
    // The video window shows only for a video or for visualisations. Otherwise it is un-maximised
    // and hidden.
    if (s_.IsVideo || s_.VisualisationShown) {
        window.show();
    } else {
        window.setWindowState(Qt::WindowNoState);
        window.hide();
    }
}

void Playback::tellNowPlaying()
{
    MSN::MsnNowPlaying(window_, s_.NowArtist, s_.NowTitle, s_.MessengerText, QString(), kNowPlayingFormat, true,
                       QStringLiteral("Music"));
}

void Playback::tellNothingPlays()
{
    MSN::MsnNowPlaying(window_, QString(), QString(), QString(), QString(), kNowPlayingFormat, false,
                       QStringLiteral("Music"));
}

void Playback::showTitle(const QString& filename)
{
    const SongTitle song = songTitleOf(filename, s_.IsVideo);
    c_.lblTrack->setText(song.caption());
    s_.NowArtist = song.artist;
    s_.NowTitle = song.title;
    tellNowPlaying();
    if (s_.IsVideo)
        video().setWindowTitle(c_.lblTrack->text());
}

void Playback::AddPlayCount(const QString& filename)
{
    core::skipOnError([&] { core::call(window_.AddPlayCount, filename); });
}

void Playback::imgPauseOver_Click()
{
    Media::MciPause(QStringLiteral("a"));
    Media::MciPause(QStringLiteral("b"));
    fade_.abandon();
    c_.showPlayLook();
    core::call(window_.focusAddress);
}

void Playback::imgPlayOver_Click()
{
    c_.showPauseLook();
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    // The current alias resumes and the other alias is closed.
    if (paused(a) || paused(b)) {
        // A cross-fade the pause broke off is given up. The song resumed
        // plays at the volume the bar shows (or stays silent while muted),
        // not at the share of it the fade had reached.
        if (s_.CurrentAlias == a) {
            Media::MciResume(a);
            Media::MciClose(b);
        } else {
            Media::MciClose(a);
            Media::MciResume(b);
        }
        if (!menus_.muted())
            Media::MciSetVolume(s_.CurrentAlias, kAll, s_.TargetVolume);
    } else if (plays(a) || plays(b)) {
        // A song is already playing, so nothing happens and the focus is left where it is.
        return;
    } else {
        // Nothing is paused or playing, so the track list's double-click starts a song.
        core::call(window_.lstTracks_DblClick);
    }
    core::call(window_.focusAddress);
}

void Playback::imgStopOver_Click()
{
    s_.PlaybackStopped = true;
    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    Media::MciStop(a);
    Media::MciStop(b);
    Media::MciClose(a);
    Media::MciClose(b);
    area_.CloseHole();
    c_.showStoppedLook();
    fade_.abandon();
    s_.tmrPanning.start();
    tellNothingPlays();
    // The window is hidden only if it already exists, so stopping never creates it.
    if (area_.videoMade())
        area_.video().hide();
    core::call(window_.focusAddress);
}

} // namespace corvane::player
