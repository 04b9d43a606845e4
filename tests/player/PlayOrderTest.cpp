// The end of a song decides what plays next: repeat, the cue list, the play
// queue in order or shuffled, and the files handed over on the command line.
// The player's side is a seam that records what it was asked to play.
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "platform/system/Random.h"
#include "player/CueList.h"
#include "player/PlayerPart.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QSet>
#include <gtest/gtest.h>

using namespace corvane;
using player::PlayOutcome;

namespace {

// The random source is installed for the object's lifetime and removed again on destruction,
// always returning the fraction given. Scoping it in blocks keeps one case's value from reaching
// the next.
class ScriptedRandom : public platform::Random {
public:
    explicit ScriptedRandom(double r) : r_(r) { platform::setRandom(this); }
    ~ScriptedRandom() override { platform::setRandom(nullptr); }
    double fraction() override { return r_; }

private:
    double r_;
};

// The fixture wires the order's callbacks to recording lambdas. Song IDs map to /m/<id>.mp3, and
// ID 404 maps to an empty path. PlaySong records each file and refuses those listed in refused,
// and GetSongInfo sends an ID through PlaySong as "#<id>".
class PlayOrder : public ::testing::Test {
protected:
    PlayOrder()
    {
        // The play timer is stopped so that only the calls made here end songs.
        player.progress.tmrPlay.stop();
        order.cue = &cue;
        cue.lstCuedSongs = &cuedTexts;
        order.GetSongPath = [](qint64 id) { return id == 404 ? QString() : QStringLiteral("/m/%1.mp3").arg(id); };
        order.FileNowPlaying = [] { return QStringLiteral("/m/now.mp3"); };
        // The playing flag is set only while PlaySong runs, so a nested call would find it true
        // and fail the check.
        order.PlaySong = [this](const QString& filename) {
            EXPECT_FALSE(playing) << "the player is never entered again from inside";
            playing = true;
            played << filename;
            playing = false;
            return refused.contains(filename) ? PlayOutcome::Refused : PlayOutcome::Played;
        };
        order.GetSongInfo = [this](qint64 id) { return order.PlaySong(QStringLiteral("#%1").arg(id)); };
        order.GiveUp = [this] { ++gaveUp; };
        order.Starting = [this] { return starting; };
        shuffle.setCheckable(true);
        order.switches.mnuShuffle = &shuffle;
    }

    // Each entry is added to both the path list and the shown list, which the cue code keeps in
    // step.
    void cueEntries(const QStringList& refs)
    {
        for (const QString& ref : refs) {
            cue.lstCuedSongsPath.AddItem(ref);
            cuedTexts.addItem(ref);
        }
    }

    // Repeat is stated by which image is visible; repeatOn reads that state back.
    void repeat(bool on)
    {
        player.controls.repeat.plain->setVisible(on);
        player.controls.noRepeat.plain->setVisible(!on);
    }

