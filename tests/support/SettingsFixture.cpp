/*
 * Helpers for settings tests. Each test gets the temporary history database and the main window
 * that app::Forms provides. window() gives the window before its settings are read; loadedWindow()
 * calls LoadSettings on it first, so rows that tests want it to see must be set before that call.
 * The windows are unloaded after each test.
 */
#include "support/SettingsFixture.h"

#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QAction>
#include <QComboBox>

namespace corvane::test {

void SettingsFixture::TearDown()
{
    // TearDown runs before the fixture's members are destroyed, so the windows are unloaded while
    // the temporary folder and its environment are still in place.
    app::Forms::unloadAll();
}

void SettingsFixture::setRows(const QList<QPair<int, std::optional<QString>>>& rows) const
{
    // Makes one call per pair, in list order; a nullopt text removes that row.
    for (const auto& [id, text] : rows)
        setSettingsRow(historyFile(), id, text);
}

QString SettingsFixture::row(qint64 id) const
{
    // A row that is not in the file gives a default row, so its text reads as empty.
    return historyRows(historyFile()).value(id).text;
}

app::frmBrowser& SettingsFixture::window()
{
    return app::Forms::Browser();
}

app::frmBrowser& SettingsFixture::loadedWindow()
{
    app::frmBrowser& main = window();
    main.settings().LoadSettings();
    return main;
}

QStringList SettingsFixture::tickedSearchModes(app::frmBrowser& main)
{
    QStringList ticked;
    // Checked in this fixed order, so the result follows this list, whatever order the entries
    // were ticked in.
    for (const char* entry : {"mnuSearchArtist", "mnuSearchTitle", "mnuSearchFilename", "mnuSearchBroad"})
        if (main.menuTree().action(QLatin1String(entry))->isChecked())
            ticked << QLatin1String(entry);
    return ticked;
}

QStringList SettingsFixture::modes(app::frmBrowser& main)
{
    QStringList entries;
    const QComboBox* box = main.web().bar.cmbType;
    // Collects every item's text in list order, not only the selected one.
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

bool SettingsFixture::repeatOn(app::frmBrowser& main)
{
    return main.player().order.switches.repeatOn();
}

} // namespace corvane::test
