// The preferences dialog: its pages, the boxes' click rules, Apply on real
// database files, and Apply taking effect at the next log-in.
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/ShellMenus.h"
#include "app/window/frmBrowser.h"
#include "skin/Twips.h"
#include "data/Database.h"
#include "support/MediaTree.h"
#include "support/SettingsFixture.h"
#include "web/WebPart.h"

#include <QAction>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

using namespace corvane;
using app::Forms;

namespace {

// Exact prompt of a successful Apply, compared character for character.
const QString kSaved =
    "Your settings have been saved.\nMost changes will only take affect when you restart this application.";

class Preferences : public test::SettingsFixture {
protected:
    // The boxes come in the order of history rows 9 to 19, as the truth table shows. For example,
    // chkGoogle is ninth and writes row 17, and chkFile is tenth and writes row 18.
    static QList<QCheckBox*> allBoxes(app::frmInfo& info)
    {
        return {info.chkSettings, info.chkHomePages, info.chkMSN,     info.chkCustom,  info.chkSaveMSN,
                info.chkMultiLogin, info.chkAutoLogin, info.chkHistory, info.chkGoogle, info.chkFile,
                info.chkSubFolders};
    }

    QStringList rows9To19() const
    {
        // Reads the history file itself, not the dialog, so the checks see what Apply really
        // wrote.
        const auto rows = test::historyRows(historyFile());
        QStringList texts;
        for (int id = 9; id <= 19; ++id)
            texts << rows.value(id).text;
        return texts;
    }
};

TEST_F(Preferences, ThePagesShareOnePlaceAndShowOneAtATime)
{
    app::frmInfo& info = Forms::Info();
    EXPECT_EQ(info.windowTitle(), "Corvane - Preferences");
    EXPECT_EQ(info.cmdOptions->text(), "Options");
    EXPECT_EQ(info.cmdHistory->text(), "History");
    EXPECT_EQ(info.cmdBackingUp->text(), "Back Up");
    // Collects the names of the pages that are not hidden; exactly one is expected at each step.
    const auto shown = [&] {
        QStringList pages;
        for (QFrame* page : {info.fraOptions, info.fraMisc, info.fraBackUp})
            if (!page->isHidden())
                pages << page->objectName();
        return pages;
    };
    EXPECT_EQ(shown(), QStringList({"fraOptions"})) << "the options in front at first";
    info.cmdHistory->click();
    EXPECT_EQ(shown(), QStringList({"fraMisc"}));
    info.cmdBackingUp->click();
    EXPECT_EQ(shown(), QStringList({"fraBackUp"}));
    info.cmdOptions->click();
    EXPECT_EQ(shown(), QStringList({"fraOptions"}));
    // Measured in twips relative to the dialog. The other two pages must have the very same
    // rectangle, so they overlap in one place.
    const skin::TwipRect place = skin::twipRect(info.fraOptions);
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 480);
    EXPECT_GE(place.width, 5055);
    EXPECT_EQ(place.height, 6975);
    for (QFrame* page : {info.fraMisc, info.fraBackUp})
        EXPECT_EQ(skin::twipRect(page), place);
    // Each caption only has to appear on some push button of the history page.
    for (const char* caption : {"Delete History", "Empty Library", "Reset Play Count", "Add Media"}) {
        bool found = false;
        for (auto* button : info.fraMisc->findChildren<QPushButton*>())
            found = found || button->text() == caption;
        EXPECT_TRUE(found) << caption;
    }
}

