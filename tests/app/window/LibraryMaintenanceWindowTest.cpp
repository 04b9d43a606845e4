// The library's maintenance in the real window: "Clean-up Duplicates" from
// the menu with its question, progress frame and date, and the preferences'
// "Empty Library" and "Reset Play Count" with both answers, on real files.
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "data/Schema.h"
#include "library/page/LibraryMaintenance.h"
#include "library/page/LibraryPart.h"
#include "library/views/ListModels.h"
#include "library/addmedia/frmAddMedia.h"
#include "platform/desktop/Dialogs.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/HistoryRows.h"
#include "support/LoginSupport.h"
#include "support/OtherProgram.h"
#include "support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// The rows a query gives, each row's columns joined by "|", read through a
// connection of its own.
QStringList rowsOf(const QString& file, const char* sql)
{
    // Rows collect here; if the file cannot be opened or the query cannot be prepared, the list
    // comes back empty, so a failure reads the same as a table with no matching rows.
    QStringList rows;
    sqlite3* db = nullptr;
    // The file is opened read-only under its local 8-bit encoded name, so the check cannot change
    // what the window's own connection sees.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // A length of -1 makes SQLite read the statement up to its terminating NUL.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList columns;
                // A NULL column gives a null text pointer, which becomes an empty part between the
                // separators.
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
                // For example, SongID 1 with PlayCount 2 becomes "1|2", the form the expectations
                // compare against.
                rows << columns.join(QLatin1Char('|'));
            }
        }
        // Finalizing runs even when preparing failed; a null statement makes it a no-op.
        sqlite3_finalize(stmt);
    }
    // Closing sits outside the open check because SQLite can hand back a handle even when opening
    // fails, and closing a null handle does nothing.
    sqlite3_close(db);
    return rows;
}

// Each test gets a media database with six songs and three playlist rows written by another
// connection, a history row 5 dated 20261201, and a clock fixed at 14 December 2026, thirteen days
// later.
class Maintenance : public ::testing::Test {
protected:
    // Only a.mp3 and c.mp3 exist on disk; b.mp3 and C.mp3 are never created, so rows 2 and 6 point
    // at missing files, and rows 3 to 5 all name c.mp3.
    void SetUp() override
    {
        // The temporary QFile creates an empty file and closes it again when it is destroyed at
        // the end of the line.
        QFile(media.filePath("a.mp3")).open(QIODevice::WriteOnly);
        QFile(media.filePath("c.mp3")).open(QIODevice::WriteOnly);
        test::OtherProgram other(mediaFile());
        other.addSong(1, media.filePath("a.mp3"), "Abba", "Waterloo", 2);
        other.addSong(2, media.filePath("b.mp3"), "Blur", "Song 2", 5); // its file is gone
        other.addSong(3, media.filePath("c.mp3"), "Cher", "Believe");
        other.addSong(4, media.filePath("c.mp3"), "Cher", "Believe", 1);
        other.addSong(5, media.filePath("c.mp3"), "Cher", "Believe");
        other.addSong(6, media.filePath("C.mp3"), "Cher", "Believe"); // another name: no twin, and gone
        other.addPlayListRow(1, "Rock", 0);
        // Row 2 points at song 4, one of c.mp3's surplus rows, which the clean-up must repoint to
        // song 3.
        other.addPlayListRow(2, "Rock", 4, "Cher", "Believe");
        other.addPlayListRow(3, "Rock", 1, "Abba", "Waterloo");
        // Record 5 holds the last clean-up date as yyyymmdd; against the fixed clock it gives the
        // "13 days ago" in the question.
        test::putHistoryRow(historyFile(), 5, "Settings", "20261201");
    }

    // Every form is unloaded so no window or timer carries over into the next test.
    void TearDown() override { Forms::unloadAll(); }

    QString mediaFile() const { return folder.file(data::kMediaFile); }
    QString historyFile() const { return folder.file(data::kHistoryFile); }
    // Ordering by SongID keeps the comparison independent of the table's storage order.
    QStringList songs() const { return rowsOf(mediaFile(), "SELECT SongID, PlayCount FROM tblSong ORDER BY SongID"); }
    QStringList playList() const
    {
        return rowsOf(mediaFile(), "SELECT PlayListID, SongID FROM tblPlayList ORDER BY PlayListID");
    }
    int rowCount(const char* table) const
    {
        // The table name is pasted into the query, and the temporary UTF-8 bytes live until rowsOf
        // returns.
        return int(rowsOf(mediaFile(), QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)).toUtf8()).size());
    }
    // The fixed views carry two leading spaces, user playlists such as "Rock" none.
    static QStringList views(app::frmBrowser& main) { return library::listItems(main.library().lists.lstPlayLists); }

    app::frmBrowser& showMainWindow()
    {
        app::frmBrowser& main = test::showMainWindowAsAnn();
        // Pending events run so the work queued by the log-in has finished before a test looks at
        // the window.
        QApplication::processEvents();
        return main;
    }

    // Declared first, the clock is built before the other members and destroyed after them.
    test::FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(12, 0))};
    test::TempProgramFolder folder;
    QTemporaryDir media;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
};

