#pragma once

class QAction;

namespace corvane::app {

class MenuTree;
class frmBrowser;

// The main window's menu entries of the shell: "Log Out", "Exit",
// "Full Screen", "Preferences", "Sound Test", "Check for Updates", "About",
// "Media to Library" (the "Add Media" window).
class ShellMenus {
public:
    ShellMenus(frmBrowser& window, const MenuTree& tree);

    QAction* mnuLogout = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuFullScreen = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuSoundTest = nullptr;
    QAction* mnuCheckUpdates = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuAddToLibrary = nullptr;
};

} // namespace corvane::app
