/*
 * Drives the main browser window through log-in, loading, exit and log-out with gtest, using a
 * temporary program folder, scripted message boxes and an in-memory secret store that the fixture
 * holds. Each scenario starts the program at the log-in form, creates and logs in a user, then
 * ticks the load timer and the splash by hand rather than waiting on real timers, so a test can
 * choose which of the two finishes first. Message-box answers are queued in the fake dialogs
 * before the action that asks, and the recorded prompts are checked afterwards. TearDown unloads
 * every form and clears the command line, so each test starts with nothing loaded. The last two
 * tests run LoadTimer alone, with callbacks that count its reloads, finishes and failures.
 */
#include "app/login/frmLogin.h"
#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/startup/Startup.h"
#include "app/startup/frmActivate.h"
#include "app/window/LoadTimer.h"
#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "data/DataError.h"
#include "platform/instance/InstanceLock.h"
#include "skin/SkinImage.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/RecordingMciEngine.h"
#include "support/TempProgramFolder.h"
#include "support/TestProgram.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;
using platform::Msg::No;
using platform::Msg::Yes;

namespace {

// Exact prompt texts that the exit and log-out paths show while a web tab is open; tests compare
// the recorded prompt with these.
const QString kExitQuestion = "You currently have web tabs open, are you sure you want to exit?";
const QString kLogOutQuestion = "You currently have web tabs open, are you sure you want to log out?";

// Members are built in declaration order and destroyed in reverse, so the program folder outlives
// the fake dialogs and the secret store.
class MainWindowTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;

    // TearDown runs before the members are destroyed, so forms a test left loaded are gone before
    // the folder and fakes go; resetting the command line keeps a test that set one from passing
    // it to the next.
    void TearDown() override
    {
        Forms::unloadAll();
        app::App::setCommand({});
    }

    // Starts the program, creates "Ann" and logs her in: the main window is
    // loaded hidden behind the splash.
    app::frmBrowser& logInAnn()
    {
        app::frmLogin& login = test::startAtLogin();
        test::createUser(login, "Ann", "pa");
        test::logIn(login, "Ann", "pa");
        EXPECT_TRUE(Forms::isBrowserLoaded());
        return Forms::Browser();
    }

    // ... and runs the loading until the main window is shown. The empty
    // library's offer to add media has been answered.
    app::frmBrowser& showMainWindow()
    {
        app::frmBrowser& main = logInAnn();
        // The load pass runs first, then the splash ticks until it hides and shows the window.
        test::runLoadTimer(main);
        test::runSplash(Forms::Activate());
        EXPECT_TRUE(main.isVisible());
        QApplication::processEvents(); // the window becomes the active one
        // The only prompt by now is the empty library's Add Media offer; dropping it lets callers
        // count just the dialogs their own action shows.
        dialogs.shown.clear();
        return main;
    }

    // Typing about:blank into the address box and pressing Go opens a web tab, which the exit and
    // log-out checks treat as an open tab.
    static void openWebTab(app::frmBrowser& main)
    {
        main.web().cmbAddress->setEditText(QStringLiteral("about:blank"));
        main.web().cmdGo();
    }

    // The main window on the screen, with a web tab open or not, and the
    // answers the next message boxes get.
    app::frmBrowser& showMainWindow(bool tabOpen, const QList<int>& answers)
    {
        app::frmBrowser& main = showMainWindow();
        if (tabOpen)
            openWebTab(main);
        // Queued only after showMainWindow has dealt with the Add Media offer, so each answer goes
        // to the question the caller triggers next, in order.
        dialogs.answers = QQueue<int>(answers);
        return main;
    }
};

