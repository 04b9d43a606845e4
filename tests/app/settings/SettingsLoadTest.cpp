// The settings load on real database files: each record's rule, the rows
// the load writes, the address bar's modes, and one load at a time.
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "player/PlayerPart.h"
#include "support/OtherProgram.h"
#include "support/SettingsFixture.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>

using namespace corvane;
using app::Forms;

namespace {

using Rows = QList<QPair<int, std::optional<QString>>>;

class SettingsLoad : public test::SettingsFixture {
protected:
    // Looks up a menu action by its object name in the window's menu tree; each test reads and
    // ticks menu entries only through this.
    static QAction* entry(app::frmBrowser& main, const char* name)
    {
        return main.menuTree().action(QLatin1String(name));
    }

    // The preferences dialog's boxes as "name" (ticked), "-name" (not
    // ticked), with "(off)" when the box is disabled.
    static QStringList boxes()
    {
        QStringList seen;
        app::frmInfo& info = Forms::Info();
        // The order of these eleven boxes fixes the order of the list every case compares against.
        // An unticked box gets a leading "-" and a disabled box gets a trailing "(off)".
        for (QCheckBox* box : {info.chkMultiLogin, info.chkAutoLogin, info.chkHomePages, info.chkHistory,
                               info.chkSettings, info.chkGoogle, info.chkFile, info.chkMSN, info.chkCustom,
                               info.chkSaveMSN, info.chkSubFolders})
            seen << (box->isChecked() ? QString() : QStringLiteral("-")) + box->objectName() +
                        (box->isEnabled() ? QString() : QStringLiteral("(off)"));
        return seen;
    }

