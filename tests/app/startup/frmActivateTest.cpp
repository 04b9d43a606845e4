#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "platform/desktop/Dialogs.h"
#include "support/FakeDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

class SplashTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    void TearDown() override { Forms::unloadAll(); }
};

TEST_F(SplashTest, AllFilesPresentShowsTheLoginOverTheSplash)
{
    auto& splash = Forms::Activate();
    ASSERT_TRUE(splash.Form_Load());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.lblLoading->text(), "Logging in");
    EXPECT_EQ(splash.pbLoad->value(), 10);
    EXPECT_FALSE(splash.Timer1.isActive());
    ASSERT_TRUE(Forms::isLoginLoaded());
    EXPECT_TRUE(Forms::Login().isVisible());
    EXPECT_EQ(Forms::Login().windowTitle(), "Login");
}

// The log-in form stands on the splash's picture, inside the splash, and
// covers none of its writing, which is shown whole; with a larger font the
// splash grows to keep it so.
TEST_F(SplashTest, TheLoginFormStandsOnThePictureCoveringNoWriting)
{
    const QFont normal = QApplication::font();
    struct RestoreFont {
        QFont font;
        ~RestoreFont() { QApplication::setFont(font); }
    } restore{normal};
    for (int points : {normal.pointSize(), 2 * normal.pointSize()}) {
        SCOPED_TRACE(points);
        QFont font = normal;
        font.setPointSize(points);
        QApplication::setFont(font);
        auto& splash = Forms::Activate();
        ASSERT_TRUE(splash.Form_Load());
        const QRect form = Forms::Login().frameGeometry();
        const QRect picture(splash.geometry().topLeft() + splash.picture()->pos(), splash.picture()->size());
        EXPECT_TRUE(picture.contains(form));
        EXPECT_TRUE(splash.geometry().contains(picture));
        const auto writing = splash.findChildren<QWidget*>();
        EXPECT_EQ(writing.size(), 6) << "the product, \"Now Loading...\", the status, the bar, the maker, the picture";
        for (const QWidget* part : writing) {
            if (part == splash.picture())
                continue;
            const QString what = part->property("text").toString() + part->objectName();
            EXPECT_FALSE(QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).intersects(form)) << what.toStdString();
            EXPECT_GE(part->width(), part->sizeHint().width()) << what.toStdString();
            EXPECT_GE(part->height(), part->sizeHint().height()) << what.toStdString();
            EXPECT_TRUE(splash.rect().contains(part->geometry())) << what.toStdString();
        }
        Forms::unloadAll();
    }
}

TEST_F(SplashTest, AnyMissingFileStopsTheStartWithTheMessage)
{
    for (const char* missing : {"dbFavs.mdb", "dbMedia.mdb", "dbHistory.mdb", "dbLogin.mdb"}) {
        test::TempProgramFolder own;
        own.remove(missing);
        dialogs.shown.clear();
        auto& splash = Forms::Activate();
        EXPECT_FALSE(splash.Form_Load()) << missing;
        ASSERT_EQ(dialogs.shown.size(), 1) << missing;
        const auto& box = dialogs.shown.first();
        EXPECT_EQ(box.title, "Database missing...");
        EXPECT_EQ(box.style, platform::Msg::Critical | platform::Msg::OKOnly);
        EXPECT_TRUE(box.prompt.startsWith("Some of your databases are not in there correct directory, please "
                                          "re-install the application to ensure all databases and components "
                                          "are corerct.\nCorvane can be downloaded from http"));
        EXPECT_FALSE(Forms::isLoginLoaded()) << "no log-in form";
        EXPECT_FALSE(splash.isVisible());
        Forms::unloadAll();
    }
}

TEST_F(SplashTest, ProgressNeverPassesTheMaximum)
{
    struct Case {
        int start;
        int captions;
        int ticksToFull;
        int valueAfterCaptions;
    } cases[] = {
        {95, 1, 5, 95},  // a caption that would pass 100 is dropped
        {90, 1, 1, 100}, // a caption that fills it: the next tick shows the main window
        {10, 0, 90, 10},
        {100, 0, 1, 100}, // a later log-in finds it full
    };
    for (const auto& c : cases) {
        app::frmActivate splash;
        QSignalSpy complete(&splash, &app::frmActivate::loadingComplete);
        splash.pbLoad->setValue(c.start);
        for (int i = 0; i < c.captions; ++i)
            splash.setStatus(QString("Step %1").arg(i));
        EXPECT_EQ(splash.pbLoad->value(), c.valueAfterCaptions) << c.start;
        // Running, as the start leaves it, but the test ticks it by hand: the
        // first tick shows the splash, and showing a splash screen runs the
        // event loop once, so a real interval could add a tick of its own.
        splash.Timer1.start(std::chrono::hours(1));
        int ticks = 0;
        while (splash.Timer1.isActive() && ticks < 200) {
            splash.Timer1_Timer();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksToFull) << c.start;
        EXPECT_EQ(splash.pbLoad->value(), 100);
        EXPECT_EQ(complete.count(), 1);
        EXPECT_FALSE(splash.isVisible()) << "the splash hides when the bar is full";
    }
}

// Tests drive the window timers by hand: a real tick never comes in between,
// however long the events run.
TEST_F(SplashTest, RealTicksNeverReachATestThatDrivesTheTimer)
{
    app::frmActivate splash;
    splash.pbLoad->setValue(10);
    splash.Timer1.start();
    QTest::qWait(350);
    EXPECT_EQ(splash.pbLoad->value(), 10);
    EXPECT_TRUE(splash.Timer1.isActive());
}

// "Previous settings" comes twice in a row at the first load: each counts.
TEST_F(SplashTest, TheSameCaptionAgainCountsToo)
{
    app::frmActivate splash;
    splash.setStatus("Previous settings");
    splash.setStatus("Previous settings");
    EXPECT_EQ(splash.pbLoad->value(), 20);
    splash.setStatus("Library search");
    EXPECT_EQ(splash.pbLoad->value(), 30);
}

} // namespace