TEST_F(MainWindowTest, LogInShowsTheSplashOverTheHiddenWindowAndThenTheWindow)
{
    // The whole log-in runs once with "True" and once with "False" in settings row 14 of a fresh
    // history database. Before loading, only whether Log Out is enabled differs; after the splash
    // it is enabled either way.
    for (const char* record14 : {"True", "False"}) {
        SCOPED_TRACE(record14);
        // Each pass gets its own program folder; the database-name checks below show the window
        // binds to this folder's files.
        test::TempProgramFolder own;
        test::setSettingsRow(own.file("dbHistory.mdb"), 14, QString(record14));
        dialogs.shown.clear();
        app::frmBrowser& main = logInAnn();
        app::frmActivate& splash = Forms::Activate();
        EXPECT_EQ(main.windowTitle(), "Corvane - Music Player");
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(Forms::Login().isVisible());
        EXPECT_TRUE(splash.isVisible());
        EXPECT_TRUE(splash.Timer1.isActive());
        EXPECT_TRUE(main.tmrLoad().isActive());
        EXPECT_EQ(main.menus().mnuLogout->isEnabled(), QString(record14) == "True");
        EXPECT_TRUE(main.menus().mnuExit->isEnabled());
        EXPECT_TRUE(main.ListMaybeChanged);
        EXPECT_FALSE(main.StartedWithCommand);
        EXPECT_EQ(main.datSong.DatabaseName(), own.file("dbMedia.mdb"));
        EXPECT_EQ(main.datHistory.DatabaseName(), own.file("dbHistory.mdb"));
        // Each data control is bound to its file, but none has opened a record set yet.
        for (const data::DataControl* dat : {&main.datSong, &main.datPlayList, &main.datFav, &main.datHistory})
            EXPECT_FALSE(dat->isOpen()) << "bound, but no whole table is read into a record set";
        EXPECT_FALSE(Forms::Login().datHistory.isOpen()) << "the log-in reads record 14 alone";

        // One pass of the load timer: it stops, and the window stays hidden and disabled behind
        // the splash, whose status shows the pass's last caption.
        test::runLoadTimer(main);
        EXPECT_FALSE(main.tmrLoad().isActive()) << "one pass, then the timer stops";
        EXPECT_FALSE(main.isEnabled()) << "disabled behind the splash";
        EXPECT_FALSE(main.isVisible());
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(splash.status(), "Media GUI") << "the settings load's last step; no initial page: no \"Initial pages\"";

        test::runSplash(splash);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_FALSE(splash.isVisible());
        EXPECT_TRUE(main.menus().mnuLogout->isEnabled());
        EXPECT_TRUE(main.menus().mnuExit->isEnabled());
        EXPECT_GE(main.width(), 9225 / 15);
        EXPECT_GE(main.height(), 7590 / 15);
        // The music tab comes forward, and the library is empty.
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, "Add Media");
        EXPECT_EQ(dialogs.shown[0].prompt,
                  "You currently have no media files in your library, would you like to add media now?");
        // Unloading inside the loop makes the second pass log in from scratch.
        Forms::unloadAll();
    }
}

// Whether the splash's bar or the first load pass finishes first, the
// window ends shown and enabled, the splash hidden.
TEST_F(MainWindowTest, TheWindowEndsShownWhicheverOfTheBarAndTheFirstPassFinishesFirst)
{
    // barAtLogIn presets the splash's progress bar before either side runs; barFirst chooses
    // whether the splash or the load pass is driven to its end first.
    struct Case {
        const char* what;
        int barAtLogIn;
        bool barFirst;
    } cases[] = {
        {"the pass, then the bar", 10, false},
        {"the bar, then the pass", 10, true},
        {"the pass's captions fill the bar", 80, false},
        {"a full bar, then the pass", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        app::frmBrowser& main = logInAnn();
        app::frmActivate& splash = Forms::Activate();
        // At 100 the bar is already full, so the splash can finish before any load pass has run.
        splash.pbLoad->setValue(c.barAtLogIn);
        if (c.barFirst) {
            test::runSplash(splash);
            test::runLoadTimer(main);
        } else {
            test::runLoadTimer(main);
            test::runSplash(splash);
        }
        EXPECT_FALSE(main.tmrLoad().isActive());
        EXPECT_FALSE(splash.Timer1.isActive());
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_FALSE(splash.isVisible());
        Forms::unloadAll();
    }
}

TEST_F(MainWindowTest, LaterLoadPassesNeitherShowTheSplashNorStopForGood)
{
    app::frmBrowser& main = showMainWindow();
    main.tmrLoad().start(); // as the library does after a change
    // A pass started after the window is shown stops the timer again and leaves the window enabled
    // and the splash hidden.
    test::runLoadTimer(main);
    EXPECT_FALSE(main.tmrLoad().isActive());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(Forms::Activate().isVisible());
}

TEST_F(MainWindowTest, ExitAsksOnlyWhileAWebTabIsOpen)
{
    struct Case {
        const char* what;
        bool tabOpen;
        // ends is whether the program should be over after the action; with No to the question it
        // must keep running.
        bool closeBox; // the window's close box instead of "Exit"
        QList<int> answers;
        bool ends;
    } cases[] = {
        {"no tab", false, false, {}, true},
        {"a tab, Yes", true, false, {Yes}, true},
        {"a tab, No", true, false, {No}, false},
        {"close box, a tab, No", true, true, {No}, false},
        {"close box, no tab", false, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        app::frmBrowser& main = showMainWindow(c.tabOpen, c.answers);
        // close() goes through the window's close event and mnuExit_Click through the menu; both
        // must ask the same question and end the same way.
        if (c.closeBox)
            main.close();
        else
            main.mnuExit_Click();
        if (c.tabOpen) {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].prompt, kExitQuestion);
            EXPECT_EQ(dialogs.shown[0].title, "Exit Corvane");
            EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        }
        // programEnded, mainclose and the window's visibility all follow c.ends, and an exit never
        // sets LoggingOut.
        EXPECT_EQ(Forms::programEnded(), c.ends);
        EXPECT_EQ(main.mainclose, c.ends);
        EXPECT_EQ(main.isVisible(), !c.ends);
        EXPECT_FALSE(main.LoggingOut);
        // No event loop ran here, so none was left: one started later (the
        // secret store's, a message box's) still runs.
        QEventLoop later;
        bool ran = false;
        // The zero-delay timer is parented to the new loop and quits it; ran stays false unless
        // that nested loop really processes the timer.
        QTimer::singleShot(0, &later, [&] {
            ran = true;
            later.quit();
        });
        later.exec();
        EXPECT_TRUE(ran);
        Forms::unloadAll();
    }
}

