// The history on real database files: what is recorded, under which key,
// what the address bar and "[Last 20]" are offered, and deleting it.
#include "app/preferences/frmInfo.h"
#include "app/settings/SettingsRows.h"
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "library/views/ListModels.h"
#include "support/SettingsFixture.h"
#include "web/WebPart.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

using namespace corvane;
using app::Forms;

namespace {

struct Seed {
    qint64 id;
    const char* type;
    QString text;
};

class History : public test::SettingsFixture {
protected:
    // The flag is written on the window's own settings before any call to AddSiteToHistory, so
    // each case's save setting is in force when the history decides whether to write.
    static app::frmBrowser& historyWindow(bool saveHistory)
    {
        app::frmBrowser& main = window();
        main.settings().prefs.Save_History = saveHistory;
        return main;
    }

    // Collects every item text in index order, so comparing the result also checks the order the
    // address bar lists its entries in.
    static QStringList listed(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // Writes one row straight into tblSong of the given media file; Last 20 later takes the artist
    // and title shown for a played path from these rows.
    static void addSong(const QString& mediaFile, qint64 id, const QString& path, const QString& artist,
                        const QString& title)
    {
        // The single-argument arg fills %1 with the id first, then the three-string arg fills %2,
        // %3 and %4 in order.
        test::execOnFile(mediaFile, QStringLiteral("INSERT INTO tblSong (SongID, FilePath, artist, title) "
                                                   "VALUES (%1, '%2', '%3', '%4')")
                                        .arg(id)
                                        .arg(path, artist, title));
    }
};

TEST_F(History, WhatIsRecordedByKind)
{
    // recorded means exactly one new row must appear; otherwise the whole table must stay as it
    // was.
    struct Case {
        const char* what;
        const char* kind;
        bool saveHistory;
        QString address; // the address bar's text
        QString text;
        QList<Seed> seed;
        bool recorded;
    } cases[] = {
        {"a page", "Web", true, "", "http://a.example/ ", {}, true},
        {"a page, history off", "Web", false, "", "http://a.example/", {}, false},
        {"a search", "Search", true, "cats", "Cats", {}, true},
        {"a search, history off", "Search", false, "cats", "cats", {}, false},
        {"a search with a blank address bar", "Search", true, "  ", "cats", {}, false},
        {"blank words", "File", true, "x", "   ", {}, false},
        {"the same words in another case and kind", "MSN", true, "x", "CATS", {{21, "Search", "cats"}}, false},
        {"a settings value", "Search", true, "x", "true", {}, false},
        {"an accented text in another case", "Web", true, "", "ÄRGER", {{21, "Web", "ärger"}}, false},
        {"a song, history off", "Music", false, "", "/m/a.mp3", {}, true},
        {"the same song again in another case", "Music", true, "", "/M/A.MP3", {{21, "Music", "/m/a.mp3"}}, false},
        {"a song again after another", "Music", true, "", "/m/a.mp3",
         {{21, "Music", "/m/a.mp3"}, {22, "Music", "/m/b.mp3"}}, true},
        {"a song whose path a page holds", "Music", true, "", "/m/a.mp3",
         {{21, "Music", "/m/b.mp3"}, {22, "Web", "/m/a.mp3"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh program folder and history file, so rows seeded or written by one
        // case never reach the next.
        test::TempProgramFolder own;
        const QString file = own.file("dbHistory.mdb");
        for (const Seed& s : c.seed)
            test::putHistoryRow(file, s.id, s.type, s.text);
        // The window is opened only after seeding, so it works on the file as the case prepared
        // it.
        app::frmBrowser& main = historyWindow(c.saveHistory);
        // A Search with a blank address bar is not recorded, so the bar's text is part of each
        // case.
        main.web().cmbAddress->setEditText(c.address);
        const auto before = test::historyRows(file);
        main.web().history.AddSiteToHistory(c.text, c.kind);
        auto after = test::historyRows(file);
        if (c.recorded) {
            ASSERT_EQ(after.size(), before.size() + 1);
            // The new key is one past the previous last key: with row 21 seeded, the entry lands
            // at 22.
            EXPECT_EQ(after.lastKey(), before.lastKey() + 1);
            EXPECT_EQ(after.last(), (test::HistoryRow{c.kind, c.text})) << "as passed: untrimmed, its case kept";
        } else {
            EXPECT_EQ(after, before);
        }
        // Unloading every form makes the next case build a new window on its own folder.
        Forms::unloadAll();
    }
}

// A new entry never takes a settings row's number, and numbers go past
// what 16 bits hold.
TEST_F(History, TheKeyFollowsTheLastRowAndNeverASettingsRow)
{
    struct Case {
        const char* what;
        QList<qint64> removed;
        QList<Seed> seed;
        qint64 key;
    } cases[] = {
        {"as shipped", {}, {}, 21},
        {"record 20 missing", {20}, {}, 21},
        {"only records 1 to 5", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {}, 21},
        {"a last row past 16 bits", {}, {{40000, "Web", "http://old.example/"}}, 40001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        const QString file = own.file("dbHistory.mdb");
        for (qint64 id : c.removed)
            test::removeHistoryRow(file, id);
        for (const Seed& s : c.seed)
            test::putHistoryRow(file, s.id, s.type, s.text);
        historyWindow(true).web().history.AddSiteToHistory("http://new.example/", "Web");
        // value returns an empty row for a missing key, so a wrong key fails the comparison
        // instead of crashing.
        EXPECT_EQ(test::historyRows(file).value(c.key), (test::HistoryRow{"Web", "http://new.example/"}));
        Forms::unloadAll();
    }
}

TEST_F(History, TheAddressBarListsOneKindOldestFirst)
{
    // Row 23's kind is "web" in lower case and is left out of the Web list, so kinds are matched
    // exactly.
    for (const Seed& s : QList<Seed>{{21, "Web", "http://a.example/"},
                                     {22, "Search", "cats"},
                                     {23, "web", "http://lower.example/"},
                                     {24, "Web", "http://b.example/"},
                                     {25, "File", "/m/song.mp3"}})
        test::putHistoryRow(historyFile(), s.id, s.type, s.text);
    app::frmBrowser& main = historyWindow(true);
    web::WebPart& web = main.web();
    web.bar.cmbType->setCurrentText("Web");
    web.txtAddress->setText("typed");
    web.cmbAddress->setEditText("left over");

    // PopulateHistory clears the bar's edit text and, with no web tab open, leaves txtAddress as
    // typed.
    web.PopulateHistory("Web");
    EXPECT_EQ(listed(web.cmbAddress), QStringList({"http://a.example/", "http://b.example/"}));
    EXPECT_EQ(web.cmbAddress->currentText(), "");
    EXPECT_EQ(web.txtAddress->text(), "typed") << "no web tab is open";

    web.cmbAddress->setEditText("about:blank");
    web.cmdGo();
    const int tab = web.tabs.currentbrowser;
    // The tab is opened from the address bar as any page is, and the wait allows up to 15 seconds
    // for the engine to load it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.tabs.LocationURL(tab) == "about:blank"; }, 15000));
    web.tabs.imgMusicTab_MouseUp(1); // the tab stays open behind the music tab
    web.txtAddress->setText("typed");
    // With a web tab open, populating in mode Web puts that tab's location into txtAddress.
    web.PopulateHistory("Web");
    EXPECT_EQ(web.txtAddress->text(), "about:blank");

    web.txtAddress->setText("typed");
    web.bar.cmbType->setCurrentText("Search");
    web.PopulateHistory("Search");
    EXPECT_EQ(listed(web.cmbAddress), QStringList({"cats"}));
    EXPECT_EQ(web.txtAddress->text(), "typed") << "only in mode Web";
}

TEST_F(History, Last20ListsTheNewestSongsNewestFirst)
{
    const QString mediaFile = folder.file("dbMedia.mdb");
    // Artists and titles are padded with spaces to show which lists trim them: lstTracks shows
    // them trimmed, lstMusicTest keeps the raw artist.
    for (int i = 1; i <= 25; ++i)
        addSong(mediaFile, i, QString("/m/%1.mp3").arg(i), QString(" Artist %1 ").arg(i), QString("Title %1 ").arg(i));
    addSong(mediaFile, 30, "/m/3.mp3", "Copy", "Of three"); // the first row with the path wins
    // History saving is off, yet the Music entries below are still written, as the first test's "a
    // song, history off" case also shows.
    app::frmBrowser& main = historyWindow(false);
    web::History& history = main.web().history;
    QList<int> played;
    for (int i = 1; i <= 22; ++i)
        played << i;
    // This gives 26 Music rows: 1 to 22, the gone file, 3, 5, 3, with the repeated 3 written once;
    // the newest 20 are 3, 5, 3, the gone file and 22 down to 7.
    played << 0 << 3 << 3 << 5 << 3; // 0: a file that has left the library; 3 twice in a row counts once
    for (int song : played)
        history.AddSiteToHistory(song ? QString("/m/%1.mp3").arg(song) : QString("/m/gone.mp3"), "Music");

    main.web().PopulateHistory("Music");
    // Newest first: 3, 5, 3, the missing file (counted, not shown), 22 down to 7.
    QStringList tracks{"Artist 3 - Title 3", "Artist 5 - Title 5", "Artist 3 - Title 3"};
    QStringList ids{"3", "5", "3"};
    QStringList artists{" Artist 3 ", " Artist 5 ", " Artist 3 "};
    for (int i = 22; i >= 7; --i) {
        tracks << QString("Artist %1 - Title %1").arg(i);
        ids << QString::number(i);
        artists << QString(" Artist %1 ").arg(i);
    }
    library::LibraryPart& library = main.library();
    EXPECT_EQ(library::listItems(library.lists.lstTracks), tracks);
    // lstMaybe holds the SongID of each listed track, in the same order as lstTracks.
    EXPECT_EQ(library.lstMaybe.items, ids);
    EXPECT_EQ(library.lstMusicTest, artists);
    // The artists list starts with its "[All Artists]" entry, padded with two spaces.
    EXPECT_EQ(library::listItems(library.lists.lstArtists).value(0), "  [All Artists]");
}

TEST_F(History, DeletingKeepsTheSettingsRows)
{
    // Ten Web rows on top of the 20 settings rows give 30 rows in all.
    for (qint64 id = 21; id <= 30; ++id)
        test::putHistoryRow(historyFile(), id, "Web", QString("http://%1.example/").arg(id));
    // Row 3 is given a distinct value, and the snapshot taken next is used to prove the delete
    // leaves rows 1 to 20 exactly as they were.
    test::setSettingsRow(historyFile(), 3, QString("45"));
    const auto settings = test::historyRows(historyFile());
    app::frmBrowser& main = historyWindow(true);
    web::WebPart& web = main.web();
    web.PopulateHistory("Web");
    ASSERT_EQ(web.cmbAddress->count(), 10);
    QAction* entry = main.menuTree().action("mnuHistory");
    ASSERT_TRUE(entry->isEnabled());

    // A No answer leaves all 30 rows and the 10 address bar entries in place.
    dialogs.answers.enqueue(platform::Msg::No);
    entry->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to delete all of your history?");
    EXPECT_EQ(dialogs.shown[0].title, "Delete History");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
    EXPECT_EQ(test::historyRows(historyFile()).size(), 30);
    EXPECT_EQ(web.cmbAddress->count(), 10);

    dialogs.answers.enqueue(platform::Msg::Yes);
    Forms::Info().cmdDeleteHistory->click(); // the preferences' button asks the same
    EXPECT_EQ(dialogs.shown.size(), 2);
    auto rows = test::historyRows(historyFile());
    // Only the settings rows 1 to 20 are left, and the address bar is emptied with them.
    EXPECT_EQ(rows.size(), 20);
    for (qint64 id = 1; id <= 20; ++id)
        EXPECT_EQ(rows[id], settings[id]) << id;
    EXPECT_EQ(web.cmbAddress->count(), 0);

    web.history.AddSiteToHistory("http://21.example/", "Web");
    EXPECT_EQ(test::historyRows(historyFile()).value(21).text, "http://21.example/")
        << "numbered from 21 again, and no longer a repeat";
}

// The repeat test keeps the texts in memory: rows written by another
// program, or by the settings through the same file, are seen all the same.
TEST_F(History, TheRepeatTestSeesRowsWrittenElsewhere)
{
    app::frmBrowser& main = historyWindow(true);
    web::History& history = main.web().history;
    // A Search is recorded only with a non-blank address bar, so the bar is filled first.
    main.web().cmbAddress->setEditText("words");
    const auto count = [&] { return test::historyRows(historyFile()).size(); };

    history.AddSiteToHistory("cats", "Search");
    // The 20 settings rows plus "cats" make 21.
    ASSERT_EQ(count(), 21);
    test::putHistoryRow(historyFile(), 22, "Search", "DOGS"); // another program
    // "DOGS", written behind the program's back at 22, makes "dogs" a repeat, so nothing is added.
    history.AddSiteToHistory("dogs", "Search");
    EXPECT_EQ(count(), 22);
    app::SettingsRows(historyFile()).write({{3, "Birds"}}); // this program, through the settings
    // The settings row now reading "Birds" makes "birds" a repeat as well, so the count stays 22.
    history.AddSiteToHistory("birds", "Search");
    EXPECT_EQ(count(), 22);
    test::removeHistoryRow(historyFile(), 21); // "cats" gone
    history.AddSiteToHistory("Cats", "Search");
    // With "cats" removed, "Cats" is new again and takes key 23, one past the last row 22.
    EXPECT_EQ(test::historyRows(historyFile()).value(23).text, "Cats");
}

} // namespace