    static QList<bool> flags(app::frmBrowser& main)
    {
        const app::Preferences& p = main.settings().prefs;
        // The order of these ten flags matches the expected lists in the cases. The cases show
        // which record feeds some of them: row 9 feeds Save_Settings, 11 Allow_MSN_Name, 12
        // Allow_MSN_Custom, 16 Save_History, 17 Allow_Search and 18 Allow_Open_File.
        return {p.Save_Settings, p.Open_Home_Pages,  p.Allow_MSN_Name,  p.Allow_MSN_Custom, p.Save_MSN_names,
                p.Auto_Login,    p.Save_History,     p.Allow_Search,    p.Allow_Open_File,  p.Include_Sub_Folders};
    }
};

TEST_F(SettingsLoad, EachRecordByItsRule)
{
    // Captured by reference in row and in the expectation lambdas, and set at the start of each
    // iteration before expect runs, so they always read the current case's file.
    QString file; // the case's history file
    // The rows are read afresh at each call, so row sees what the load itself wrote back, not what
    // the case set up.
    const auto row = [&](qint64 id) { return test::historyRows(file).value(id).text; };
    struct Case {
        const char* what;
        Rows rows;
        std::function<void(app::frmBrowser&)> expect;
        // Runs after the case's rows are written, so it can replace a row's type or add rows and
        // files that setSettingsRow does not make.
        std::function<void(const QString& file)> alsoWrite = {}; // rows as another program writes them
    } cases[] = {
        {"as shipped", {},
         [&](app::frmBrowser& main) {
             EXPECT_FALSE(entry(main, "mnuRepeat")->isChecked());
             EXPECT_FALSE(repeatOn(main));
             EXPECT_FALSE(entry(main, "mnuShuffle")->isChecked());
             EXPECT_EQ(main.web().bar.txtRefresh->text(), "60");
             EXPECT_EQ(tickedSearchModes(main), QStringList({"mnuSearchBroad"}));
             EXPECT_EQ(main.settings().prefs.CleanUpAge, 0);
             EXPECT_EQ(main.settings().prefs.LastPlayListBackUp, 0);
             // This stamp is the one the second case measures its day counts against.
             EXPECT_EQ(row(5), "20240201") << "a stored 0 becomes today's stamp";
             EXPECT_EQ(row(6), "20240201");
             EXPECT_TRUE(main.web().tabs.MusicTabActive);
             EXPECT_TRUE(main.player().ScrollTitle);
             // With no rows set, every flag is on except Allow_MSN_Name, Allow_MSN_Custom and
             // Save_MSN_names.
             EXPECT_EQ(flags(main), QList<bool>({true, true, false, false, false, true, true, true, true, true}));
             // With the messenger box unticked, the custom and save boxes are both disabled.
             EXPECT_EQ(boxes(), QStringList({"chkMultiLogin", "chkAutoLogin", "chkHomePages", "chkHistory",
                                             "chkSettings", "chkGoogle", "chkFile", "-chkMSN", "-chkCustom(off)",
                                             "-chkSaveMSN(off)", "chkSubFolders"}));
             EXPECT_TRUE(Forms::Info().cmdNewUser->isEnabled());
             EXPECT_FALSE(Forms::Info().isVisible()) << "made hidden by the load";
         }},
        {"every other value",
         {{1, "True"}, {2, "True"}, {3, "abc"}, {4, "Title"}, {5, "20240131"}, {6, "20231201"}, {7, "False"},
          {8, "False"}, {9, "False"}, {10, "False"}, {11, "True"}, {12, ""}, {13, "yes"}, {14, "False"},
          {15, "False"}, {16, "False"}, {17, "False"}, {18, "False"}, {19, "False"}},
         [&](app::frmBrowser& main) {
             // Record 1 "True" turns repeat on in three places at once: the menu tick, the
             // player's own state and the hidden no-repeat image.
             EXPECT_TRUE(entry(main, "mnuRepeat")->isChecked());
             EXPECT_TRUE(repeatOn(main));
             EXPECT_TRUE(main.player().controls.noRepeat.plain->isHidden());
             EXPECT_TRUE(entry(main, "mnuShuffle")->isChecked());
             EXPECT_EQ(main.web().bar.txtRefresh->text(), "abc") << "copied unchanged";
             // Record 4 "Title" leaves the title mode as the only ticked search mode, replacing
             // the shipped broad mode.
             EXPECT_EQ(tickedSearchModes(main), QStringList({"mnuSearchTitle"}));
             EXPECT_EQ(main.settings().prefs.CleanUpAge, 1) << "31 January to 1 February is one day";
             // The stamp in row 6 lies 31 days of December plus 31 of January before the stamp
             // written in the first case, which gives 62.
             EXPECT_EQ(main.settings().prefs.LastPlayListBackUp, 62);
             EXPECT_EQ(row(5), "20240131");
             EXPECT_EQ(row(6), "20231201");
             EXPECT_TRUE(main.web().tabs.MusicTabActive) << "record 7 closes the music tab only for a web tab";
             EXPECT_FALSE(main.player().ScrollTitle);
             // The case writes exactly "False" to the rows behind these flags, except rows 11 to
             // 13, which hold "True", an empty text and "yes".
             EXPECT_EQ(flags(main),
                       QList<bool>({false, false, true, true, true, false, false, false, false, false}))
                 << "only \"False\" is off, an empty text too is on";
             EXPECT_EQ(boxes(), QStringList({"-chkMultiLogin", "-chkAutoLogin(off)", "-chkHomePages", "-chkHistory",
                                             "-chkSettings", "-chkGoogle", "-chkFile", "chkMSN", "chkCustom",
                                             "chkSaveMSN", "-chkSubFolders"}));
             // The new-user button is disabled here but enabled in the first case.
             EXPECT_FALSE(Forms::Info().cmdNewUser->isEnabled());
         }},
        {"messenger name off, custom text on",
         {{11, "False"}, {12, "True"}, {13, "True"}},
         [&](app::frmBrowser& main) {
             EXPECT_FALSE(main.settings().prefs.Allow_MSN_Name);
             EXPECT_TRUE(main.settings().prefs.Allow_MSN_Custom);
             // The boxes' rules in the order of the rows: the custom box keeps
             // its tick while disabled, the save box follows the custom box.
             EXPECT_EQ(boxes().mid(7, 3), QStringList({"-chkMSN", "chkCustom(off)", "chkSaveMSN"}));
         }},
        {"rows of another type and dates that name no day",
         {{6, "20241345"}},
         [&](app::frmBrowser& main) {
             // Row 9 holds "False" under the type "Web", and Save_Settings still reads off.
             EXPECT_FALSE(main.settings().prefs.Save_Settings) << "the type is not read";
             EXPECT_FALSE(main.settings().prefs.Save_History);
             EXPECT_EQ(main.settings().prefs.CleanUpAge, 0);
             EXPECT_EQ(main.settings().prefs.LastPlayListBackUp, 0);
             const auto rows = test::historyRows(file);
             // Row 5's unreadable "abc" is replaced by the stamp and its type "Dates" is kept, so
             // CleanUpAge stays 0.
             EXPECT_EQ(rows[5], (test::HistoryRow{"Dates", "20240201"})) << "only the text is written";
             // Month 13 names no day, so row 6 is rewritten with the stamp in the same way and
             // LastPlayListBackUp stays 0.
             EXPECT_EQ(rows[6].text, "20240201");
         },
         [](const QString& file) {
             // Rewrites a row that setSettingsRow has just made, under another type.
             test::putHistoryRow(file, 9, "Web", "False");
             test::putHistoryRow(file, 16, "Music", "False");
             test::putHistoryRow(file, 5, "Dates", "abc");
         }},
        {"a missing row, record 20 missing and a row 21",
         {{9, std::nullopt}, {7, std::nullopt}, {20, std::nullopt}},
         [&](app::frmBrowser& main) {
             // Removing row 9 leaves Save_Settings at the window's start value, which is off.
             EXPECT_FALSE(main.settings().prefs.Save_Settings) << "a missing row keeps the start value";
             EXPECT_FALSE(Forms::Info().chkSettings->isChecked());
             EXPECT_TRUE(main.web().tabs.MusicTabActive) << "record 7 missing, but no web tab would show";
             EXPECT_FALSE(main.web().strip.imgMusicTab->isHidden());
             EXPECT_TRUE(main.settings().prefs.Include_Sub_Folders) << "row 21 is no setting";
             const auto rows = test::historyRows(file);
             EXPECT_EQ(rows[9], (test::HistoryRow{"Settings", "False"})) << "made with the value in effect";
             // Row 7 is recreated as "True" because the music tab is active when the load writes
             // it.
             EXPECT_EQ(rows[7], (test::HistoryRow{"Settings", "True"}));
             EXPECT_EQ(rows[20], (test::HistoryRow{"Settings", "False"}));
             EXPECT_EQ(rows[21], (test::HistoryRow{"Settings", "False"})) << "left as it was";
             // The count is rows 1 to 20 plus row 21; the load adds no further rows.
             EXPECT_EQ(rows.size(), 21);
         },
         // A history entry that would turn Include_Sub_Folders off, were it read.
         [](const QString& file) { test::putHistoryRow(file, 21, "Settings", "False"); }},
        {"record 7 \"False\" and a home page", {{7, "False"}},
         [&](app::frmBrowser& main) {
             // The blank page in the "Home Pages" group opens a web tab, so record 7 "False" can
             // close the music tab here.
             EXPECT_FALSE(main.web().tabs.MusicTabActive) << "the home page's tab shows";
             EXPECT_TRUE(main.web().strip.imgMusicTab->isHidden());
             EXPECT_TRUE(main.anyWebTabOpen());
         },
         [](const QString& file) {
             // The favourites file is written into the same program folder as the case's history
             // file.
             test::execOnFile(QFileInfo(file).dir().filePath("dbFavs.mdb"),
                              "INSERT INTO tblFavs (ID, GroupName, FriendName, URL) "
                              "VALUES (2, 'Home Pages', '  - Blank', 'about:blank')");
         }},
        {"a row numbered 0 before the settings", {{2, "True"}, {9, "False"}},
         [&](app::frmBrowser& main) {
             // A row 0 of type "Web" does not shift the rows that follow it; shuffle still follows
             // row 2.
             EXPECT_TRUE(entry(main, "mnuShuffle")->isChecked()) << "rows 1 to 19 are read by their keys";
             EXPECT_FALSE(main.settings().prefs.Save_Settings);
             EXPECT_TRUE(main.settings().prefs.Include_Sub_Folders);
         },
         [](const QString& file) { test::putHistoryRow(file, 0, "Web", "http://www.example.com/"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder and files of its own, so no row written by one case reaches the
        // next.
        test::TempProgramFolder own;
        file = own.file("dbHistory.mdb");
        for (const auto& [id, text] : c.rows)
            test::setSettingsRow(file, id, text);
        if (c.alsoWrite)
            c.alsoWrite(file);
        c.expect(loadedWindow());
        // The forms are unloaded while own is still in scope; it is destroyed only at the end of
        // the iteration.
        Forms::unloadAll();
    }
}

// A row that goes missing between two loads is made again with the value
// the first load gave.
TEST_F(SettingsLoad, AMissingRowIsMadeWithTheValueInEffect)
{
    setRows({{2, "True"}, {3, "45"}, {10, "False"}});
    app::frmBrowser& main = loadedWindow();
    // The rows are removed after the first load, so the second load can only recreate them from
    // the window's current state.
    for (int id : {2, 3, 10})
        test::removeHistoryRow(historyFile(), id);
    main.settings().LoadSettings();
    EXPECT_TRUE(entry(main, "mnuShuffle")->isChecked());
    const auto rows = test::historyRows(historyFile());
    EXPECT_EQ(rows[2], (test::HistoryRow{"Settings", "True"}));
    // The refresh text "45" loaded the first time is written back unchanged.
    EXPECT_EQ(rows[3], (test::HistoryRow{"Settings", "45"}));
    EXPECT_EQ(rows[10], (test::HistoryRow{"Settings", "False"}));
}

TEST_F(SettingsLoad, RecordOneSwitchesRepeatOnOrOffAltogether)
{
    // ImageOnly makes the player's images disagree with its menu before the load, to show that the
    // load sets all three from record 1 alone.
    enum Start { Off, On, ImageOnly };
    struct Case {
        Start start;
        const char* text;
        bool on;
    } cases[] = {
        {Off, "True", true},   {On, "True", true},    {On, "False", false},
        {On, "xyz", false},    {ImageOnly, "False", false}, {Off, "False", false},
    };
    for (const auto& c : cases) {
        // The enum value prints as its number, 0 to 2.
        SCOPED_TRACE(testing::Message() << c.start << " " << c.text);
        test::TempProgramFolder own;
        test::setSettingsRow(own.file("dbHistory.mdb"), 1, QString(c.text));
        app::frmBrowser& main = window();
        player::PlayerPart& player = main.player();
        // Clicking the menu entry turns repeat on from the off state before the load runs.
        if (c.start == On)
            player.order.switches.mnuRepeat_Click();
        if (c.start == ImageOnly) { // the hover image of "on" is up, the menu says off
            player.controls.repeat.over->show();
            player.controls.noRepeat.plain->hide();
        }
        main.settings().LoadSettings();
        EXPECT_EQ(repeatOn(main), c.on);
        EXPECT_EQ(entry(main, "mnuRepeat")->isChecked(), c.on);
        EXPECT_EQ(player.controls.noRepeat.plain->isHidden(), c.on);
        Forms::unloadAll();
    }
}

TEST_F(SettingsLoad, ASearchModeIsTheOnlyOneTicked)
{
    struct Case {
        const char* before;
        const char* text;
        QStringList after;
    } cases[] = {
        {"mnuSearchTitle", "Broad", {"mnuSearchBroad"}},
        {"mnuSearchArtist", "Filename", {"mnuSearchFilename"}},
        {"mnuSearchTitle", "Wide", {"mnuSearchTitle"}},
        {"mnuSearchBroad", "broad", {"mnuSearchBroad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::TempProgramFolder own;
        test::setSettingsRow(own.file("dbHistory.mdb"), 4, QString(c.text));
        app::frmBrowser& main = window();
        entry(main, c.before)->setChecked(true);
        main.settings().LoadSettings();
        EXPECT_EQ(tickedSearchModes(main), c.after);
        // After a complete load, the activation form's status reads "Media GUI".
        EXPECT_EQ(Forms::Activate().status(), "Media GUI");
        Forms::unloadAll();
    }
}

TEST_F(SettingsLoad, TheModeListOffersWhatThePreferencesAllow)
{
    struct Case {
        const char *name, *custom, *file, *search;
        QStringList modes;
        bool enabled;
        QString chosen;
    } cases[] = {
        {"True", "True", "True", "True", {"Web", "MSN", "File", "Search"}, true, ""},
        {"True", "False", "True", "False", {"Web", "File"}, true, ""},
        {"False", "True", "False", "True", {"Web", "Search"}, true, ""},
        {"False", "False", "False", "False", {"Web"}, false, "Web"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes.join(',').toStdString());
        test::TempProgramFolder own;
        const QString file = own.file("dbHistory.mdb");
        for (const auto& [id, text] : Rows{{11, c.name}, {12, c.custom}, {18, c.file}, {17, c.search}})
            test::setSettingsRow(file, id, text);
        app::frmBrowser& main = window();
        QComboBox* box = main.web().bar.cmbType;
        // Starting disabled shows that the load enables the list again when more than one mode is
        // offered.
        box->setEnabled(false); // as a load with a single mode left it
        QSignalSpy chosen(box, &QComboBox::currentIndexChanged);
        QSignalSpy picked(box, &QComboBox::activated);
        main.settings().LoadSettings();
        EXPECT_EQ(modes(main), c.modes);
        EXPECT_EQ(box->isEnabled(), c.enabled);
        EXPECT_EQ(box->currentText(), c.chosen);
        // Both spies must stay at zero: neither a selection made by Qt while the list is refilled
        // nor one made by the user may fire.
        EXPECT_EQ(chosen.count() + picked.count(), 0) << "no entry Qt selects by itself reaches a handler";
        Forms::unloadAll();
    }
}

// A pause of the load lets other handlers run: a second load started there,
// or an activation after a new log-in, does not run inside the first.
TEST_F(SettingsLoad, OneLoadAtATime)
{
    setRows({{2, "False"}});
    app::frmBrowser& main = window();
    QSignalSpy shuffled(entry(main, "mnuShuffle"), &QAction::toggled);
    // Starts true, so a timer that never fires during the load fails the check below.
    bool newLoginDuringLoad = true;
    Forms::Login().NewLogin = true;
    // A zero-delay timer fires during the first pause that processes events, which is inside the
    // load Form_Activate starts.
    QTimer::singleShot(0, &main, [&] {
        newLoginDuringLoad = Forms::Login().NewLogin;
        test::setSettingsRow(historyFile(), 2, QString("True"));
        main.settings().LoadSettings(); // would tick shuffle
        main.Form_Activate();
        // Row 2 is set back to "False" before any later read, so a load that ran at any point
        // after the nested call would not tick shuffle either.
        test::setSettingsRow(historyFile(), 2, QString("False"));
    });
    main.Form_Activate(); // NewLogin: the load
    EXPECT_FALSE(newLoginDuringLoad) << "cleared before the load";
    EXPECT_FALSE(Forms::Login().NewLogin);
    // Neither the nested load nor the outer one toggled shuffle.
    EXPECT_EQ(shuffled.count(), 0) << "no load ran inside the first";
    EXPECT_EQ(Forms::Activate().status(), "Media GUI");
}

// Another program holds the history file for longer than a connection
// waits: the user is told, the window keeps the values in effect, and what
// was not loaded is not saved over the rows, also once the file is free.
TEST_F(SettingsLoad, SettingsThatCannotBeReadAreSaidAndNotSavedOver)
{
    setRows({{1, "True"}, {2, "True"}, {7, "False"}, {9, "True"}});
    // A snapshot of the rows to compare against after the exit.
    const auto before = test::historyRows(historyFile());
    app::frmBrowser& main = window();
    auto other = std::make_unique<test::OtherProgram>(historyFile());
    // SQLite's exclusive locking mode together with an exclusive transaction keeps every other
    // connection out of the file until other is destroyed.
    other->exec("PRAGMA locking_mode=EXCLUSIVE");
    other->exec("BEGIN EXCLUSIVE");
    // The lock is released while the message shows, so at the exit the file can be written; only
    // the rule against saving settings that were never loaded keeps the rows unchanged.
    dialogs.whileShown = [&] { other.reset(); }; // it lets go while the user reads the message
    main.settings().LoadSettings();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Settings Not Loaded");
    EXPECT_TRUE(dialogs.shown[0].prompt.startsWith("Your settings could not be read from dbHistory.mdb"));
    // Row 7 "False" would have closed the music tab had it been read.
    EXPECT_TRUE(main.web().tabs.MusicTabActive) << "the music tab stays as it was";
    EXPECT_FALSE(main.web().strip.imgMusicTab->isHidden());
    EXPECT_EQ(main.windowTitle(), "Corvane - Music Player");

    // Without this, Save_Settings would be off and the exit would skip the save for that reason
    // alone, proving nothing.
    main.settings().prefs.Save_Settings = true; // as a later change would make it
    main.close();
    EXPECT_TRUE(Forms::programEnded());
    EXPECT_EQ(test::historyRows(historyFile()), before) << "the stored rows survive the exit";
}

// The program ends in one of the load's pauses: the load goes no further.
TEST_F(SettingsLoad, AnExitDuringTheLoadEndsIt)
{
    setRows({{2, "True"}, {9, "False"}});
    app::frmBrowser& main = window();
    // The zero-delay close fires in the load's first event-processing pause.
    QTimer::singleShot(0, &main, [&] { main.close(); });
    main.settings().LoadSettings();
    EXPECT_TRUE(Forms::programEnded());
    // Row 2 "True" would tick shuffle had the load read it.
    EXPECT_FALSE(entry(main, "mnuShuffle")->isChecked()) << "no row read after the end";
    // The status stays at "Previous settings" and never reaches the "Media GUI" shown after
    // complete loads.
    EXPECT_EQ(Forms::Activate().status(), "Previous settings");
}

} // namespace
