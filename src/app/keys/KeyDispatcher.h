#pragma once

#include <QObject>
#include <functional>

namespace corvane::app {

// What the media and browser keys do: the player's transport and volume,
// the browser's back, forward, refresh and home page. The window's parts
// are behind it (WindowKeyTargets); tests record the calls.
class KeyTargets {
public:
    virtual ~KeyTargets() = default;

    virtual void imgBackOver_Click() = 0;
    virtual void imgForwardOver_Click() = 0;
    virtual void lblRefresh2_Click() = 0;
    // The maker's home page in a new tab (cmbAddress, then cmdGo).
    virtual void goHomePage() = 0;
    virtual void mnuMusicMute_Click() = 0;
    virtual void mnuDecreaseVolume_Click() = 0;
    virtual void mnuIncreaseVolume_Click() = 0;
    virtual void EndOfSongCode() = 0;
    // The current song from its beginning (a seek of CurrentAlias to 0).
    virtual void restartSong() = 0;
    virtual void imgStopOver_Click() = 0;
    // imgPlay or imgPlayOver shows.
    virtual bool playButtonShown() = 0;
    virtual void imgPlayOver_Click() = 0;
    virtual void imgPauseOver_Click() = 0;
};

// The key codes the dispatcher knows.
namespace KeyCode {
constexpr int Back = 166, Forward = 167, Refresh = 168, HomePage = 172;
constexpr int VolumeMute = 173, VolumeDown = 174, VolumeUp = 175;
constexpr int NextTrack = 176, PreviousTrack = 177, Stop = 178, PlayPause = 179;
} // namespace KeyCode

// The dispatcher: acts on the eleven codes when Shift is 0 (no Shift, Ctrl
// or Alt); every other key, and any key with Shift, does nothing.
void dispatchKey(KeyTargets& targets, int KeyCode, int Shift);

// A key as the dispatcher knows it: its code (0 for a key it does not know);
// its Shift is core::shiftOf.
int keyCodeOf(int qtKey);

// Every key pressed in a window that passes its keys on (the main window,
// frmAdd, frmVideo, frmAddMedia, frmInfo, frmAbout; not the splash, the
// log-in form or the speaker test) goes to `keyDown`, once: Qt shows an
// unhandled key to the widget with the focus and then to each of its
// parents. A key the dispatcher acts on (no Shift) ends there, so no
// control acts on it a second time.
class KeyForwarding : public QObject {
public:
    using KeyDown = std::function<void(int KeyCode, int Shift)>;
    KeyForwarding(KeyDown keyDown, QObject* parent);

    static bool forwardsKeys(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyDown keyDown_;
};

} // namespace corvane::app