    QWidget surface;
    QWidget* fraControls = new QWidget(&surface);
    QMainWindow menuWindow;
    app::MenuTree menus{menuWindow};
    player::PlayerPart player{&surface, fraControls, new QWidget(&surface), [] {}, app::playerMenus(menus)};
    player::PlayOrder& order = player.order;
    player::CueList cue;
    QListWidget cuedTexts;
    QAction shuffle;
    QStringList played;
    QSet<QString> refused;
    int gaveUp = 0;
    bool starting = false;
    bool playing = false;
};

// The next entry follows ListIndex and wraps past the end. From -1 it goes to entry 0, and from 5
// with one entry it wraps to 0. Entries are song IDs or paths, and a path is played as it stands.
TEST_F(PlayOrder, TheQueuePlaysInOrderAndWrapsToTheFirstEntry)
{
    struct Case {
        QStringList queue;
        int index;
        QString expected;
        int expectedIndex;
    } cases[] = {
        {{"1", "2", "3"}, 0, "/m/2.mp3", 1},
        {{"1", "2", "3"}, 2, "/m/1.mp3", 0},
        {{"1", "2", "3"}, -1, "/m/1.mp3", 0},
        {{"1", "/music/a.mp3"}, 0, "/music/a.mp3", 1},
        {{"/a.mp3"}, 0, "/a.mp3", 0}, // a path shorter than eight characters is still a path
        {{"7"}, 5, "/m/7.mp3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue.join(',').toStdString() + " at " + std::to_string(c.index));
        played.clear();
        player.lstNowPlaying.items = c.queue;
        player.lstNowPlaying.ListIndex = c.index;
        player.EndOfSongCode();
        EXPECT_EQ(played, QStringList{c.expected});
        EXPECT_EQ(player.lstNowPlaying.ListIndex, c.expectedIndex);
    }
}

TEST_F(PlayOrder, ShuffleTakesTheRandomEntry)
{
    // In shuffle, the fraction times count - 1 is rounded half to even to pick the entry. The
    // three picks are 1.8, 1.5 and 0.0, so entries 2, 2 and 0.
    player.lstNowPlaying.items = {"1", "2", "3", "4"};
    shuffle.setChecked(true);
    {
        ScriptedRandom r(0.6); // 0.6 x 3 = 1.8: entry 2
        player.EndOfSongCode();
    }
    {
        ScriptedRandom r(0.5); // 1.5 rounds to the even 2
        player.EndOfSongCode();
    }
    {
        ScriptedRandom r(0.0);
        player.EndOfSongCode();
    }
    EXPECT_EQ(played, QStringList({"/m/3.mp3", "/m/3.mp3", "/m/1.mp3"}));

    // One entry: the next in order, which is the same one.
    played.clear();
    player.lstNowPlaying.items = {"9"};
    player.lstNowPlaying.ListIndex = 0;
    ScriptedRandom r(0.99);
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/9.mp3"});
}

// Repeat replays FileNowPlaying ahead of the cued entry, and that entry stays on the cue list.
TEST_F(PlayOrder, RepeatReplaysTheSongEvenWithEntriesCued)
{
    repeat(true);
    EXPECT_TRUE(order.switches.repeatOn());
    cueEntries({"12"});
    cue.CuePending = true;
    player.lstNowPlaying.items = {"1"};
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/now.mp3"});
    EXPECT_EQ(cue.ListCount(), 1);
}

// The cued path plays with its quotes stripped, the cued ID through GetSongPath, then the last
// cued path. Only after the cue list is empty does the queue go on from index 0 to /m/2.mp3.
TEST_F(PlayOrder, ACuedPathThenACuedSongIDPlayBeforeTheQueue)
{
    cueEntries({"\"/m/with \"quotes\".mp3\"", "12", "/m/abc.mp3"});
    cue.CueHeadIsPath = true;
    player.lstNowPlaying.items = {"1", "2"};
    player.lstNowPlaying.ListIndex = 0;

    player.EndOfSongCode();
    EXPECT_EQ(played.last(), "/m/with quotes.mp3") << "the quotes are removed";
    EXPECT_TRUE(cue.CuePending);
    EXPECT_FALSE(cue.CueHeadIsPath);

    player.EndOfSongCode();
    EXPECT_EQ(played.last(), "/m/12.mp3") << "the SongID's path from the library";
    EXPECT_TRUE(cue.CuePending) << "an entry is left";

    player.EndOfSongCode();
    EXPECT_EQ(played.last(), "/m/abc.mp3") << "a path of eight characters is played as a path";
    EXPECT_FALSE(cue.CuePending);
    EXPECT_EQ(cuedTexts.count(), 0) << "both lists lose each entry";

    player.EndOfSongCode();
    EXPECT_EQ(played.last(), "/m/2.mp3") << "then the queue goes on";
    EXPECT_EQ(played.size(), 4);
}

// After the first path the head flag stays set, because the next entry is also a path, and
// CuePending stays false. Playing the last entry clears the head flag.
TEST_F(PlayOrder, AfterACuedPathThePathHeadKeepsTheCueListFirst)
{
    cueEntries({"/m/x.mp3", "/m/y.mp3"});
    cue.CueHeadIsPath = true;
    player.EndOfSongCode();
    EXPECT_TRUE(cue.CueHeadIsPath);
    EXPECT_FALSE(cue.CuePending);
    player.EndOfSongCode();
    EXPECT_FALSE(cue.CueHeadIsPath);
    EXPECT_EQ(played, QStringList({"/m/x.mp3", "/m/y.mp3"}));
}

// An empty queue and cue list play nothing and leave ListIndex at -1.
TEST_F(PlayOrder, NothingToPlayDoesNothing)
{
    player.EndOfSongCode();
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(player.lstNowPlaying.ListIndex, -1);
}

// One end of song keeps trying until a file plays: 1 is refused, 404's empty path is refused, 2 is
// refused and 3 plays, so ListIndex ends at 3 with no give-up.
TEST_F(PlayOrder, RefusedFilesArePassedOverInALoop)
{
    player.lstNowPlaying.items = {"1", "404", "2", "3"};
    player.lstNowPlaying.ListIndex = -1;
    refused = {"/m/1.mp3", "", "/m/2.mp3"};
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList({"/m/1.mp3", "", "/m/2.mp3", "/m/3.mp3"})) << "a SongID no song has is refused too";
    EXPECT_EQ(player.lstNowPlaying.ListIndex, 3);
    EXPECT_EQ(gaveUp, 0);

    // A refused cued file is taken off the cue list; the queue goes on.
    played.clear();
    cueEntries({"/m/gone.mp3"});
    cue.CueHeadIsPath = true;
    refused = {"/m/gone.mp3"};
    // From index 3 the queue wraps to entry 0, and /m/1.mp3 is no longer in refused, so it plays.
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList({"/m/gone.mp3", "/m/1.mp3"}));
    EXPECT_EQ(cue.ListCount(), 0);
    EXPECT_EQ(gaveUp, 0);
}