TEST_F(Preferences, TheOptionsAsDesigned)
{
    app::frmInfo& info = Forms::Info();
    struct Case {
        QWidget* control;
        const char* caption;
        int left, top;
        bool enabled;
    } cases[] = {
        {info.chkMultiLogin, "Allow multiple logins", 240, 480, true},
        {info.cmdNewUser, "Create New User", 600, 840, false},
        {info.chkAutoLogin, "Use auto-logins (hotmail + myspace)", 600, 1380, false},
        {info.chkHomePages, "Open home pages on startup", 240, 1800, true},
        {info.chkHistory, "Save history", 240, 2280, true},
        {info.chkSettings, "Save settings on log out and close", 240, 2760, true},
        {info.chkGoogle, "Allow quick Google searching on address bar", 240, 3240, true},
        {info.chkFile, "Allow file open on address bar", 240, 3720, true},
        {info.chkMSN, "Show \"What I'm listening to\" on MSN", 240, 4200, true},
        {info.chkCustom, "Allow custom MSN message", 600, 4680, false},
        {info.chkSaveMSN, "Save MSN custom messages", 960, 5160, false},
        {info.chkSubFolders, "Include sub-folders when adding new media.", 240, 5640, true},
        {info.cmdApply, "Apply", 3600, 6480, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.control->parentWidget(), info.fraOptions);
        // A qobject_cast to QAbstractButton covers both the check boxes and the Apply push button.
        const QString caption = qobject_cast<QAbstractButton*>(c.control)->text();
        EXPECT_EQ(caption, c.caption);
        const skin::TwipRect rect = skin::twipRect(c.control);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        // The width in twips must hold the size hint converted from pixels, so the caption fits.
        EXPECT_GE(rect.width, c.control->sizeHint().width() * skin::kTwipsPerPixel) << "the caption is not cut";
        // The control's coordinates are relative to the page, so its right edge is compared with
        // the page's width.
        EXPECT_LE(rect.right(), skin::twipRect(info.fraOptions).width) << "inside its page";
        EXPECT_EQ(c.control->isEnabled(), c.enabled);
        if (auto* box = qobject_cast<QCheckBox*>(c.control)) {
            EXPECT_FALSE(box->isChecked());
        }
    }
}

// Each step: a box ticked or unticked, then which dependants can be used.
TEST_F(Preferences, TheClickRulesAndADisabledBoxKeepsItsTick)
{
    app::frmInfo& info = Forms::Info();
    struct Step {
        QCheckBox* box;
        bool tick;
        bool custom, saveMSN, autoLogin, newUser; // enabled
    } steps[] = {
        {info.chkMSN, true, true, false, false, false},
        {info.chkCustom, true, true, true, false, false},
        {info.chkSaveMSN, true, true, true, false, false},
        {info.chkMSN, false, false, false, false, false},
        {info.chkMSN, true, true, true, false, false},
        {info.chkCustom, false, true, false, false, false},
        {info.chkMultiLogin, true, true, false, true, true},
        {info.chkAutoLogin, true, true, false, true, true},
        {info.chkMultiLogin, false, true, false, false, false},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        s.box->setChecked(s.tick);
        EXPECT_EQ(info.chkCustom->isEnabled(), s.custom);
        EXPECT_EQ(info.chkSaveMSN->isEnabled(), s.saveMSN);
        EXPECT_EQ(info.chkAutoLogin->isEnabled(), s.autoLogin);
        EXPECT_EQ(info.cmdNewUser->isEnabled(), s.newUser);
    }
    // chkSaveMSN was ticked in step 3 and disabled from step 6 on, yet it keeps its tick.
    EXPECT_TRUE(info.chkSaveMSN->isChecked()) << "disabled, still ticked";
    EXPECT_TRUE(info.chkAutoLogin->isChecked());
}

