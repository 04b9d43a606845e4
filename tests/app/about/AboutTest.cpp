// The about box: what it shows, one box at a time and not modal, the maker's
// pages in new tabs, the system-information program found on PATH, and its
// keys.
#include "app/about/frmAbout.h"
#include "app/startup/Forms.h"
#include "app/window/ShellMenus.h"
#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "support/FakeDialogs.h"
#include "support/HttpFixture.h"
#include "support/LoginSupport.h"
#include "support/RecordingTargets.h"
#include "support/TempProgramFolder.h"
#include "support/TestProgram.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <memory>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;
using app::frmAbout;

namespace {

const QString kUnavailable = "System Information Is Unavailable At This Time";

class About : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    test::HttpFixture server;
    QTemporaryDir tools; // the only folder on PATH once the window is up
    std::unique_ptr<test::ScopedEnv> path;

    void SetUp() override
    {
        core::pointSitesAt(server.base(), server.base());
        dialogs.answers.enqueue(platform::Msg::No); // the empty library's offer to add media
        test::showMainWindowAsAnn();
        dialogs.answers.clear();
        dialogs.shown.clear();
        path = std::make_unique<test::ScopedEnv>("PATH", QFile::encodeName(tools.path()));
    }
    void TearDown() override
    {
        Forms::unloadAll();
        core::pointSitesAt(QString(), QString());
    }

    static app::frmBrowser& main() { return Forms::Browser(); }

    // Help > About.
    static frmAbout& openAbout()
    {
        main().menus().mnuAbout->trigger();
        EXPECT_TRUE(Forms::isAboutLoaded());
        return Forms::About();
    }

    // A system-information program on PATH that leaves `marker` when it runs.
    void addTool(const QString& name, const QString& marker)
    {
        QFile tool(tools.filePath(name));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Lets the event loop delete what is left to it.
    static void deleteLeftovers() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(About, HelpAboutShowsTheBoxNotModalAndOneAtATime)
{
    ASSERT_TRUE(main().menus().mnuAbout->isEnabled());
    frmAbout& about = openAbout();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    EXPECT_TRUE(main().isEnabled()) << "the main window stays usable";
    EXPECT_EQ(about.windowTitle(), "About Corvane");
    EXPECT_EQ(about.lblTitle->text(), "Corvane");
    EXPECT_EQ(about.lblVersion->text(), "Version " + frmAbout::versionText(CORVANE_VERSION));
    EXPECT_FALSE(about.lblDisclaimer->text().isEmpty());
    EXPECT_EQ(about.cmdBKWHome->text(), "BKW Home Page");
    EXPECT_EQ(about.cmdUpdates->text(), "Check For Updates");
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
    EXPECT_EQ(about.cmdOK->text(), "OK");
    for (QWidget* control : std::initializer_list<QWidget*>{about.lblTitle, about.lblVersion, about.lblDisclaimer,
                                                             about.cmdBKWHome, about.cmdUpdates, about.cmdSysInfo,
                                                             about.cmdOK}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(about.rect().contains(QRect(control->mapTo(&about, QPoint(0, 0)), control->size())))
            << "cut off by the box's edge";
        if (control != about.lblDisclaimer) { // it wraps
            EXPECT_GE(control->width(), control->sizeHint().width()) << "narrower than its text";
        }
    }

    EXPECT_EQ(&openAbout(), &about) << "a second About shows the same box";

    about.cmdOK->click();
    EXPECT_FALSE(Forms::isAboutLoaded());
    frmAbout& again = openAbout();
    EXPECT_TRUE(again.isVisible()) << "a new box after OK";
}

// The version reads as plain decimal numbers: major, minor and revision.
TEST_F(About, TheVersionIsThreePlainNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.01.0043", "1.1.43"}, {"0.1.0", "0.1.0"}, {"010.08.09", "10.8.9"}, {"2.5", "2.5.0"}, {"3.2.1.7", "3.2.1"},
    };
    for (const auto& [version, shown] : cases)
        EXPECT_EQ(frmAbout::versionText(version), shown) << version;
    EXPECT_EQ(frmAbout::programVersion(), CORVANE_VERSION) << "the build's own version";
}

// Each press of a page's button opens that page in a new tab; the box stays.
TEST_F(About, ThePagesButtonsOpenANewTabEachTime)
{
    frmAbout& about = openAbout();
    const QString home = server.url("/?referrer=corvane-desktop&origin=Corvane");
    const QString update =
        server.url("/index.php?page=applications&page2=Corvane&page3=update&referrer=corvane-desktop&origin=Corvane");
    const qsizetype before = main().web().Browser.size();
    about.cmdBKWHome->click();
    about.cmdBKWHome->click();
    about.cmdUpdates->click();
    web::WebPart& web = main().web();
    ASSERT_EQ(web.Browser.size(), before + 3);
    EXPECT_EQ(web.page(before)->requestedUrl(), QUrl(home));
    EXPECT_EQ(web.page(before + 1)->requestedUrl(), QUrl(home));
    EXPECT_EQ(web.page(before + 2)->requestedUrl(), QUrl(update));
    EXPECT_TRUE(Forms::isAboutLoaded());
    EXPECT_TRUE(about.isVisible());
}

// "System Info..." starts the first system-information program on PATH,
// without a shell and without waiting; with none there, the message.
TEST_F(About, SystemInfoStartsTheProgramFoundOnPathOrSaysThereIsNone)
{
    frmAbout& about = openAbout();
    about.cmdSysInfo->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, kUnavailable);
    EXPECT_EQ(dialogs.shown[0].title, "Corvane");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);

    dialogs.shown.clear();
    QTemporaryDir marks;
    const QString marker = marks.filePath("started");
    addTool("gnome-system-monitor", marker);
    about.cmdSysInfo->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10'000)) << "the program did not start";
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(about.isVisible()) << "the box stays";
}

