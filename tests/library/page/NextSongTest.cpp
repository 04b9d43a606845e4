// The end of a song on the real engine, across the whole music page: a
// double-click takes the play queue from the track list and starts the song;
// the progress tick (called here, its real timer held back) starts the next
// one at the cross-fade marker or at the song's end through the player's own
// start, where the library finds a SongID's file and counts the play.
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "platform/media/GstMciEngine.h"
#include "player/Media.h"
#include "skin/Twips.h"
#include "support/MusicPageParts.h"
#include "support/OtherProgram.h"
#include "support/FakeDialogs.h"
#include "support/PlayerFixture.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

using namespace corvane;
using player::PlayOutcome;

namespace {

constexpr double kSongSeconds = 2.0;
// Opening a file may take the engine up to 5 s on a loaded machine, and a
// song plays for 2 s: each step waits far longer than either.
constexpr int kStepMs = 30000;

class NextSong : public ::testing::Test {
protected:
    NextSong()
    {
        platform::setMciEngine(&engine);
        page = std::make_unique<test::MusicPageParts>();
        page->surface.resize(800, 600);
        page->fraMusicTab->setGeometry(0, 0, 780, 560);
        page->fraControls->setGeometry(8, 300, 760, 160);
        skin::setTwipRect(player().controls.picSongProgress, {0, 1440, 8745, 255});
        page->surface.show();
        player().mnuQuickFade_Click(); // as the window's load does
        // The starts the order of play asks for are noted; each is still
        // the player's own try.
        player().order.PlaySong = [this, own = player().order.PlaySong](const QString& filename) {
            const QString alias = player().CurrentAlias;
            endedAt << (alias.isEmpty() ? -1.0 : double(Media::MciGetPosition(alias)) / player().FramesPerSecond);
            asked << filename;
            return own(filename);
        };
        // Three songs, SongIDs 1 to 3 in the track list's order.
        test::OtherProgram other(folder.file("dbMedia.mdb"));
        for (int id = 1; id <= 3; ++id) {
            songs << media.wav(QString("song%1.wav").arg(id), kSongSeconds);
            other.addSong(id, songs.last(), QString("Artist %1").arg(id), "Title", id == 3 ? 0 : 1);
        }
    }

    void SetUp() override { test::loadDecoders(media); }

    ~NextSong() override
    {
        Media::MciCloseAll();
        page.reset();
        platform::setMciEngine(nullptr);
    }

    player::PlayerPart& player() { return page->player; }
    library::LibraryPart& library() { return page->library; }

    void choose(QListView* list, const QString& entry)
    {
        library::setListIndex(list, int(library::listItems(list).indexOf(entry)));
        library().lstPlayLists_Click();
    }

    void doubleClickTrack(int row)
    {
        library::setListIndex(library().lists.lstTracks, row);
        library().lstTracks_DblClick();
    }

    // Ticks the progress timer until `done` or the time is up.
    bool tickUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QTest::qWait(20);
            player().progress.tmrPlay_Timer();
            if (done())
                return true;
        }
        return false;
    }

    // The file plays on the engine: the song's alias plays and its place
    // moves on.
    void expectPlaying(const QString& file)
    {
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), file);
        const QString alias = player().CurrentAlias;
        EXPECT_EQ(Media::MciGetMode(alias), "playing");
        QElapsedTimer clock;
        clock.start();
        while (Media::MciGetPosition(alias) <= 0 && clock.elapsed() < kStepMs)
            QTest::qWait(10);
        EXPECT_GT(Media::MciGetPosition(alias), 0) << "the song moves on";
    }

    // A song's PlayCount as another program reads the file.
    qint64 countInFile(qint64 SongID) const
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        qint64 count = -1;
        if (sqlite3_open_v2(QFile::encodeName(folder.file("dbMedia.mdb")).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT PlayCount FROM tblSong WHERE SongID = ?", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(stmt, 1, SongID);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return count;
    }

    test::TempProgramFolder folder;
    test::TestMedia media;
    platform::GstMciEngine engine;
    std::unique_ptr<test::MusicPageParts> page;
    QStringList songs;
    QStringList asked;      // the files the order of play started, in order
    QList<double> endedAt;  // where the song before stood then, in seconds
};

TEST_F(NextSong, StartsOnTheEngineInEachOrderOfPlay)
{
    library().Command1();
    player::CueList& cue = library().cue;
    struct Case {
        const char* what;
        bool atTheEnd; // cross-fade off: the song plays to its end
        std::function<void()> set;
        int row;              // double-clicked
        QStringList next;     // what follows it, in order
    };
    const Case cases[] = {
        {"the next in the queue, after the last the first", false, [] {}, 1, {songs[2], songs[0]}},
        {"a cued path, then a cued song, then the queue", true,
         [&] {
             cue.lstCuedSongsPath.items = {"\"" + songs[1] + "\"", "3"};
             library().lists.lstCuedSongs->addItems({"Artist 2 - Title", "Artist 3 - Title"});
             cue.CueHeadIsPath = true;
         },
         0, {songs[1], songs[2], songs[1]}},
        {"repeat one", false, [&] { player().order.switches.imgNoRepeatOver_Click(); }, 2, {songs[2], songs[2]}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.atTheEnd)
            player().fade.mnuFadeOff_Click();
        else
            player().CrossfadeSeconds = 1; // as a marker dragged to a second before the end
        k.set();
        asked.clear();
        endedAt.clear();
        page->ListMaybeChanged = true;
        doubleClickTrack(k.row);
        expectPlaying(songs[k.row]);
        for (qsizetype n = 1; n <= k.next.size(); ++n) {
            ASSERT_TRUE(tickUntil([&] { return asked.size() == n; }, kStepMs)) << "start " << n;
            expectPlaying(k.next[n - 1]);
        }
        EXPECT_EQ(asked, k.next);
        // The thumb's edge meets the marker a little before its centre does.
        const double endsAfter = k.atTheEnd ? kSongSeconds - 0.2 : kSongSeconds - 1.1;
        for (const double at : endedAt)
            EXPECT_GE(at, endsAfter) << "the song before reached the marker or its end";
        EXPECT_EQ(cue.ListCount(), 0);
        EXPECT_FALSE(cue.CueHeadIsPath || cue.CuePending);

        player().imgStopOver_Click();
        if (player().order.switches.repeatOn())
            player().order.switches.imgRepeatOver_Click();
        player().mnuQuickFade_Click();
    }
}

