#pragma once

#include "app/keys/KeyDispatcher.h"

namespace corvane::app {

class frmBrowser;

// The main window's parts as the keys reach them: the browser's navigation
// and the player's transport and volume.
class WindowKeyTargets : public KeyTargets {
public:
    explicit WindowKeyTargets(frmBrowser& window) : window_(window) {}

    void imgBackOver_Click() override;
    void imgForwardOver_Click() override;
    void lblRefresh2_Click() override;
    void goHomePage() override;
    void mnuMusicMute_Click() override;
    void mnuDecreaseVolume_Click() override;
    void mnuIncreaseVolume_Click() override;
    void EndOfSongCode() override;
    void restartSong() override;
    void imgStopOver_Click() override;
    bool playButtonShown() override;
    void imgPlayOver_Click() override;
    void imgPauseOver_Click() override;

private:
    frmBrowser& window_;
};

} // namespace corvane::app