// An error on the way out (closing the devices, saving the settings) ends
// neither the program abnormally nor keeps it running: the user asked to
// leave.
TEST_F(MainWindowTest, AnErrorOnTheWayOutStillEndsTheProgram)
{
    struct Case {
        const char* what;
        // Counted from 1 among the "Close All" commands the engine receives; the hook throws
        // DataError on that one.
        int failingCloseAll; // the close sequence closes the devices, then the save's close-down does
        bool closeLoginForm; // closing the log-in form over the window runs the same sequence
    } cases[] = {
        {"in the close sequence", 1, false},
        {"in the settings save", 2, false},
        {"from the log-in form", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        test::RecordingMciEngine engine;
        int closeAlls = 0;
        // beforeAnswer runs ahead of each command the recording engine answers, so the throw lands
        // in the middle of the program's close-down.
        engine.beforeAnswer = [&](const QByteArray& command) {
            if (command == "Close All" && ++closeAlls == c.failingCloseAll)
                throw data::DataError("disk I/O error");
        };
        app::frmBrowser& main = showMainWindow();
        if (c.closeLoginForm)
            Forms::Login().close();
        else
            main.close();
        // The counter ends at the failing call's number: with 1, no second Close All is sent after
        // the throw; with 2, both are.
        EXPECT_EQ(closeAlls, c.failingCloseAll);
        EXPECT_TRUE(Forms::programEnded());
        EXPECT_TRUE(main.mainclose);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(Forms::Activate().isVisible());
        Forms::unloadAll();
    }
}

TEST_F(MainWindowTest, LogOutAndLogInAgain)
{
    struct Case {
        const char* what;
        bool tabOpen;
        QList<int> answers;
        bool logsOut;
    } cases[] = {
        {"no tab", false, {}, true},
        {"a tab, Yes", true, {Yes}, true},
        {"a tab, No", true, {No}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        app::frmBrowser& main = showMainWindow(c.tabOpen, c.answers);
        // LoggingOut is set as soon as the menu is used, even when No keeps the window open.
        main.mnuLogout_Click();
        EXPECT_TRUE(main.LoggingOut);
        EXPECT_FALSE(Forms::programEnded()) << "logging out saves without ending";
        if (c.tabOpen) {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].prompt, kLogOutQuestion);
            EXPECT_EQ(dialogs.shown[0].title, "Log Out Corvane");
        }
        EXPECT_EQ(main.isVisible(), !c.logsOut);
        EXPECT_EQ(Forms::Login().isVisible(), c.logsOut);
        EXPECT_FALSE(Forms::Activate().isVisible());
        // The password box is emptied only when the log-out goes through; with No the log-in form
        // stays hidden and keeps its text.
        EXPECT_EQ(Forms::Login().txtPassword->text().isEmpty(), c.logsOut)
            << "nobody logs in again as the last user without the password";
        if (!c.logsOut) {
            Forms::unloadAll();
            continue;
        }
        // The next log-in is a new one: the splash is full, so its first
        // tick shows the window, whose activation loads Ann's settings.
        test::logIn(Forms::Login(), "Ann", "pa");
        EXPECT_TRUE(Forms::Login().NewLogin);
        // The timer's handler is called once by hand; because the splash is full, that single tick
        // stops the timer and shows the window.
        Forms::Activate().Timer1_Timer();
        EXPECT_FALSE(Forms::Activate().Timer1.isActive());
        EXPECT_TRUE(main.isVisible());
        // Activation is triggered by hand here; it loads the user's settings and clears NewLogin.
        main.Form_Activate();
        EXPECT_FALSE(Forms::Login().NewLogin);
        EXPECT_FALSE(main.mainclose);
        // A web tab in front at the log-out saved "False" for the music tab;
        // with every tab closed the window shows the music tab, not nothing.
        EXPECT_TRUE(main.web().tabs.MusicTabActive);
        EXPECT_FALSE(main.web().strip.imgMusicTab->isHidden());
        EXPECT_EQ(main.windowTitle(), "Corvane - Music Player");
        Forms::unloadAll();
    }
}

