// Starting songs on the real engine: what a start sets, records and shows,
// the files that are refused, the order of play going on over refused files
// and giving up, a start inside a start, and the transport buttons.
#include "support/PlayerFixture.h"

#include "player/Media.h"
#include "support/RecordingNowPlayingSink.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTimer>

using namespace corvane;
using test::PlayerFixture;

namespace {

const QString kAllMissing = "Every track in this playlist is missing!";

// A WAV file with its header and no sound: it opens, with a length of 0.
QString emptyWav(const QString& path)
{
    QByteArray header("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data",
                      40);
    header += QByteArray(4, '\0');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
        throw std::runtime_error("could not write an empty WAV file");
    return path;
}

class Playback : public PlayerFixture {};

TEST_F(Playback, ASongStartsOnAWithItsLengthTitleHistoryAndPlayCount)
{
    const QString song = media.mp3("Abba - Waterloo.mp3", 3.0);
    addSong(song, 4);
    EXPECT_TRUE(player().PlaySong(song));

    EXPECT_EQ(player().CurrentAlias, "a");
    EXPECT_EQ(mode("a"), "playing");
    EXPECT_EQ(mode("b"), "ERROR") << "nothing opened on b";
    EXPECT_EQ(volume("a"), 100) << "the volume bar's volume";
    EXPECT_FALSE(player().tmrFade.isActive()) << "nothing to fade from";
    EXPECT_FALSE(player().PlaybackStopped);
    EXPECT_EQ(player().FramesPerSecond, 100);
    EXPECT_NEAR(player().controls.picSongProgress->ScaleWidth(), 3.0, 0.05);
    EXPECT_EQ(player().TotalTimeText, "0:03");
    EXPECT_EQ(player().controls.lblTrack->text(), "Abba - Waterloo");
    EXPECT_EQ(player().NowArtist, "Abba ");
    EXPECT_EQ(player().NowTitle, "Waterloo");
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), song);
    EXPECT_TRUE(player().controls.lblNoFile->isHidden());
    EXPECT_FALSE(player().IsVideo);
    EXPECT_EQ(musicHistory(), QStringList{song});
    EXPECT_EQ(playCount(song), 5);
    EXPECT_GE(resizes, 1) << "the layout follows the hidden video area";
}

TEST_F(Playback, HistoryRefusesOnlyAnImmediateRepeatAndLoadingCountsNoPlays)
{
    const QString a = media.wav("A.wav", 1.0);
    const QString b = media.wav("B.wav", 1.0);
    addSong(a);
    loading = true;
    for (const QString& file : {a, a, b, a})
        ASSERT_TRUE(player().PlaySong(file));
    EXPECT_EQ(musicHistory(), (QStringList{a, b, a}));
    EXPECT_EQ(playCount(a), 0) << "songs started while the window loads are not counted";
    loading = false;
    player().GetSongInfo(1);
    EXPECT_EQ(playCount(a), 1);
    EXPECT_EQ(musicHistory().size(), 3) << "the same song again, right after itself";
    player().GetSongInfo(99); // no such song: nothing
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), a);
}

// Nothing is recorded for a file that does not play, whatever the reason;
// with nothing else to try (an empty queue, nothing cued) only "No Such
// File" shows and the song that played plays on.
TEST_F(Playback, RefusedFilesLeaveNoTraceAndTheSongPlaysOn)
{
    const QString good = media.wav("Good.wav", 5.0);
    const struct Case {
        const char* what;
        QString path;
    } cases[] = {
        {"missing", media.path("Gone.mp3")},
        {"not a media name", media.wav("Sound.txt", 1.0)},
        {"text named .mp3", media.text("Shopping.mp3")},
        {"no length", emptyWav(media.path("Silence.wav"))},
        {"empty path (a cancelled \"Open Song\")", QString()},
        {"a folder", media.path(QString())},
    };
    ASSERT_TRUE(player().PlaySong(good));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addSong(c.path);
        const int before = player().MissingFileCount;
        EXPECT_FALSE(player().PlaySong(c.path));
        EXPECT_FALSE(player().controls.lblNoFile->isHidden());
        EXPECT_EQ(player().MissingFileCount, before + 1);
        EXPECT_EQ(playCount(c.path), 0);
        EXPECT_EQ(player().CurrentAlias, "a") << "the song that played goes on";
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), good);
        EXPECT_EQ(mode("a"), "playing");
        EXPECT_FALSE(player().PlaybackStopped);
        EXPECT_EQ(mode("b"), "ERROR") << "a refused file is closed again";
    }
    EXPECT_EQ(musicHistory(), QStringList{good});
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing was tried, so nothing was given up";
}

