#pragma once

#include "app/handover/HandOver.h"
#include "app/handover/MusicTargets.h"

#include <memory>

namespace corvane::app {

class frmBrowser;

// The main window's parts as the hand-over reaches them: the window itself,
// the address bar, and the music page's parts through MusicTargets.
class WindowCommandTargets : public CommandTargets {
public:
    explicit WindowCommandTargets(frmBrowser& window) : window_(window) {}
    ~WindowCommandTargets() override;

    void ActivateWindow() override;
    void setAddressText(const QString& text) override;
    void openAddress(const QString& address) override;
    void startMediaFiles() override;
    void endMediaFiles() override;
    void AddOpenWith(const QString& path) override;
    void CueFile(const QString& path, const QString& caption) override;
    library::FileAdded AddMediaFromCommand(const QString& path) override;
    void startOpenWith() override;
    void Command1() override;

private:
    MusicTargets& music();

    frmBrowser& window_;
    std::unique_ptr<MusicTargets> music_;
};

} // namespace corvane::app
