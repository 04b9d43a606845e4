#pragma once

#include "app/handover/CommandMailbox.h"
#include "app/settings/SettingsStore.h"
#include "app/window/LoadTimer.h"
#include "app/window/MainLayout.h"
#include "app/window/ShellMenus.h"
#include "data/DataControl.h"
#include "skin/SkinButton.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

namespace corvane::web {
class WebPart;
struct WebWindow;
}
namespace corvane::platform {
class CommandServer;
class MprisService;
}
namespace corvane::player {
class PlayerPart;
struct PlayerWindow;
}
namespace corvane::library {
class LibraryPart;
struct LibraryWindow;
}

namespace corvane::app {

class KeyTargets;
class MainRegions;
class MenuTree;
class WindowCommandTargets;
class WindowKeyTargets;
class WindowPlayerAndLibrary;

// The main window. This class is its shell: load, the load timer, activation,
// exit, log-out, full screen and the shell's menu entries. The browser, the
// player and the media library are parts of their own that the window holds
// and joins through their links. Its procedures are in the frmBrowser*.cpp
// files of this folder by what they do (Load, Exit, Layout, Skin, Links,
// Mailbox), KeyDown in keys/KeyDispatcher.cpp.
class frmBrowser : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBrowser(QWidget* parent = nullptr);
    ~frmBrowser() override;

    void Form_Load();
    void Form_Activate();
    // The close sequence: asks about open web tabs (Cancel = 1 keeps the
    // window), then saves the settings and ends the program.
    void Form_QueryUnload(int& Cancel, int UnloadMode);

    // The load timer's pass (tmrLoad, every 100 ms while enabled).
    void tmrLoad_Timer() { load_.tmrLoad_Timer(); }
    QTimer& tmrLoad() { return load_.tmrLoad; }
    int LoadTicks() const { return load_.LoadTicks; }

    void mnuExit_Click();
    void mnuLogout_Click();
    void mnuFullScreen_Click();
    void mnuPreferences_Click();
    void mnuAbout_Click();
    void mnuSoundTest_Click();
    void mnuCheckUpdates_Click();
    void mnuAddToLibrary_Click();
    // Makes the program the user's program for MP3 files (each reload of
    // the library's lists ends with it).
    void cmdAssociate();

    // The keyboard dispatcher: the media and browser keys of every window
    // that passes its keys on (KeyCode as in keys/KeyDispatcher.h, whose
    // .cpp file holds it; Shift: 1 Shift, 2 Ctrl, 4 Alt; it acts only at 0).
    void KeyDown(int KeyCode, int Shift);
    // What the keys and the hand-over act on: the window's parts, or a
    // test's recorder (nullptr: the window's parts again).
    void setKeyTargets(KeyTargets* targets);
    void setCommandTargets(CommandTargets* targets);
    // The mailbox later starts hand their command lines to, from the load
    // on (listening only in the copy that holds the instance lock).
    platform::CommandServer* commandServer() { return commandServer_.get(); }

    // A web tab is open (its tab shows on the strip).
    bool anyWebTabOpen() const;

    // Hides every hover image of the skin and settles the repeat button on
    // the look its showing hover image tells.
    void NoMouseOvers();

    // Lays the window out at its size, with what it shows now.
    void Form_Resize();
    // What the layout reads and each control's rectangle as it stands.
    LayoutState layoutState() const;
    Rects currentRects() const;
    // A control of the window by name (every name of the layout's design).
    QWidget* control(const QString& name) const;

    web::WebPart& web() { return *web_; }
    player::PlayerPart& player() { return *player_; }
    library::LibraryPart& library() { return *library_; }
    MainRegions& regions() { return *regions_; }
    MenuTree& menuTree() { return *menuTree_; }
    SettingsStore& settings() { return settings_; }
    ShellMenus& menus() { return *menus_; }
    CommandMailbox& mailbox() { return *mailbox_; }

    // Public variables.
    bool LoggedIn = false;
    bool mainclose = false;
    bool ListMaybeChanged = false;

    // The program was started with a command line.
    bool StartedWithCommand = false;
    // Log-out in progress: the settings save must not unload the windows.
    bool LoggingOut = false;

    data::DataControl datSong;
    data::DataControl datPlayList;
    data::DataControl datFav;
    data::DataControl datHistory;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void wireSkin();
    // What the browser, the player and the library reach of the window.
    web::WebWindow webLinks();
    player::PlayerWindow playerLinks();
    library::LibraryWindow libraryLinks();
    // The player's steps that reach the address box (the keyboard back to
    // it, the playback tick's emptying of it),
    // and what the history reads of the window.
    void wireAddressFocus();
    void wireHistory();
    void registerControls();
    void applyLayout(const Layout& layout);
    void bindDatabaseFiles();
    void splashComplete();
    // The load timer's steps.
    void reloadLists();
    void finishLoading();
    void loadPassFailed();
    // The mailbox (its first command is this start's own) and the player
    // on the session bus, from the load on.
    void openMailbox();

    std::unique_ptr<MainRegions> regions_;
    std::unique_ptr<WindowPlayerAndLibrary> media_;
    std::unique_ptr<web::WebPart> web_;
    std::unique_ptr<player::PlayerPart> player_;
    std::unique_ptr<library::LibraryPart> library_;
    std::unique_ptr<MenuTree> menuTree_;
    std::unique_ptr<ShellMenus> menus_;
    std::unique_ptr<WindowCommandTargets> commandTargets_;
    std::unique_ptr<WindowKeyTargets> windowKeys_;
    KeyTargets* keyTargets_ = nullptr;
    std::unique_ptr<CommandMailbox> mailbox_;
    std::unique_ptr<platform::CommandServer> commandServer_;
    std::unique_ptr<platform::MprisService> mpris_;
    SettingsStore settings_;
    QHash<QString, QWidget*> controls_;
    skin::HoverReset resetButtons_;
    skin::HoverReset resetPanels_;
    LoadTimer load_;
    bool SettingsLoadedOnce = false;
    bool SplashPending = true;
};

} // namespace corvane::app
