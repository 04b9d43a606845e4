/*
 * Declares the one object that both the command hand-over and the key dispatcher call into,
 * implementing CommandTargets and KeyTargets on a single class bound to one main window. It holds
 * a reference to that window, so the window must outlive it. It owns the MusicTargets it creates
 * on first use.
 */
#pragma once

#include "app/HandOver.h"
#include "app/KeyDispatcher.h"
#include "app/MusicTargets.h"

#include <memory>

namespace corvane::app {

class frmBrowser;

// The main window's parts as the hand-over and the keys reach them: the
// music page's through MusicTargets, the web part's navigation and address
// bar in HandOverTargets.cpp.
class WindowTargets : public CommandTargets, public KeyTargets {
public:
    explicit WindowTargets(frmBrowser& window) : window_(window) {}
    ~WindowTargets() override;

    void ActivateWindow() override;
    void setAddressText(const QString& text) override;
    void openAddress(const QString& address) override;
    void startMediaFiles() override;
    void endMediaFiles() override;
    void AddOpenWith(const QString& path) override;
    void CueFile(const QString& path, const QString& caption) override;
    bool AddMediaFromCommand(const QString& path) override;
    void startOpenWith() override;
    void Command1() override;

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
    // Returns the music helper, creating it on first call; every music override goes through it.
    MusicTargets& music();

    // Bound at construction and never reseated; the window is not owned.
    frmBrowser& window_;
    std::unique_ptr<MusicTargets> music_;
};

} // namespace corvane::app