TEST_F(Preferences, ApplyWritesTheElevenRowsByTheTruthTable)
{
    struct Case {
        const char* what;
        QStringList ticked;
        QStringList rows; // 9 to 19
    } cases[] = {
        {"everything", {"chkSettings", "chkHomePages", "chkMSN", "chkCustom", "chkSaveMSN", "chkMultiLogin",
                        "chkAutoLogin", "chkHistory", "chkGoogle", "chkFile", "chkSubFolders"},
         QStringList(11, "True")},
        {"nothing", {}, QStringList(11, "False")},
        {"messenger off, its dependants ticked", {"chkCustom", "chkSaveMSN", "chkHistory"},
         {"False", "False", "False", "False", "False", "False", "False", "True", "False", "False", "False"}},
        {"custom text off, saving ticked", {"chkMSN", "chkSaveMSN"},
         {"False", "False", "True", "False", "False", "False", "False", "False", "False", "False", "False"}},
        {"multiple logins off, auto-login ticked", {"chkAutoLogin", "chkGoogle"},
         {"False", "False", "False", "False", "False", "False", "False", "False", "True", "False", "False"}},
        {"multiple logins and auto-login", {"chkMultiLogin", "chkAutoLogin", "chkFile"},
         {"False", "False", "False", "False", "False", "True", "True", "False", "False", "True", "False"}},
    };
    // An extra row 21 outside Apply's range, so the test can check that Apply leaves it alone.
    test::putHistoryRow(historyFile(), 21, "Search", "True");
    const auto before = test::historyRows(historyFile());
    app::frmInfo& info = Forms::Info();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so exactly one dialog is expected from each Apply.
        dialogs.shown.clear();
        info.show();
        for (QCheckBox* box : allBoxes(info))
            box->setChecked(c.ticked.contains(box->objectName()));
        info.cmdApply->click();
        EXPECT_EQ(rows9To19(), c.rows);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, kSaved);
        EXPECT_EQ(dialogs.shown[0].title, "Settings Saved");
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly | platform::Msg::Information);
        // The same dialog object is reused by the next case, because Apply only hides it.
        EXPECT_FALSE(info.isVisible()) << "Apply closes the dialog";
        ASSERT_TRUE(Forms::isInfoLoaded()) << "closing only hides it";
        for (QCheckBox* box : allBoxes(info))
            EXPECT_EQ(box->isChecked(), c.ticked.contains(box->objectName())) << "the ticks stay";
        const auto after = test::historyRows(historyFile());
        // Rows 1 to 8 and 20 to 21 must match their values from before the first case.
        for (qint64 id : {1, 2, 3, 4, 5, 6, 7, 8, 20, 21})
            EXPECT_EQ(after[id], before[id]) << "row " << id << " is not Apply's";
    }
}

TEST_F(Preferences, ApplySaysWhenItCouldNotSave)
{
    struct Case {
        const char* what;
        const char* sql; // run on the file before Apply
        bool saves;
    } cases[] = {
        {"a row refuses its write",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblHistory WHEN NEW.HistoryID = 15 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
         false},
        {"no history table", "DROP TABLE tblHistory", false},
        {"a row gone missing", "DELETE FROM tblHistory WHERE HistoryID = 12", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on its own fresh program folder and history file.
        test::TempProgramFolder own;
        const QString file = own.file("dbHistory.mdb");
        test::execOnFile(file, c.sql);
        dialogs.shown.clear();
        app::frmInfo& info = Forms::Info();
        for (QCheckBox* box : allBoxes(info))
            box->setChecked(!box->isChecked()); // the shipped rows are mostly "True": all change
        info.cmdApply->click();
        ASSERT_EQ(dialogs.shown.size(), 1);
        if (c.saves) {
            EXPECT_EQ(dialogs.shown[0].title, "Settings Saved");
            EXPECT_EQ(test::historyRows(file).value(12), (test::HistoryRow{"Settings", "True"}));
        } else {
            EXPECT_EQ(dialogs.shown[0].title, "Settings Not Saved");
            EXPECT_EQ(dialogs.shown[0].prompt, "Your settings could not be saved.");
            EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly | platform::Msg::Exclamation);
        }
        if (QString(c.what) == "a row refuses its write") {
            // Row 9 is written before row 15, yet it stays "True", so one refused row leaves the
            // earlier rows unwritten as well.
            EXPECT_EQ(test::historyRows(file).value(9).text, "True") << "nothing written";
        }
        // Drops the dialog, so the next case builds a new one for its new folder.
        Forms::unloadAll();
    }
}