// Enter anywhere in the box is "OK" (the button with the focus does not act
// on it) and then goes to the dispatcher; the box goes once and is not used
// after. The media keys act in the box as in the main window.
TEST_F(About, EnterIsOkAndTheMediaKeysReachTheDispatcher)
{
    test::RecordingKeys keys;
    main().setKeyTargets(&keys);
    QTemporaryDir marks;
    addTool("hardinfo2", marks.filePath("started"));

    frmAbout& about = openAbout();
    QTest::keyClick(about.cmdOK, Qt::Key_MediaStop);
    EXPECT_EQ(keys.calls, QStringList{"stop"});
    EXPECT_TRUE(Forms::isAboutLoaded());

    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        frmAbout& box = openAbout();
        QPointer<frmAbout> watched(&box);
        box.cmdSysInfo->setFocus();
        QTest::keyClick(box.cmdSysInfo, enter);
        EXPECT_FALSE(Forms::isAboutLoaded());
        ASSERT_TRUE(watched);
        EXPECT_FALSE(watched->isVisible());
        deleteLeftovers();
        EXPECT_FALSE(watched) << "the box was not deleted";
    }
    EXPECT_FALSE(QFile::exists(marks.filePath("started"))) << "Enter pressed System Info...";
    EXPECT_TRUE(dialogs.shown.isEmpty());
    main().setKeyTargets(nullptr);
}

// Closing the box as a window manager does unloads it as OK does; a box
// still waiting for the event loop to delete it goes with the other windows.
TEST_F(About, ClosingUnloadsAndTheWindowsUnloadTakeALeftBox)
{
    QPointer<frmAbout> closed(&openAbout());
    closed->close();
    EXPECT_FALSE(Forms::isAboutLoaded());
    deleteLeftovers();
    EXPECT_FALSE(closed);

    QPointer<frmAbout> left(&openAbout());
    left->cmdOK->click();
    ASSERT_TRUE(left);
    Forms::unloadAll();
    EXPECT_FALSE(left);
    deleteLeftovers(); // nothing is deleted twice
}

} // namespace
