#pragma once

namespace corvane::app {

class frmBrowser;

// The settings records of tblHistory: loaded into the main window, saved at
// exit and log-out. The save at exit also closes every window.
class SettingsStore {
public:
    explicit SettingsStore(frmBrowser& window) : window_(window) {}

    void LoadSettings();
    void SaveSettings();

private:
    void closeDown();

    frmBrowser& window_;
};

} // namespace corvane::app