// The history file could not be written when its connection opened (here
// it was opened as the user "nobody"): "Apply" says so. Once the file can
// be written, the next "Apply" saves, without a restart.
TEST_F(Preferences, ApplySavesOnceTheFileCanBeWrittenAgain)
{
    // Switching to the user "nobody" takes root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
    ::chmod(QFile::encodeName(historyFile()).constData(), 0644);
    app::frmInfo& info = Forms::Info();
    info.chkFile->setChecked(false);
    // The connection opened as "nobody" outlives the scope and stays open through the second
    // Apply.
    std::shared_ptr<data::Database> held; // a window keeps the connection, as the log-in form does
    {
        test::FilesAsNobody nobody;
        held = data::Database::open(historyFile());
        info.cmdApply->click();
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Settings Not Saved");
    // Row 18 (chkFile) keeps "True" after the failed Apply.
    EXPECT_EQ(test::historyRows(historyFile()).value(18).text, "True");

    // With the user back and the same connection still held, Apply must now succeed and write
    // "False" to row 18.
    info.cmdApply->click(); // the file can be written now
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].title, "Settings Saved");
    EXPECT_EQ(test::historyRows(historyFile()).value(18).text, "False");
}

TEST_F(Preferences, ClosingOnlyHidesUntilTheProgramEnds)
{
    app::frmInfo& info = Forms::Info();
    info.show();
    info.cmdHistory->click();
    // The history page and a tick are set before closing, so the test can check that both survive
    // the reopen.
    info.chkFile->setChecked(true);
    info.close();
    EXPECT_FALSE(info.isVisible());
    ASSERT_TRUE(Forms::isInfoLoaded());
    info.show();
    EXPECT_FALSE(info.fraMisc->isHidden()) << "the same page";
    EXPECT_TRUE(info.chkFile->isChecked()) << "the same ticks";
    // With unloadme set, close returns true instead of only hiding.
    info.unloadme = true;
    EXPECT_TRUE(info.close()) << "the close-down lets it go";
}

// "Create New User" opens the log-in form's wizard over the dialog; its
// "Cancel" hides the form again.
TEST_F(Preferences, CreateNewUserOpensTheWizard)
{
    app::frmInfo& info = Forms::Info();
    info.show();
    // cmdNewUser is usable only while chkMultiLogin is ticked.
    info.chkMultiLogin->setChecked(true);
    info.cmdNewUser->click();
    app::frmLogin& login = Forms::Login();
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.fraNew->isVisible());
    // Cancel hides the log-in form but leaves the preferences dialog showing.
    login.cmdCancel_Click();
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(info.isVisible());
}

// Apply writes the rows only; the next log-in loads them.
TEST_F(Preferences, ApplyTakesEffectAtTheNextLogIn)
{
    app::frmBrowser& main = test::showMainWindowAsAnn();
    ASSERT_TRUE(main.isVisible());
    ASSERT_TRUE(main.menus().mnuPreferences->isEnabled());
    // "Search" appears because the loaded settings allow quick searching.
    ASSERT_EQ(modes(main), QStringList({"Web", "File", "Search"}));

    main.menus().mnuPreferences->trigger();
    app::frmInfo& info = Forms::Info();
    ASSERT_TRUE(info.isVisible());
    EXPECT_TRUE(info.chkGoogle->isChecked()) << "the load ticked it";
    // click, unlike setChecked, toggles the tick from "True" to unticked.
    info.chkGoogle->click();
    info.cmdApply->click();
    EXPECT_EQ(row(17), "False");
    // Apply writes row 17 only; the settings in memory and the modes keep the old value.
    EXPECT_TRUE(main.settings().prefs.Allow_Search) << "until the next load";
    EXPECT_EQ(modes(main), QStringList({"Web", "File", "Search"}));

    // Logging out and back in, then running the activation timer and Form_Activate by hand,
    // reloads the rows. The reload drops "Search" and unticks the box in the still-loaded dialog.
    main.mnuLogout_Click();
    test::logIn(Forms::Login(), "Ann", "pa");
    Forms::Activate().Timer1_Timer();
    main.Form_Activate();
    EXPECT_FALSE(main.settings().prefs.Allow_Search);
    EXPECT_EQ(modes(main), QStringList({"Web", "File"}));
    EXPECT_FALSE(info.chkGoogle->isChecked());
}

} // namespace