TEST_F(Maintenance, TheCleanUpRemovesGoneFilesAndSurplusRowsWithItsFrameAndDatesRecordFive)
{
    app::frmBrowser& main = showMainWindow();
    library::LibraryPart& library = main.library();
    app::frmInfo& info = Forms::Info();
    // Songs 2 and 1 are cued so the clean-up can be seen dropping song 2 from the cue while
    // keeping song 1.
    library.cue.AddFile(QStringLiteral("2"), QStringLiteral("Blur - Song 2"));
    library.cue.AddFile(QStringLiteral("1"), QStringLiteral("Abba - Waterloo"));
    QAction* cleanUp = main.menuTree().action("mnuCleanUp");
    ASSERT_TRUE(cleanUp->isEnabled());

    // The answer is queued before the trigger because the question is asked during the trigger and
    // takes the front of the queue.
    dialogs.answers.enqueue(platform::Msg::Yes);
    cleanUp->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Clean-up Duplicates");
    EXPECT_EQ(dialogs.shown[0].prompt,
              "Your last duplicate clean up was: 13 days ago.\r\nThis may take a long time depending on how many "
              "media files are in your library, are you sure you want to continue?");
    // While it runs: the frame in front, the hourglass, nothing to start twice.
    EXPECT_TRUE(library.maintenance().busy());
    EXPECT_TRUE(library.playlists.fraTask->isVisible());
    EXPECT_EQ(library.playlists.lblTask->text(), "Cleanup in progress, please wait...");
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(cleanUp->isEnabled());
    EXPECT_FALSE(info.cmdEmpty->isEnabled());
    EXPECT_FALSE(info.cmdReset->isEnabled());

    // The clean-up runs in the background; the macro keeps processing events and rechecking for up
    // to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!library.maintenance().busy(), 20000);
    // Gone: the missing files' rows (2 and 6) and the two surplus rows of
    // c.mp3; the playlist's row of 4 now names 3.
    EXPECT_EQ(songs(), QStringList({"1|2", "3|0"}));
    // Row 1's song 0 is left alone, and row 3 still names song 1.
    EXPECT_EQ(playList(), QStringList({"1|0", "2|3", "3|1"}));
    EXPECT_EQ(library.playlists.lblFound->text(), "Duplicates found:");
    EXPECT_EQ(library.playlists.lblFoundNo->text(), "2");
    EXPECT_EQ(library.playlists.lblDuplicatesRemoved->text(), "Duplicates removed:");
    EXPECT_EQ(library.playlists.lblDuplicatesNoRemoved->text(), "2");
    // The date written is the fixed clock's day, which is why the next question counts 0 days.
    EXPECT_EQ(test::historyRows(historyFile()).value(5), (test::HistoryRow{"Settings", "20261214"}));
    EXPECT_EQ(main.settings().prefs.CleanUpAge, 0);
    EXPECT_EQ(library.cue.lstCuedSongsPath.items, QStringList({"1"}));
    EXPECT_FALSE(library.playlists.fraTask->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(cleanUp->isEnabled());
    EXPECT_TRUE(info.cmdEmpty->isEnabled());
    EXPECT_EQ(library::listItems(library.lists.lstTracks), QStringList({"Abba - Waterloo", "Cher - Believe"}));

    // A second clean-up tells the days as 0.
    dialogs.answers.enqueue(platform::Msg::No);
    cleanUp->trigger();
    EXPECT_TRUE(dialogs.shown.last().prompt.startsWith("Your last duplicate clean up was: 0 days ago."));
}

TEST_F(Maintenance, AnsweringNoTouchesNoRowNorTheDateButReloadsTheLists)
{
    app::frmBrowser& main = showMainWindow();
    const QStringList before = songs();
    // The lists are cleared first, so finding the views afterwards shows that answering No still
    // reloads them.
    main.library().clearLists();
    dialogs.answers.enqueue(platform::Msg::No);
    main.menuTree().action("mnuCleanUp")->trigger();
    EXPECT_FALSE(main.library().maintenance().busy());
    EXPECT_EQ(songs(), before);
    EXPECT_EQ(test::historyRows(historyFile()).value(5).text, "20261201");
    EXPECT_EQ(views(main), QStringList({"  [All Media]", "  [Last 20]", "  [Top 20]", "Rock"}));
    EXPECT_FALSE(main.library().playlists.fraTask->isVisible());
}

struct EmptyCase {
    const char* name;
    QList<int> answers;
    bool emptied;
    bool addMediaShown;
    // These are the playlist views expected after the last question, and after the load timer too
    // when the library was emptied and Add Media is not shown.
    QStringList viewsAfter; // once the load timer has run
};

// Each case reuses the Maintenance fixture's files, window and fake dialogs.
class Emptying : public Maintenance, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(Emptying, AsksTwiceAndLeavesTheListsAsTheSecondAnswerSays)
{
    const EmptyCase& c = GetParam();
    app::frmBrowser& main = showMainWindow();
    app::frmInfo& info = Forms::Info();
    info.show();
    dialogs.shown.clear();
    // One answer per expected question; the size check below then shows that no question went
    // unanswered and none was left waiting.
    dialogs.answers = QQueue<int>(c.answers);
    info.cmdEmpty->click();
    ASSERT_EQ(dialogs.shown.size(), c.answers.size());
    EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to delete every file from your media library?");
    EXPECT_EQ(dialogs.shown[0].title, "Emptying Library");
    if (c.emptied) {
        EXPECT_EQ(dialogs.shown[1].prompt, "Media library is now empty.\r\nWould you like to add new media now?");
        EXPECT_EQ(rowCount("tblSong") + rowCount("tblFolder") + rowCount("tblPlayList"), 0);
        EXPECT_FALSE(info.isVisible());
        EXPECT_TRUE(views(main).isEmpty()); // not even the fixed views
    } else {
        EXPECT_EQ(rowCount("tblSong"), 6);
        EXPECT_TRUE(info.isVisible());
    }
    EXPECT_EQ(Forms::isAddMediaLoaded() && Forms::AddMedia().isVisible(), c.addMediaShown);
    // Without Add Media on screen, the fixed views come back only once the load timer has run.
    if (c.emptied && !c.addMediaShown)
        test::runLoadTimer(main);
    EXPECT_EQ(views(main), c.viewsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Emptying,
    ::testing::Values(
        EmptyCase{"No", {platform::Msg::No}, false, false, {"  [All Media]", "  [Last 20]", "  [Top 20]", "Rock"}},
        EmptyCase{"AddNow", {platform::Msg::Yes, platform::Msg::Yes}, true, true, {}},
        EmptyCase{"NotNow", {platform::Msg::Yes, platform::Msg::No}, true, false,
                  {"  [All Media]", "  [Last 20]", "  [Top 20]"}}),
    [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST_F(Maintenance, ResettingZeroesEveryCountSoTopTwentyIsEmptyOnceChosenAgain)
{
    app::frmBrowser& main = showMainWindow();
    library::LibraryPart& library = main.library();
    app::frmInfo& info = Forms::Info();
    // Yes confirms the reset and OK closes the message that follows.
    dialogs.answers = QQueue<int>({platform::Msg::Yes, platform::Msg::OK});
    info.cmdReset->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to reset all the play counts?");
    EXPECT_EQ(dialogs.shown[1].prompt, "All media files play count's have been reset to 0.");
    EXPECT_EQ(dialogs.shown[1].title, "Reset Play Count");
    EXPECT_EQ(rowsOf(mediaFile(), "SELECT SongID FROM tblSong WHERE PlayCount <> 0"), QStringList());
    // Choosing "  [Top 20]" and clicking it reloads the track list from the reset counts.
    library::setListIndex(library.lists.lstPlayLists, int(views(main).indexOf("  [Top 20]")));
    library.lstPlayLists_Click();
    EXPECT_EQ(library::listItems(library.lists.lstTracks), QStringList());

    // No: nothing changes, one question.
    test::OtherProgram(mediaFile()).exec("UPDATE tblSong SET PlayCount = 3 WHERE SongID = 1");
    dialogs.shown.clear();
    dialogs.answers = QQueue<int>({platform::Msg::No});
    info.cmdReset->click();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(rowsOf(mediaFile(), "SELECT SongID FROM tblSong WHERE PlayCount <> 0"), QStringList({"1"}));
}

} // namespace
