#pragma once

#include "app/settings/Preferences.h"
#include "app/settings/SettingsRows.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class QAction;

namespace corvane::app {

class frmBrowser;

// The settings records of tblHistory (HistoryID 1 to 20): loaded into the
// main window, its menus and the preferences dialog at start-up and after
// each new log-in, saved at exit and log-out. The save at exit also closes
// every window.
class SettingsStore {
public:
    explicit SettingsStore(frmBrowser& window) : window_(window) {}

    // Reads the rows 1 to 19 by their keys, as they are in the file now;
    // then opens the home pages, rebuilds the address bar's modes and opens
    // or closes the music tab (it stays open when no web tab would show).
    // Rows that cannot be read keep the values in effect, and the user is
    // told once. One load at a time: a load that the pending events of a
    // running one would start does not run.
    void LoadSettings();
    // Writes record 20 and, while Save_Settings is on, records 1 to 4, 7
    // and 8, each only when the last load read it (or made it), so nothing
    // that was not loaded is written over a stored row; then, unless
    // logging out, closes every window.
    void SaveSettings();
    // Opens every favourite of the group "Home Pages" in a web tab of its own.
    void OpenHomePages();

    // The text a settings row holds for the state in effect now: what a save
    // writes for records 1 to 4, 7, 8 and 20, the preferences for 9 to 19,
    // today's stamp for 5 and 6.
    QString valueInEffect(int id) const;

    Preferences prefs;

private:
    struct Walk {
        std::optional<bool> musicTab; // record 7's value, when it was read
        QList<SettingsRows::Write> writes;
        QSet<int> read; // the records read
        bool failed = false; // the rows could not all be read
    };
    void walkRows(Walk& walk);
    void loadRow(int id, const QString& text, Walk& walk);
    void loadRepeat(const QString& text);
    void loadSearchMode(const QString& text);
    void loadPreference(int id, const QString& text);
    qint64 ageOf(int id, const QString& text, Walk& walk);
    void storeRows(Walk& walk);
    void tellNotRead();
    void rebuildModes();
    void showMusicTab(bool open);
    void saveRows();
    void closeDown();
    QAction* menu(const char* name) const;
    // Lets pending events run; false once the program has ended meanwhile.
    bool pause() const;

    frmBrowser& window_;
    bool loading_ = false;
    // The records the last load read or made: the ones a save may write.
    QSet<int> loaded_;
    bool toldNotRead_ = false;
};

} // namespace corvane::app