// Three files dropped on the title while the queue plays: the first plays at
// once, the other two at the ends of the songs before them, in the order
// they were dropped, and then the queue goes on where it was.
TEST_F(NextSong, FilesDroppedOnTheTitlePlayInDropOrderThenTheQueue)
{
    library().Command1();
    player().CrossfadeSeconds = 1;
    doubleClickTrack(0);
    expectPlaying(songs[0]);
    const QStringList dropped = {media.wav("drop a.wav", kSongSeconds), media.wav("drop b.wav", kSongSeconds),
                                 media.wav("drop c.wav", kSongSeconds)};
    asked.clear();
    player().title.picTrackTitle_OLEDragDrop(dropped);
    expectPlaying(dropped[0]);
    const QStringList next = {dropped[1], dropped[2], songs[1]};
    for (qsizetype n = 1; n <= next.size(); ++n) {
        ASSERT_TRUE(tickUntil([&] { return asked.size() == n + 1; }, kStepMs)) << "start " << n;
        expectPlaying(next[n - 1]);
    }
    EXPECT_EQ(asked, QStringList({dropped[0]}) + next);
    EXPECT_EQ(library().cue.ListCount(), 0);
    EXPECT_FALSE(library().cue.CuePending || library().cue.CueHeadIsPath);
}

// A play is the program's own write: the file and "[Top 20]" show it, and
// the next reload keeps the songs it holds instead of reading them again.
TEST_F(NextSong, APlayIsCountedWithoutAReload)
{
    const auto trackText = [](int id) { return QString("Artist %1 - Title").arg(id); };
    library::MusicLists& lists = library().lists;
    library().Command1();
    choose(lists.lstPlayLists, "  [Top 20]");
    EXPECT_EQ(library::listItems(lists.lstTracks), (QStringList{trackText(2), trackText(1)})) << "a tie: 2 before 1";
    const std::shared_ptr<const std::vector<library::Song>> songsRead = library().store().songTable();

    choose(lists.lstPlayLists, "  [All Media]");
    doubleClickTrack(0);
    expectPlaying(songs[0]);
    library().Command1();
    EXPECT_EQ(library().store().songTable(), songsRead) << "the songs were not read again";
    EXPECT_EQ(countInFile(1), 2);
    choose(lists.lstPlayLists, "  [Top 20]");
    EXPECT_EQ(library::listItems(lists.lstTracks), (QStringList{trackText(1), trackText(2)}));

    // The next song of the queue starts at the end of this one: counted alike.
    ASSERT_TRUE(tickUntil([&] { return asked.size() == 1; }, kStepMs));
    expectPlaying(songs[1]);
    library().Command1();
    EXPECT_EQ(library().store().songTable(), songsRead);
    EXPECT_EQ(countInFile(2), 2);
    choose(lists.lstPlayLists, "  [Top 20]");
    EXPECT_EQ(library::listItems(lists.lstTracks), (QStringList{trackText(2), trackText(1)}));

    // Another program's write is read again at the next reload.
    test::OtherProgram(folder.file("dbMedia.mdb")).exec("UPDATE tblSong SET PlayCount = 9 WHERE SongID = 3");
    library().Command1();
    EXPECT_NE(library().store().songTable(), songsRead);
    choose(lists.lstPlayLists, "  [Top 20]");
    EXPECT_EQ(library::listItems(lists.lstTracks), (QStringList{trackText(3), trackText(2), trackText(1)}));
}

// A playlist row whose song was deleted was answered as played: the pause
// button showed while nothing played. It is refused as a missing file is:
// the next row plays, and a playlist of such rows alone gives up.
TEST_F(NextSong, APlaylistRowOfADeletedSongIsRefusedAsAMissingFile)
{
    test::FakeDialogs dialogs;
    {
        test::OtherProgram other(folder.file("dbMedia.mdb"));
        other.addPlayListRow(1, "Party", 0);
        other.addPlayListRow(2, "Party", 99, "Gone", "Deleted");
        other.addPlayListRow(3, "Party", 2, "Artist 2", "Title");
        other.addPlayListRow(4, "Lost", 0);
        other.addPlayListRow(5, "Lost", 98, "Gone", "Deleted too");
    }
    library().Command1();
    const player::PlayerControls& controls = player().controls;
    choose(library().lists.lstPlayLists, "Party");
    doubleClickTrack(0);
    EXPECT_EQ(asked, QStringList({songs[1]})) << "the next row";
    expectPlaying(songs[1]);
    EXPECT_TRUE(controls.pause.plain->isVisibleTo(page->fraControls));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    player().imgStopOver_Click();

    asked.clear();
    choose(library().lists.lstPlayLists, "Lost");
    doubleClickTrack(0);
    EXPECT_TRUE(asked.isEmpty()) << "nothing else to try";
    EXPECT_FALSE(controls.pause.plain->isVisibleTo(page->fraControls));
    EXPECT_TRUE(controls.play.plain->isVisibleTo(page->fraControls));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Every track in this playlist is missing!");
}

} // namespace
