// The media and browser keys: each acts once, only without Shift, Ctrl or
// Alt, from the windows that pass their keys on.
#include "app/keys/KeyDispatcher.h"
#include "app/keys/WindowKeyTargets.h"
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/RecordingTargets.h"
#include "support/TempProgramFolder.h"
#include "web/WebPart.h"

#include <QLineEdit>
#include <QListView>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// A key pressed and let go at a widget, as the window system delivers it:
// what the widget does not take goes on to its parents.
void press(QWidget* receiver, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Both the press and the release are sent, so a target that acted on each would record two
    // calls where the tests expect one.
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(receiver, &up);
}

// keys records the names of the actions it is asked to carry out. Its playShown field decides
// which button it reports as showing.
class Keys : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::RecordingKeys keys;

    void TearDown() override { Forms::unloadAll(); }

    app::frmBrowser& window()
    {
        app::frmBrowser& main = Forms::Browser();
        // The window's key actions go to the recorder instead of the player and the browser.
        main.setKeyTargets(&keys);
        return main;
    }
};

TEST_F(Keys, EachKeyWithAndWithoutModifiers)
{
    app::frmBrowser& main = window();
    // The window itself, its address box and its track list: keys typed into a child widget must
    // be handled like keys sent to the window.
    QWidget* receivers[] = {&main, main.web().txtAddress, main.library().lists.lstTracks};
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool playShown;
        // The play/pause toggle gives "play" while the play button shows and "pause" otherwise.
        // Home, unlike the home-page key, gives nothing, and any modifier cancels the action.
        QString action; // empty: none
    } cases[] = {
        {Qt::Key_Back, {}, true, "back"},
        {Qt::Key_Forward, {}, true, "forward"},
        {Qt::Key_Refresh, {}, true, "refresh"},
        {Qt::Key_Reload, {}, true, "refresh"},
        {Qt::Key_HomePage, {}, true, "home"},
        {Qt::Key_Home, {}, true, ""},
        {Qt::Key_VolumeMute, {}, true, "mute"},
        {Qt::Key_VolumeDown, {}, true, "quieter"},
        {Qt::Key_VolumeUp, {}, true, "louder"},
        {Qt::Key_MediaNext, {}, true, "next"},
        {Qt::Key_MediaPrevious, {}, true, "restart"},
        {Qt::Key_MediaStop, {}, true, "stop"},
        {Qt::Key_MediaTogglePlayPause, {}, true, "play"},
        {Qt::Key_MediaTogglePlayPause, {}, false, "pause"},
        {Qt::Key_MediaPlay, {}, true, "play"},
        {Qt::Key_MediaPause, {}, false, "pause"},
        {Qt::Key_MediaNext, Qt::ShiftModifier, true, ""},
        {Qt::Key_VolumeUp, Qt::ControlModifier, true, ""},
        {Qt::Key_Back, Qt::AltModifier, true, ""},
        {Qt::Key_MediaTogglePlayPause, Qt::MetaModifier, true, ""},
        {Qt::Key_A, {}, true, ""},
        {Qt::Key_Return, {}, true, ""},
        // Characters whose Qt codes are the numbers of the media keys' codes
        // (² is 178, ³ 179, ° 176, § 167): typed text, no action.
        {Qt::Key_twosuperior, {}, true, ""},
        {Qt::Key_threesuperior, {}, true, ""},
        {Qt::Key_degree, {}, true, ""},
        {Qt::Key_section, {}, true, ""},
    };
    for (QWidget* receiver : receivers)
        for (const Case& c : cases) {
            // Each failure names the receiver and the key combination.
            SCOPED_TRACE(receiver->objectName().toStdString() + " " + QKeySequence(c.key | c.modifiers).toString().toStdString());
            // The recorder is reset for every receiver and key, so each press is checked on its
            // own.
            keys.calls.clear();
            keys.playShown = c.playShown;
            press(receiver, c.key, c.modifiers);
            EXPECT_EQ(keys.calls, c.action.isEmpty() ? QStringList() : QStringList{c.action}) << "one press, one action";
        }
}

TEST_F(Keys, WindowsThatPassTheirKeysOnAndOnesThatDoNot)
{
    app::frmLogin& login = test::startAtLogin();
    // The window is loaded after the log-in form, so the recorder is set as its target before the
    // keys are pressed.
    window();
    press(login.txtPassword, Qt::Key_MediaStop);
    press(&Forms::Activate(), Qt::Key_MediaNext);
    // Neither the log-in form nor the splash gives the stop or next key to the recorder.
    EXPECT_TRUE(keys.calls.isEmpty()) << "not from the log-in form or the splash";

    press(&Forms::Info(), Qt::Key_MediaStop);
    EXPECT_EQ(keys.calls, QStringList{"stop"}) << "the preferences dialog passes its keys on";
}

TEST_F(Keys, PlayOrPauseByTheButtonThatShows)
{
    app::frmBrowser& main = Forms::Browser(); // hidden: what counts is which button is up
    // WindowKeyTargets reports from the button look the controls show, not from what is playing.
    app::WindowKeyTargets targets(main);
    main.player().controls.showPauseLook();
    EXPECT_FALSE(targets.playButtonShown());
    main.player().controls.showPlayLook();
    EXPECT_TRUE(targets.playButtonShown());
}

} // namespace