// Each entry of the queue and the cue list is tried once at most; when all
// were refused the player gives up, once. Nothing to try: no give-up.
TEST_F(PlayOrder, EveryFileRefusedGivesUpOnceAndNothingToTryDoesNot)
{
    struct Case {
        const char* what;
        QStringList queue;
        QStringList cued;
        bool repeatOn;
        std::function<PlayOutcome()> start;
        int tries;
        int gaveUp;
    } cases[] = {
        {"the end of a song", {"1", "2", "3"}, {}, false, [&] { player.EndOfSongCode(); return PlayOutcome::GaveUp; }, 3, 1},
        {"the cue list's entries too", {"1", "2"}, {"/m/c.mp3"}, false,
         [&] { player.EndOfSongCode(); return PlayOutcome::GaveUp; }, 3, 1},
        {"repeat of a missing file", {"1", "2", "3"}, {}, true,
         [&] { player.EndOfSongCode(); return PlayOutcome::GaveUp; }, 3, 1},
        {"repeat with an empty queue", {}, {}, true, [&] { player.EndOfSongCode(); return PlayOutcome::GaveUp; }, 1, 1},
        {"a chosen entry counts as tried", {"1", "2", "3"}, {}, false, [&] { return order.PlayChosen("1"); }, 3, 1},
        {"the only entry, chosen", {"1"}, {}, false, [&] { return order.PlayChosen("1"); }, 1, 1},
        {"a file from outside, then the queue", {"1", "2"}, {}, false,
         [&] { return order.PlayFile("/m/typed.mp3"); }, 3, 1},
        {"a file from outside, nothing to try", {}, {}, false, [&] { return order.PlayFile("/m/typed.mp3"); }, 1, 0},
        {"the end of a song, nothing to try", {}, {}, false,
         [&] { player.EndOfSongCode(); return PlayOutcome::Refused; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        played.clear();
        gaveUp = 0;
        repeat(c.repeatOn);
        player.lstNowPlaying.items = c.queue;
        player.lstNowPlaying.ListIndex = 0;
        cue.lstCuedSongsPath.Clear();
        cuedTexts.clear();
        cueEntries(c.cued);
        // Every cued entry in these cases is a path, so the head flag is set whenever there are
        // any.
        cue.CueHeadIsPath = !c.cued.isEmpty();
        // Every file these cases can reach is refused, including "#1" for the chosen song ID.
        refused = {"/m/1.mp3", "/m/2.mp3", "/m/3.mp3", "/m/now.mp3", "/m/c.mp3", "/m/typed.mp3", "#1"};
        EXPECT_EQ(c.start(), c.gaveUp ? PlayOutcome::GaveUp : PlayOutcome::Refused);
        EXPECT_EQ(played.size(), c.tries) << played.join(", ").toStdString();
        EXPECT_EQ(gaveUp, c.gaveUp);
    }
}

// A song being started (its start lets timers run): a tick or a key that
// ends the song there chooses nothing, so it takes no cue entry and moves
// no queue entry that the start would then refuse as busy.
TEST_F(PlayOrder, NothingIsChosenWhileASongIsBeingStarted)
{
    cueEntries({"/m/cued.mp3"});
    cue.CueHeadIsPath = true;
    player.lstNowPlaying.items = {"1", "2"};
    player.lstNowPlaying.ListIndex = 0;
    // While starting is true, the end of song, PlayFile and PlayChosen all take nothing from the
    // lists; the last two return Busy.
    starting = true;
    player.EndOfSongCode();
    EXPECT_EQ(order.PlayFile("/m/typed.mp3"), PlayOutcome::Busy);
    EXPECT_EQ(order.PlayChosen("2"), PlayOutcome::Busy);
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(cue.ListCount(), 1);
    EXPECT_TRUE(cue.CueHeadIsPath);
    EXPECT_EQ(player.lstNowPlaying.ListIndex, 0);

    // Once starting is cleared, the same end of song plays the cued path it left alone.
    starting = false;
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/cued.mp3"});
}

TEST_F(PlayOrder, AChosenTrackPlaysAndARefusedOneMovesOn)
{
    player.lstNowPlaying.items = {"5", "/m/b.mp3", "6"};
    player.lstNowPlaying.ListIndex = 0;
    EXPECT_EQ(order.PlayChosen("5"), PlayOutcome::Played);
    EXPECT_EQ(played, QStringList{"#5"}) << "a SongID goes to the player's own look-up";
    refused = {"#5"};
    EXPECT_EQ(order.PlayChosen("5"), PlayOutcome::Refused);
    EXPECT_EQ(played, QStringList({"#5", "#5", "/m/b.mp3"}));
}

// The timer runs at 100 ms but is inactive until started. On the tenth tick it stops itself, plays
// the first handed-over file, removes that file from the cue list and empties the hand-over list.
TEST_F(PlayOrder, TheOpenWithTimerPlaysTheFirstHandedOverFileAtItsTenthTick)
{
    player::OpenWithTimer& openWith = order.openWith;
    EXPECT_FALSE(openWith.tmrOpenWith.isActive());
    EXPECT_EQ(openWith.tmrOpenWith.interval(), 100);
    cueEntries({"/m/a.mp3", "/m/b.mp3"});
    cue.CueHeadIsPath = true;
    openWith.lstOpenWith.items = {"/m/a.mp3", "/m/b.mp3"};
    // Started, but it never fires here: the test ticks.
    openWith.tmrOpenWith.start(24 * 3600 * 1000);
    for (int tick = 1; tick < 10; ++tick)
        openWith.tmrOpenWith_Timer();
    EXPECT_TRUE(played.isEmpty());
    EXPECT_TRUE(openWith.tmrOpenWith.isActive());
    openWith.tmrOpenWith_Timer();
    EXPECT_FALSE(openWith.tmrOpenWith.isActive());
    EXPECT_EQ(played, QStringList{"/m/a.mp3"});
    EXPECT_EQ(cue.lstCuedSongsPath.items, QStringList{"/m/b.mp3"}) << "the others stay cued";
    EXPECT_EQ(cuedTexts.count(), 1);
    EXPECT_EQ(openWith.lstOpenWith.ListCount(), 0);

    // A second hand-over plays its own file, not the first one's again.
    openWith.lstOpenWith.AddItem("/m/c.mp3");
    // After another hand-over, ten more ticks play the new file and not /m/a.mp3 again.
    for (int tick = 1; tick <= 10; ++tick)
        openWith.tmrOpenWith_Timer();
    EXPECT_EQ(played, QStringList({"/m/a.mp3", "/m/c.mp3"}));
}

TEST_F(PlayOrder, RepeatAndShuffleSwitches)
{
    QAction mnuRepeat;
    mnuRepeat.setCheckable(true);
    order.switches.mnuRepeat = &mnuRepeat;
    int focused = 0;
    order.switches.focusAddress = [&] { ++focused; };
    player::PlayerControls& c = player.controls;
    // isVisibleTo the parent gives the image's own shown state even though no window here is ever
    // shown.
    const auto shown = [](const skin::SkinImage* image) { return image->isVisibleTo(image->parentWidget()); };

    // Each click on a hover image also calls focusAddress, which is why focused is 2 after two
    // clicks.
    order.switches.imgNoRepeatOver_Click();
    EXPECT_TRUE(shown(c.repeat.over));
    EXPECT_FALSE(shown(c.noRepeat.plain));
    EXPECT_FALSE(shown(c.noRepeat.over));
    EXPECT_TRUE(mnuRepeat.isChecked());
    EXPECT_TRUE(order.switches.repeatOn());

    order.switches.imgRepeatOver_Click();
    EXPECT_FALSE(shown(c.repeat.over));
    EXPECT_FALSE(shown(c.repeat.plain));
    EXPECT_TRUE(shown(c.noRepeat.plain)) << "only the plain 'off' image of the four";
    EXPECT_FALSE(mnuRepeat.isChecked());
    EXPECT_FALSE(order.switches.repeatOn());
    EXPECT_EQ(focused, 2);
    player.lstNowPlaying.items = {"1"};
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/1.mp3"}) << "no repeat";

    // The menu toggles its check and swaps the plain images the same way the buttons do.
    order.switches.mnuRepeat_Click();
    EXPECT_TRUE(mnuRepeat.isChecked());
    EXPECT_TRUE(shown(c.repeat.plain));
    EXPECT_FALSE(shown(c.noRepeat.plain));
    order.switches.mnuRepeat_Click();
    EXPECT_FALSE(mnuRepeat.isChecked());
    EXPECT_FALSE(order.switches.repeatOn());

    order.switches.mnuShuffle_Click();
    EXPECT_TRUE(shuffle.isChecked());
    order.switches.mnuShuffle_Click();
    EXPECT_FALSE(shuffle.isChecked());
}

// The button and "Repeat 1" switch one state: whichever turned repeat on,
// the other turns it off, and no hover image is left showing the look the
// menu left (the hover reset would bring that look back).
TEST_F(PlayOrder, TheRepeatButtonAndTheMenuShowOneState)
{
    QAction mnuRepeat;
    mnuRepeat.setCheckable(true);
    order.switches.mnuRepeat = &mnuRepeat;
    player::PlayerControls& c = player.controls;
    const auto shown = [](const skin::SkinImage* image) { return image->isVisibleTo(image->parentWidget()); };
    player.lstNowPlaying.items = {"1"};

    // On by the button (its hover image up), off from the menu.
    order.switches.imgNoRepeatOver_Click();
    ASSERT_TRUE(shown(c.repeat.over));
    order.switches.mnuRepeat_Click();
    EXPECT_FALSE(mnuRepeat.isChecked());
    EXPECT_FALSE(order.switches.repeatOn());
    EXPECT_FALSE(shown(c.repeat.over));
    EXPECT_FALSE(shown(c.repeat.plain));
    EXPECT_TRUE(shown(c.noRepeat.plain));
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/1.mp3"}) << "no repeat";

    // On from the menu while the "off" hover image is up, off by the button.
    played.clear();
    // The off hover image is forced up before the menu turns repeat on, to check that the menu
    // hides it.
    c.noRepeat.over->show();
    order.switches.mnuRepeat_Click();
    EXPECT_TRUE(mnuRepeat.isChecked());
    EXPECT_TRUE(order.switches.repeatOn());
    EXPECT_FALSE(shown(c.noRepeat.over));
    EXPECT_FALSE(shown(c.noRepeat.plain));
    EXPECT_TRUE(shown(c.repeat.plain));
    player.EndOfSongCode();
    EXPECT_EQ(played, QStringList{"/m/now.mp3"}) << "repeat";
    order.switches.imgRepeatOver_Click();
    EXPECT_FALSE(mnuRepeat.isChecked());
    EXPECT_FALSE(order.switches.repeatOn());
}

} // namespace
