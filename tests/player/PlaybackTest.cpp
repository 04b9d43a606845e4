// Starting songs on the real engine: what a start sets, records and shows,
// the files that are refused, the skip over refused files of the queue, a
// start inside a start, and the transport buttons.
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

// Nothing is recorded for a file that does not play, whatever the reason.
TEST_F(Playback, RefusedFilesLeaveNoTrace)
{
    const QString good = media.wav("Good.wav", 2.0);
    const struct Case {
        const char* what;
        QString path;
    } cases[] = {
        {"missing", media.path("Gone.mp3")},
        {"not a media name", media.wav("Sound.txt", 1.0)},
        {"text named .mp3", media.text("Shopping.mp3")},
        {"no length", emptyWav(media.path("Silence.wav"))},
        {"empty path", QString()},
        {"a folder", media.path(QString())},
    };
    ASSERT_TRUE(player().PlaySong(good));
    for (int i = 0; i < 10; ++i)
        player().lstNowPlaying.AddItem(good);
    int skips = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addSong(c.path);
        const int before = player().MissingFileCount;
        EXPECT_FALSE(player().playSong(c.path, [&] { ++skips; }));
        EXPECT_EQ(skips, before + 1) << "one step on to the next entry";
        EXPECT_FALSE(player().controls.lblNoFile->isHidden());
        EXPECT_EQ(player().MissingFileCount, before + 1);
        EXPECT_EQ(playCount(c.path), 0);
        EXPECT_EQ(player().CurrentAlias, "a") << "the song that played goes on";
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), good);
        EXPECT_NE(mode("a"), "ERROR");
        EXPECT_EQ(mode("b"), "ERROR") << "a refused file is closed again";
    }
    EXPECT_EQ(musicHistory(), QStringList{good});
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The library's step to the next entry of the queue, as EndOfSongCode
// takes it: one PlaySong of the next entry.
struct QueueStep {
    player::PlayerPart& player;
    int calls = 0;
    void operator()()
    {
        ++calls;
        core::HiddenList& queue = player.lstNowPlaying;
        queue.ListIndex = queue.ListIndex + 1 < queue.ListCount() ? queue.ListIndex + 1 : 0;
        player.PlaySong(queue.List(queue.ListIndex));
    }
};

TEST_F(Playback, MissingFilesOfTheQueueAreSkippedInALoopUntilOneIsThere)
{
    const QString there = media.wav("There.wav", 1.0);
    for (const QString& entry : {media.path("1.mp3"), media.path("2.mp3"), there, media.path("4.mp3")})
        player().lstNowPlaying.AddItem(entry);
    player().lstNowPlaying.ListIndex = 0;
    QueueStep next{player()};
    EXPECT_FALSE(player().playSong(player().lstNowPlaying.List(0), std::ref(next)));
    EXPECT_EQ(next.calls, 2);
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), there);
    EXPECT_EQ(player().MissingFileCount, 0);
    EXPECT_TRUE(player().controls.lblNoFile->isHidden());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Every file refused: the message once, playback stopped, and never a call
// deeper than PlaySong, next entry, PlaySong.
TEST_F(Playback, AQueueOfMissingFilesEndsWithOneMessageAndStops)
{
    const QString playing = media.wav("Playing.wav", 5.0);
    ASSERT_TRUE(player().PlaySong(playing));
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"})
        player().lstNowPlaying.AddItem(media.path(name));
    QueueStep next{player()};
    EXPECT_FALSE(player().playSong(player().lstNowPlaying.List(0), std::ref(next)));
    EXPECT_EQ(next.calls, 2);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, kAllMissing);
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
    EXPECT_EQ(dialogs.shown[0].title, "") << "the application's title";
    EXPECT_TRUE(player().PlaybackStopped);
    EXPECT_EQ(mode("a"), "ERROR") << "stopped and closed";
    EXPECT_FALSE(player().controls.play.plain->isHidden());
    EXPECT_EQ(player().MissingFileCount, 3);

    // One more refused file later (a key, the marker): past the queue's
    // size, one message again and no loop.
    dialogs.shown.clear();
    next.calls = 0;
    EXPECT_FALSE(player().playSong(media.path("5.mp3"), std::ref(next)));
    EXPECT_EQ(next.calls, 0);
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(Playback, RepeatOfAMissingFileWithAnEmptyQueueShowsTheMessageOnce)
{
    const QString gone = media.path("Gone.mp3");
    int replays = 0;
    const auto repeat = [&] {
        ++replays;
        player().PlaySong(gone);
    };
    EXPECT_FALSE(player().playSong(gone, repeat));
    EXPECT_EQ(replays, 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, kAllMissing);

    // With a queue of two, the repeat is tried once more, then the message.
    dialogs.shown.clear();
    player().MissingFileCount = 0;
    player().lstNowPlaying.AddItem(gone);
    player().lstNowPlaying.AddItem(gone);
    EXPECT_FALSE(player().playSong(gone, repeat));
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(dialogs.shown.size(), 1);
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
// came in and closes the other.
TEST_F(Playback, PlayAfterAPausedCrossFadeResumesTheNewSongOnly)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Old.wav", 8.0)));
    ASSERT_TRUE(player().PlaySong(media.wav("New.wav", 8.0)));
    player().fade.tmrFade_Timer();
    player().playback.imgPauseOver_Click();
    EXPECT_FALSE(player().tmrFade.isActive());
    EXPECT_EQ(mode("a"), "paused");
    EXPECT_EQ(mode("b"), "paused");
    player().playback.imgPlayOver_Click();
    EXPECT_EQ(mode("b"), "playing");
    EXPECT_EQ(mode("a"), "ERROR");
    EXPECT_EQ(volume("b"), 2) << "the volume it had";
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

    // Cancelled: an empty path, refused like a missing file.
    player().menus.mnuOpenMediaFile->trigger();
    EXPECT_FALSE(player().controls.lblNoFile->isHidden());
    EXPECT_EQ(player().MissingFileCount, 1);
}

} // namespace