// The log-in form is loaded afresh after its unload; the log-in made there
// still counts as a new one.
TEST_F(MainWindowTest, TheFirstLogInIsTheFirstOfTheWholeRun)
{
    app::frmBrowser& main = showMainWindow();
    EXPECT_FALSE(Forms::Login().NewLogin);
    openWebTab(main);
    // The first answer goes to the tab question asked when the log-in form closes, the second to
    // the log-out question.
    dialogs.answers = QQueue<int>({No, Yes});
    Forms::Login().close(); // asks about the tabs; No keeps the main window
    // The log-in form is unloaded even though No keeps the main window on the screen.
    EXPECT_FALSE(Forms::isLoginLoaded());
    EXPECT_TRUE(main.isVisible());
    main.mnuLogout_Click(); // Yes
    // Logging out loads a new log-in form, which is shown at once.
    ASSERT_TRUE(Forms::isLoginLoaded());
    app::frmLogin& fresh = Forms::Login();
    EXPECT_TRUE(fresh.isVisible());
    // The new form's timer runs before the log-in, as it would for a form that had just appeared.
    test::runLoginTimer(fresh);
    test::logIn(fresh, "Ann", "pa");
    EXPECT_TRUE(fresh.NewLogin);
    // One prompt from closing the log-in form and one from the log-out; the log-in itself asks
    // nothing.
    EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(MainWindowTest, EachMissingDatabaseFileIsReportedAndTheLoadGoesOn)
{
    struct Case {
        const char* file;
        // Returns the data controls expected to have an empty database name when this file is
        // missing.
        QList<data::DataControl*> (*unbound)(app::frmBrowser&);
    } cases[] = {
        {"dbMedia.mdb", [](app::frmBrowser& w) { return QList<data::DataControl*>{&w.datSong, &w.datPlayList}; }},
        {"dbFavs.mdb", [](app::frmBrowser& w) { return QList<data::DataControl*>{&w.datFav}; }},
        {"dbHistory.mdb", [](app::frmBrowser& w) { return QList<data::DataControl*>{&w.datHistory}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempProgramFolder own;
        own.remove(c.file);
        dialogs.shown.clear();
        // Loading the window alone runs the file checks; no log-in is needed.
        app::frmBrowser& main = Forms::Browser(); // as a log-in loads it
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, "File missing");
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
        // The prompt names the missing file and the maker's home page, on two lines.
        EXPECT_EQ(dialogs.shown[0].prompt, QString("File missing - ") + c.file +
                                               "\nPlease re-install or download the file from '" +
                                               core::makerHomePage() + "'");
        const auto unbound = c.unbound(main);
        for (data::DataControl* dat : {&main.datSong, &main.datPlayList, &main.datFav, &main.datHistory})
            EXPECT_EQ(dat->DatabaseName().isEmpty(), unbound.contains(dat));
        // The load timer is still started, so loading goes on despite the missing file.
        EXPECT_TRUE(main.tmrLoad().isActive());
        Forms::unloadAll();
    }
}

TEST_F(MainWindowTest, AStartWithACommandLineAsksForTheBackgroundPage)
{
    for (const QString& command : {QString(), QString("http://www.example.com/")}) {
        SCOPED_TRACE(command.toStdString());
        // An empty command gives an empty argument list, not a list holding one empty string.
        app::App::setCommand(command.isEmpty() ? QStringList() : QStringList{command});
        app::frmBrowser& main = Forms::Browser();
        EXPECT_EQ(main.StartedWithCommand, !command.isEmpty());
        // A page exists under the background view only once something has been requested there;
        // with none, both sides compare as an empty QUrl.
        const auto* background = main.web().BrowserBG->findChild<QWebEnginePage*>(); // none: nothing asked
        EXPECT_EQ(background ? background->requestedUrl() : QUrl(),
                  command.isEmpty() ? QUrl() : core::makerBackgroundPage());
        Forms::unloadAll();
    }
}

TEST_F(MainWindowTest, FullScreenMaximises)
{
    app::frmBrowser& main = showMainWindow();
    // Normal, minimised and maximised starts all end maximised and visible.
    for (auto start : {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized}) {
        main.setWindowState(start);
        main.mnuFullScreen_Click();
        EXPECT_EQ(main.windowState(), Qt::WindowMaximized) << start;
        EXPECT_TRUE(main.isVisible());
    }
}

TEST_F(MainWindowTest, ASecondStartWithNoMailboxEndsAtOnceAndSaysSo)
{
    QTemporaryDir runtime;
    // XDG_RUNTIME_DIR points at a fresh temporary directory while this test runs.
    test::ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Holding this lock stands for a copy of the program that is already running.
    platform::InstanceLock first;
    ASSERT_TRUE(first.tryLock());

    platform::InstanceLock second;
    // Standard error is captured around startProgram so its message can be searched.
    testing::internal::CaptureStderr();
    const app::Start started = app::startProgram(QList<QByteArray>{"corvane", "http://www.example.com/"}, second);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, app::Start::NotHandedOver) << "the first copy has no window: no mailbox";
    EXPECT_NE(said.find("the command line was not handed over"), std::string::npos) << said;
    EXPECT_FALSE(Forms::isBrowserLoaded());
    ASSERT_TRUE(Forms::isLoginLoaded());
    EXPECT_FALSE(Forms::Login().isVisible());
    EXPECT_FALSE(Forms::Login().tmrLoad.isActive()) << "no users are loaded";
    EXPECT_FALSE(Forms::Activate().isVisible());
    // The first lock is still held after the second start gives up, so trying it again succeeds.
    EXPECT_TRUE(first.tryLock()) << "the first copy keeps its lock";
}

TEST(LoadTimer, APassThatKeepsFailingIsRetriedAFewTimesThenLoadingGoesOn)
{
    struct Case {
        // reloads is failures plus one, capped at kRetries plus one; finishes is always 1; faileds
        // equals the reloads that threw, capped at kRetries. With one failure the first reload
        // throws, faileds becomes 1, the second reload succeeds, and finish runs once.
        int failures; // of the reload, in a row
        int reloads, finishes, faileds;
    } cases[] = {
        {0, 1, 1, 0},
        {1, 2, 1, 1},
        {app::LoadTimer::kRetries, app::LoadTimer::kRetries + 1, 1, app::LoadTimer::kRetries},
        {1000, app::LoadTimer::kRetries + 1, 1, app::LoadTimer::kRetries},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failures);
        int reloads = 0, finishes = 0, faileds = 0;
        // The three callbacks are the reload, the finish after it, and the report of a failed
        // reload.
        app::LoadTimer timer({[&] {
                                  if (++reloads <= c.failures)
                                      throw data::DataError("Could not find file 'dbMedia.mdb'.");
                              },
                              [&] { ++finishes; }, [&] { ++faileds; }});
        timer.tmrLoad.start();
        int ticks = 0;
        // The cap of 1000 ticks ends the loop even if the timer never stops.
        while (timer.tmrLoad.isActive() && ticks < 1000) {
            timer.tmrLoad_Timer();
            ++ticks;
        }
        EXPECT_FALSE(timer.tmrLoad.isActive());
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(finishes, c.finishes);
        EXPECT_EQ(faileds, c.faileds);
        // Each pass takes five ticks, so two reloads take 10 ticks.
        EXPECT_EQ(ticks, 5 * c.reloads) << "a pass every five ticks";
        EXPECT_EQ(timer.LoadTicks, 0);
    }
}

TEST(LoadTimer, ATickDuringAPassIsNoTick)
{
    // The reload lets pending events run; a tick of the timer among them
    // neither starts a second pass inside the first nor counts.
    int reloads = 0, finishes = 0;
    // Set after construction, since the reload callback needs the timer it belongs to.
    app::LoadTimer* running = nullptr;
    app::LoadTimer timer({[&] {
                              ++reloads;
                              // Ten nested ticks during the reload stand for timer events that the
                              // reload lets run.
                              for (int i = 0; i < 10; ++i)
                                  running->tmrLoad_Timer();
                          },
                          [&] { ++finishes; }, [] {}});
    running = &timer;
    // The day-long interval keeps the timer active without it ever firing during the test.
    timer.tmrLoad.start(24 * 3600 * 1000); // never fires here: the test ticks
    // Five ticks make one pass; if the nested ticks counted or started passes, reloads or finishes
    // would exceed 1.
    for (int tick = 0; tick < 5; ++tick)
        timer.tmrLoad_Timer();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.tmrLoad.isActive());
    EXPECT_EQ(timer.LoadTicks, 0);
}

} // namespace
