#pragma once

#include "support/FakeDialogs.h"
#include "support/HistoryRows.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace corvane::app {
class frmBrowser;
}

namespace corvane::test {

// A program folder of its own, scripted message boxes, an in-memory secret
// store and the clock at noon on 1 February 2024.
class SettingsFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    FakeDialogs dialogs;
    MemorySecrets secrets;
    FixedClock clock{QDateTime(QDate(2024, 2, 1), QTime(12, 0))};

    void TearDown() override;

    QString historyFile() const { return folder.file(QStringLiteral("dbHistory.mdb")); }
    // Sets settings rows before the window loads: a text, or nullopt to
    // remove the row.
    void setRows(const QList<QPair<int, std::optional<QString>>>& rows) const;
    // The text of a settings row in the file now.
    QString row(qint64 id) const;
    // The main window as a log-in loads it (no settings read yet).
    static app::frmBrowser& window();
    // ... with the settings loaded.
    static app::frmBrowser& loadedWindow();
    // The search-mode entries that are ticked, by name.
    static QStringList tickedSearchModes(app::frmBrowser& main);
    // The entries of the address bar's mode list.
    static QStringList modes(app::frmBrowser& main);
    // Repeat as the end of a song sees it: a repeat image is up.
    static bool repeatOn(app::frmBrowser& main);
};

} // namespace corvane::test
