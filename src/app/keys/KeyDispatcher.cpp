/*
 * Turns the media and browser keys pressed in the application into calls on KeyTargets. An
 * application-wide event filter maps each Qt key to a dispatcher code, and the main window's
 * KeyDown hands that code to dispatchKey with the current targets. setKeyTargets lets other
 * targets take the calls; a null pointer brings back the window's own.
 */
#include "app/keys/KeyDispatcher.h"

#include "app/keys/WindowKeyTargets.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "core/KeyShift.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace corvane::app {

void frmBrowser::KeyDown(int KeyCode, int Shift)
{
    dispatchKey(*keyTargets_, KeyCode, Shift);
}

void frmBrowser::setKeyTargets(KeyTargets* targets)
{
    keyTargets_ = targets ? targets : windowKeys_.get();
}

void dispatchKey(KeyTargets& targets, int KeyCode, int Shift)
{
    if (Shift != 0)
        return;
    switch (KeyCode) {
    case KeyCode::Back: targets.imgBackOver_Click(); break;
    case KeyCode::Forward: targets.imgForwardOver_Click(); break;
    case KeyCode::Refresh: targets.lblRefresh2_Click(); break;
    case KeyCode::HomePage: targets.goHomePage(); break;
    case KeyCode::VolumeMute: targets.mnuMusicMute_Click(); break;
    case KeyCode::VolumeDown: targets.mnuDecreaseVolume_Click(); break;
    case KeyCode::VolumeUp: targets.mnuIncreaseVolume_Click(); break;
    case KeyCode::NextTrack: targets.EndOfSongCode(); break;
    case KeyCode::PreviousTrack: targets.restartSong(); break;
    case KeyCode::Stop: targets.imgStopOver_Click(); break;
    case KeyCode::PlayPause:
        // One key does both: play while a play button shows, pause while none does.
        if (targets.playButtonShown())
            targets.imgPlayOver_Click();
        else
            targets.imgPauseOver_Click();
        break;
    default: break;
    }
}

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Back: return KeyCode::Back;
    case Qt::Key_Forward: return KeyCode::Forward;
    // Refresh and Reload give one code; likewise the three play keys below all become PlayPause,
    // which then acts by the button shown.
    case Qt::Key_Refresh:
    case Qt::Key_Reload: return KeyCode::Refresh;
    case Qt::Key_HomePage: return KeyCode::HomePage;
    case Qt::Key_VolumeMute: return KeyCode::VolumeMute;
    case Qt::Key_VolumeDown: return KeyCode::VolumeDown;
    case Qt::Key_VolumeUp: return KeyCode::VolumeUp;
    case Qt::Key_MediaNext: return KeyCode::NextTrack;
    case Qt::Key_MediaPrevious: return KeyCode::PreviousTrack;
    case Qt::Key_MediaStop: return KeyCode::Stop;
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause: return KeyCode::PlayPause;
    default: return 0;
    }
}

KeyForwarding::KeyForwarding(KeyDown keyDown, QObject* parent) : QObject(parent), keyDown_(std::move(keyDown))
{
    // A filter on the application object sees each event of every widget before that widget gets
    // it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyForwarding::forwardsKeys(const QWidget* window)
{
    static const QStringList forwarding = {QStringLiteral("frmBrowser"), QStringLiteral("frmAdd"),
                                           QStringLiteral("frmVideo"),   QStringLiteral("frmAddMedia"),
                                           QStringLiteral("frmInfo"),    QStringLiteral("frmAbout")};
    // The match is on the top-level window's objectName, so a window that sets none never passes
    // its keys on.
    return window && forwarding.contains(window->objectName());
}

bool KeyForwarding::eventFilter(QObject* watched, QEvent* event)
{
    // Key releases, and events of objects that are not widgets, pass through untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = keyCodeOf(key->key());
    // An unknown key, or one pressed in a window that does not forward, goes on to Qt as usual.
    if (code == 0 || !forwardsKeys(static_cast<QWidget*>(watched)->window()))
        return false;
    const int shift = core::shiftOf(key->modifiers());
    if (shift != 0)
        return false; // not the dispatcher's: the controls have it
    core::atQtEdge([&] { keyDown_(code, shift); });
    event->accept();
    // True ends the event here: neither the focused widget nor its parents see it.
    return true;
}

} // namespace corvane::app
