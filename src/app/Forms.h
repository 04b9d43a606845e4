#pragma once

namespace corvane::app {

class frmActivate;
class frmLogin;

// The program's windows. Each is a single instance, created (loaded) on
// first use and destroyed by unload.
struct Forms {
    static frmActivate& Activate();
    static frmLogin& Login();

    static bool isActivateLoaded();
    static bool isLoginLoaded();

    static void unloadActivate();
    static void unloadLogin();

    // Unloads every window (the end of the program, or between tests).
    static void unloadAll();
};

} // namespace corvane::app
