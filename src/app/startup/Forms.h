#pragma once

namespace corvane::library {
class frmAddMedia;
}

namespace corvane::app {

class frmActivate;
class frmLogin;
class frmBrowser;
class frmInfo;
class frmAbout;

// The program's windows. Each is a single instance, created (loaded) on
// first use and destroyed by unload. The first use of the log-in form, the
// main window and the preferences dialog also runs their Form_Load.
struct Forms {
    static frmActivate& Activate();
    static frmLogin& Login();
    static frmBrowser& Browser();
    static frmInfo& Info();
    static frmAbout& About();
    static library::frmAddMedia& AddMedia();

    static bool isActivateLoaded();
    static bool isLoginLoaded();
    static bool isBrowserLoaded();
    static bool isInfoLoaded();
    static bool isAboutLoaded();
    static bool isAddMediaLoaded();

    static void unloadActivate();
    static void unloadLogin();
    static void unloadBrowser();
    static void unloadInfo();
    static void unloadAbout();
    // The "Add Media" window unloaded while it walks or adds goes when its
    // work has stopped, at its next pause.
    static void unloadAddMedia();

    // Unloads the log-in form from inside one of its own handlers: the next
    // use loads it afresh, the old window goes when control returns to the
    // event loop.
    static void unloadLoginLater();
    // The same for the about box: it is hidden at once, its handler may run
    // to its end, and it goes once (also when the windows are unloaded
    // before the event loop has deleted it).
    static void unloadAboutLater();

    // The program ends: every window is hidden and the event loop is asked
    // to return; the windows are unloaded after it has (unloadAll).
    static void endProgram();
    static bool programEnded();

    // Unloads every window (the end of the program, or between tests) and
    // forgets what was kept for this run only.
    static void unloadAll();
};

} // namespace corvane::app
