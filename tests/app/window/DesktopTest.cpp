// The window's side of the desktop: the song playing told to the desktop
// from every place that starts or ends it, and the program made the user's
// program for MP3 files by the load.
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "platform/desktop/Mpris.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/RecordingNowPlayingSink.h"
#include "support/TempProgramFolder.h"
#include "support/TestMedia.h"
#include "web/AddressBar.h"
#include "web/WebPart.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDBusConnection>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

class Desktop : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    test::TestMedia media;

    void TearDown() override { Forms::unloadAll(); }

    // Ann's main window on the screen; the empty library's offer to add
    // media is declined.
    app::frmBrowser& showMainWindow()
    {
        dialogs.answers.enqueue(platform::Msg::No);
        app::frmBrowser& main = test::showMainWindowAsAnn();
        dialogs.answers.clear();
        return main;
    }
};

// With "Show what I'm listening to" stored on (record 11), a song's start and
// the messenger's text of the address bar show the song, and a stop, the
// music tab's closing and the exit each say that nothing plays; stored off,
// nothing of it goes out.
TEST_F(Desktop, TheSongPlayingIsToldFromEveryPlaceWhileThePreferenceIsOn)
{
    const QString song = media.mp3("Abba - Waterloo.mp3", 5.0);
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "on" : "off");
        test::TempProgramFolder own;
        const QString flag = allowed ? "True" : "False";
        test::setSettingsRow(own.file("dbHistory.mdb"), 11, flag);
        test::setSettingsRow(own.file("dbHistory.mdb"), 12, QStringLiteral("True")); // the mode "MSN"
        app::frmBrowser& main = showMainWindow();
        ASSERT_EQ(main.settings().prefs.Allow_MSN_Name, allowed);
        test::RecordingNowPlayingSink sink; // in the place of the window's
        const auto last = [&] { return sink.shown.isEmpty() ? platform::NowPlaying() : sink.shown.last(); };
        qsizetype count = 0;
        // One more message since the last step when the preference is on
        // (the last one as `check` wants it), none when it is off.
        const auto expectTold = [&](const char* step, const std::function<void(const platform::NowPlaying&)>& check) {
            SCOPED_TRACE(step);
            if (!allowed) {
                EXPECT_TRUE(sink.shown.isEmpty());
                return;
            }
            EXPECT_GT(sink.shown.size(), count);
            count = sink.shown.size();
            check(last());
        };
        const auto nothingPlays = [](const platform::NowPlaying& told) {
            EXPECT_FALSE(told.show);
            EXPECT_EQ(platform::messageText(told), R"(\0Music\00\0{0} - {1} {2}\0\0\0\0\0)");
        };

        ASSERT_TRUE(main.player().PlaySong(song));
        expectTold("a song starts", [](const platform::NowPlaying& told) {
            EXPECT_TRUE(told.show);
            EXPECT_EQ(told.artist, "Abba ");
            EXPECT_EQ(told.title, "Waterloo");
            EXPECT_EQ(platform::messageText(told), R"(\0Music\01\0{0} - {1} {2}\0Abba \0Waterloo\0\0\0)");
        });
        if (allowed) {
            web::WebPart& web = main.web();
            web.bar.cmbType->setCurrentText(QStringLiteral("MSN"));
            ASSERT_EQ(web.bar.cmbType->currentText(), "MSN");
            web.cmbAddress->setEditText(QStringLiteral("back at my desk"));
            web.cmbAddress_KeyDown(13, 0);
            expectTold("the address bar's messenger text", [](const platform::NowPlaying& told) {
                EXPECT_TRUE(told.show);
                EXPECT_EQ(told.title, "Waterloo");
                EXPECT_EQ(told.customText, "back at my desk");
            });
        }
        main.player().imgStopOver_Click();
        expectTold("stop", nothingPlays);
        ASSERT_TRUE(main.player().PlaySong(song));
        expectTold("the song again", [](const platform::NowPlaying& told) { EXPECT_TRUE(told.show); });
        main.web().tabMusicClose_Click();
        expectTold("the music tab closes", nothingPlays);
        ASSERT_TRUE(main.player().PlaySong(song));
        expectTold("once more", [](const platform::NowPlaying& told) { EXPECT_TRUE(told.show); });
        int cancel = 0;
        main.Form_QueryUnload(cancel, 0); // no web tab open: no question
        ASSERT_EQ(cancel, 0);
        ASSERT_TRUE(Forms::programEnded());
        expectTold("exit", nothingPlays);
        Forms::unloadAll();
    }
}

// On a session bus the window's player service is the one the song goes to:
// its Metadata holds the song once it starts.
TEST_F(Desktop, OnTheSessionBusThePlayersMetadataTakesTheSong)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    test::setSettingsRow(folder.file("dbHistory.mdb"), 11, QStringLiteral("True"));
    app::frmBrowser& main = showMainWindow();
    auto* service = dynamic_cast<platform::MprisService*>(&platform::nowPlayingSink());
    ASSERT_NE(service, nullptr) << "the window's service is not the sink";
    EXPECT_TRUE(service->metadata().isEmpty());
    ASSERT_TRUE(main.player().PlaySong(media.mp3("Abba - Waterloo.mp3", 5.0)));
    EXPECT_EQ(service->metadata().value("xesam:title").toString(), "Waterloo");
    EXPECT_EQ(service->metadata().value("xesam:artist").toStringList(), QStringList{"Abba "});
    main.player().imgStopOver_Click();
    EXPECT_TRUE(service->metadata().isEmpty());
    Forms::unloadAll();
    EXPECT_EQ(dynamic_cast<platform::MprisService*>(&platform::nowPlayingSink()), nullptr)
        << "the sink outlived the window's service";
}

// A fresh account with an empty library: the load's reload of the lists
// makes the program the user's program for MP3 files, as the desktop's own
// tool then answers.
TEST_F(Desktop, TheLoadMakesTheProgramTheMp3ProgramOfAFreshAccount)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "no gio";
    app::frmBrowser& main = showMainWindow();
    const QAbstractItemModel* tracks = main.library().lists.lstTracks->model();
    ASSERT_TRUE(!tracks || tracks->rowCount() == 0) << "the library is not empty";

    EXPECT_TRUE(QFile::exists(folder.dataHome() + "/applications/corvane.desktop"));
    QProcess query;
    query.start(gio, {QStringLiteral("mime"), QStringLiteral("audio/mpeg")});
    ASSERT_TRUE(query.waitForFinished(30'000));
    const QString answer = QString::fromUtf8(query.readAllStandardOutput());
    static const QRegularExpression defaultProgram(QStringLiteral("^Default application for .audio/mpeg.: (.*)$"),
                                                   QRegularExpression::MultilineOption);
    EXPECT_EQ(defaultProgram.match(answer).captured(1), "corvane.desktop") << answer.toStdString();
}

} // namespace
