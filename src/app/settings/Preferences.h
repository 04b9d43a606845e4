#pragma once

#include <QtGlobal>

namespace corvane::app {

// What the settings load gives the rest of the program: the preferences of
// settings records 9 to 19 (14 is the log-in form's own), which change only
// at a settings load, so a preference changed in the dialog takes effect at
// the next start or log-in; and the ages of the last clean-up and the last
// full playlist back-up, in days.
struct Preferences {
    bool Save_Settings = false;       // record 9
    bool Open_Home_Pages = false;     // record 10
    bool Allow_MSN_Name = false;      // record 11
    bool Allow_MSN_Custom = false;    // record 12
    bool Save_MSN_names = false;      // record 13
    bool Auto_Login = false;          // record 15
    bool Save_History = false;        // record 16
    bool Allow_Search = false;        // record 17
    bool Allow_Open_File = false;     // record 18
    bool Include_Sub_Folders = false; // record 19
    // Written as record 20 at every save; nothing sets it.
    bool Show_Activation = false;
    // Days since the last clean-up (record 5) and the last "Back Up All"
    // (record 6), as of the last settings load.
    qint64 CleanUpAge = 0;
    qint64 LastPlayListBackUp = 0;
};

} // namespace corvane::app