// A refused file moves on through the order of play in one loop: from a
// track chosen in the queue, from a file from outside it (typed, dropped,
// handed over), and at a song's end, the next file that plays ends it.
TEST_F(Playback, RefusedFilesArePassedOverInTheOrderOfPlayUntilOneIsThere)
{
    const QString there = media.wav("There.wav", 5.0);
    const QString gone[] = {media.path("1.mp3"), media.path("2.mp3"), media.path("4.mp3")};
    const struct Case {
        const char* what;
        std::function<void()> start;
    } cases[] = {
        {"a track chosen from the queue", [&] { player().order.PlayChosen(gone[0]); }},
        {"a file from outside the queue", [&] { player().PlaySong(media.path("Typed.mp3")); }},
        {"the end of a song", [&] { player().EndOfSongCode(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().imgStopOver_Click();
        player().MissingFileCount = 0;
        player().lstNowPlaying.Clear();
        for (const QString& entry : {gone[0], gone[1], there, gone[2]})
            player().lstNowPlaying.AddItem(entry);
        player().lstNowPlaying.ListIndex = 0;
        c.start();
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), there);
        EXPECT_EQ(player().lstNowPlaying.ListIndex, 2);
        EXPECT_EQ(mode(player().CurrentAlias), "playing");
        EXPECT_EQ(player().MissingFileCount, 0);
        EXPECT_TRUE(player().controls.lblNoFile->isHidden());
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Every file the order tried refused: the message once, playback stopped,
// each entry tried once, whichever way the run began.
TEST_F(Playback, WhenEveryFileTriedIsRefusedThePlayerGivesUpOnce)
{
    const QString playing = media.wav("Playing.wav", 8.0);
    const struct Case {
        const char* what;
        std::function<player::PlayOutcome()> start;
        int refused;
    } cases[] = {
        {"a track chosen from the queue", [&] { return player().order.PlayChosen(media.path("1.mp3")); }, 3},
        {"a file from outside the queue", [&] { return player().order.PlayFile(media.path("5.mp3")); }, 4},
        {"the end of a song",
         [&] {
             player().EndOfSongCode();
             return player::PlayOutcome::GaveUp;
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        ASSERT_TRUE(player().PlaySong(playing));
        player().lstNowPlaying.Clear();
        for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
            player().lstNowPlaying.AddItem(media.path(name));
        player().lstNowPlaying.ListIndex = 0;
        EXPECT_EQ(c.start(), player::PlayOutcome::GaveUp);
        EXPECT_EQ(player().MissingFileCount, c.refused) << "each entry once";
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, kAllMissing);
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
        EXPECT_EQ(dialogs.shown[0].title, "") << "the application's title";
        EXPECT_TRUE(player().PlaybackStopped);
        EXPECT_EQ(mode("a"), "ERROR") << "stopped and closed";
        EXPECT_EQ(mode("b"), "ERROR");
        EXPECT_FALSE(player().controls.play.plain->isHidden());
        player().MissingFileCount = 0;
    }
}

// Repeat of a song whose file has gone: it is tried as often as the queue
// has entries (once with none), then the message.
TEST_F(Playback, RepeatOfAFileThatHasGoneGivesUpAfterTryingIt)
{
    const QString song = media.wav("Song.wav", 5.0);
    player().controls.repeat.plain->show();
    player().controls.noRepeat.plain->hide();
    for (const int entries : {0, 2}) {
        SCOPED_TRACE(entries);
        dialogs.shown.clear();
        player().MissingFileCount = 0;
        QFile::remove(song);
        ASSERT_TRUE(QFile::copy(media.wav("Source.wav", 5.0), song));
        ASSERT_TRUE(player().PlaySong(song));
        player().lstNowPlaying.Clear();
        for (int i = 0; i < entries; ++i)
            player().lstNowPlaying.AddItem(song);
        Media::MciCloseAll();
        ASSERT_TRUE(QFile::remove(song));
        player().EndOfSongCode();
        EXPECT_EQ(player().MissingFileCount, std::max(entries, 1));
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, kAllMissing);
    }
}

// PlaySong lets pending events run: a timer that fires there (the progress
// timer at a song's end) cannot start a second song or count a second play.
TEST_F(Playback, AStartInsideAStartIsRefused)
{
    const QString first = media.wav("First.wav", 3.0);
    const QString second = media.wav("Second.wav", 3.0);
    addSong(first);
    addSong(second);
    bool inner = true;
    bool fired = false;
    QTimer::singleShot(0, [&] {
        fired = true;
        inner = player().PlaySong(second);
        player().GetSongInfo(2);
    });
    EXPECT_TRUE(player().PlaySong(first));
    EXPECT_TRUE(fired) << "the timer ran inside the start";
    EXPECT_FALSE(inner);
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), first);
    EXPECT_EQ(playCount(first), 1);
    EXPECT_EQ(playCount(second), 0);
    EXPECT_EQ(musicHistory(), QStringList{first});
    EXPECT_EQ(mode("b"), "ERROR");
}

TEST_F(Playback, PauseResumeAndStop)
{
    const QString song = media.wav("Song.wav", 5.0);
    ASSERT_TRUE(player().PlaySong(song));
    player::PlayerControls& c = player().controls;

    player().playback.imgPauseOver_Click();
    EXPECT_EQ(mode("a"), "paused");
    EXPECT_FALSE(c.play.plain->isHidden());
    EXPECT_FALSE(c.play.over->isHidden());
    EXPECT_TRUE(c.pause.plain->isHidden());

    player().playback.imgPlayOver_Click();
    EXPECT_EQ(mode("a"), "playing");
    EXPECT_TRUE(c.play.plain->isHidden());
    EXPECT_FALSE(c.pause.plain->isHidden());
    EXPECT_FALSE(c.pause.over->isHidden());

    const int focus = addressFocus;
    player().playback.imgPlayOver_Click(); // while it plays: only the look
    EXPECT_EQ(mode("a"), "playing");
    EXPECT_EQ(addressFocus, focus) << "the focus stays where it is";
    EXPECT_EQ(trackListPlays, 0);

    player().tmrPanning.stop();
    player().imgStopOver_Click();
    EXPECT_TRUE(player().PlaybackStopped);
    EXPECT_EQ(mode("a"), "ERROR");
    EXPECT_TRUE(player().tmrPanning.isActive());
    EXPECT_FALSE(c.play.plain->isHidden());
    EXPECT_TRUE(c.pause.plain->isHidden());
    EXPECT_TRUE(c.play.over->isHidden());
    EXPECT_EQ(player().CurrentAlias, "a") << "kept, as the title and the path";
    EXPECT_EQ(c.lblFileNowPlaying->text(), song);

    // Nothing paused or playing: Play plays the track list's selection.
    player().playback.imgPlayOver_Click();
    EXPECT_EQ(trackListPlays, 1);
}

// While the preference lets it, every song that starts goes to the desktop
// with the user's own text as it is then, and a stop says that nothing
// plays; with the preference off nothing goes out at all.
TEST_F(Playback, TheSongPlayingGoesToTheDesktopOnlyWhileThePreferenceIsOn)
{
    const QString song = media.mp3("Abba - Waterloo.mp3", 3.0);
    const QString nul(QChar(u'\0'));
    const QString started = QStringLiteral(R"(\0Music\01\0{0} - {1} {2}\0Abba \0Waterloo\0\0\0)") + nul;
    const QString withText = QStringLiteral(R"(\0Music\01\0{0} - {1} {2}\0Abba \0Waterloo\0   great\0\0)") + nul;
    const QString stopped = QStringLiteral(R"(\0Music\00\0{0} - {1} {2}\0\0\0\0\0)") + nul;
    ASSERT_EQ(started.size(), 49);
    ASSERT_EQ(stopped.size(), 36);
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        test::RecordingNowPlayingSink sink;
        allowMsnName = allowed;
        player().MessengerText.clear();
        ASSERT_TRUE(player().PlaySong(song));
        player().MessengerText = "   great";
        ASSERT_TRUE(player().PlaySong(song)); // the next song, on the other device
        player().imgStopOver_Click();

        if (!allowed) {
            EXPECT_TRUE(sink.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(sink.shown.size(), 3);
        const platform::NowPlaying& first = sink.shown[0];
        EXPECT_TRUE(first.show);
        EXPECT_EQ(first.artist, "Abba ");
        EXPECT_EQ(first.title, "Waterloo");
        EXPECT_EQ(first.customText, "");
        EXPECT_EQ(first.message, started);
        EXPECT_EQ(sink.shown[1].customText, "   great");
        EXPECT_EQ(sink.shown[1].message, withText);
        EXPECT_FALSE(sink.shown[2].show);
        EXPECT_EQ(sink.shown[2].message, stopped);
    }
}

// A pause during a cross-fade gives the fade up: Play resumes the song that
// came in, at the volume the bar shows (silent while muted), and closes the
// other.
TEST_F(Playback, PlayAfterAPausedCrossFadeResumesTheNewSongOnlyAtTheBarsVolume)
{
    const struct Case {
        const char* what;
        int barTwips;
        bool muted;
        qint32 resumedAt;
    } cases[] = {
        {"full volume", 1785, false, 100},
        {"the bar at 40", 714, false, 40},
        {"muted", 1785, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().sound.imgVol_MouseDown(1, c.barTwips);
        ASSERT_TRUE(player().PlaySong(media.wav("Old.wav", 8.0)));
        ASSERT_TRUE(player().PlaySong(media.wav("New.wav", 8.0)));
        for (int tick = 0; tick < 3; ++tick)
            player().fade.tmrFade_Timer();
        ASSERT_EQ(volume("b"), 6);
        if (c.muted)
            player().sound.mnuMusicMute_Click();
        player().playback.imgPauseOver_Click();
        EXPECT_FALSE(player().tmrFade.isActive());
        EXPECT_EQ(mode("a"), "paused");
        EXPECT_EQ(mode("b"), "paused");
        player().playback.imgPlayOver_Click();
        EXPECT_EQ(mode("b"), "playing");
        EXPECT_EQ(mode("a"), "ERROR");
        EXPECT_EQ(volume("b"), c.resumedAt);
        EXPECT_FALSE(player().tmrFade.isActive()) << "the fade stays given up";
        if (c.muted) {
            player().sound.mnuMusicMute_Click();
            EXPECT_FALSE(player().tmrFade.isActive()) << "also when the sound comes back";
        }
        player().imgStopOver_Click();
    }
}

TEST_F(Playback, OpenSongAsksForAPath)
{
    const QString song = media.wav("Asked.wav", 1.0);
    dialogs.inputs.enqueue("  " + song + " ");
    player().menus.mnuOpenMediaFile->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "What is the song's file path?");
    EXPECT_EQ(dialogs.shown[0].title, "Open Song");
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), song) << "the answer trimmed";

    // Cancelled while the song plays and the queue is empty: an empty
    // path, refused like a missing file; the song plays on.
    player().menus.mnuOpenMediaFile->trigger();
    EXPECT_FALSE(player().controls.lblNoFile->isHidden());
    EXPECT_EQ(player().MissingFileCount, 1);
    EXPECT_EQ(mode("a"), "playing");
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), song);
    EXPECT_EQ(dialogs.shown.size(), 2) << "the second question, no message";

    // With a queue, the next entry plays, as at the end of a song.
    const QString next = media.wav("Next.wav", 1.0);
    player().lstNowPlaying.AddItem(next);
    player().menus.mnuOpenMediaFile->trigger();
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), next);
    EXPECT_EQ(dialogs.shown.size(), 3);
}

} // namespace
