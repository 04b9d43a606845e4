/*
 * Builds the main window's menu bar with File, View, Tools and Help, appearing left to right in
 * the order they are added. Each entry is an action with an object name whose triggered signal
 * calls one frmBrowser handler. After creation, four entries are greyed out, so their handlers
 * cannot be reached from the menu.
 */
#include "app/ShellMenus.h"

#include "app/ErrorStyle.h"
#include "app/frmBrowser.h"

#include <QMenu>
#include <QMenuBar>

namespace corvane::app {

namespace {
// Adds one entry to the end of the given menu and links its triggered signal to the given window
// member through connectAtEdge; the object name comes from the plain ASCII name passed in.
QAction* entry(QMenu* menu, const QString& caption, const char* name, frmBrowser& window, void (frmBrowser::*click)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connectAtEdge(action, &QAction::triggered, &window, click);
    return action;
}
} // namespace

ShellMenus::ShellMenus(frmBrowser& window)
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    mnuLogout = entry(file, QStringLiteral("Log Out"), "mnuLogout", window, &frmBrowser::mnuLogout_Click);
    // The separator keeps Exit apart from Log Out within the File menu.
    file->addSeparator();
    mnuExit = entry(file, QStringLiteral("Exit"), "mnuExit", window, &frmBrowser::mnuExit_Click);
    QMenu* view = bar->addMenu(QStringLiteral("View"));
    mnuFullScreen = entry(view, QStringLiteral("Full Screen"), "mnuFullScreen", window, &frmBrowser::mnuFullScreen_Click);
    QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
    mnuPreferences = entry(tools, QStringLiteral("Preferences"), "mnuPreferences", window, &frmBrowser::mnuPreferences_Click);
    mnuSoundTest = entry(tools, QStringLiteral("Sound Test"), "mnuSoundTest", window, &frmBrowser::mnuSoundTest_Click);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    mnuCheckUpdates =
        entry(help, QStringLiteral("Check for Updates"), "mnuCheckUpdates", window, &frmBrowser::mnuCheckUpdates_Click);
    mnuAbout = entry(help, QStringLiteral("About"), "mnuAbout", window, &frmBrowser::mnuAbout_Click);
    // The windows these open (preferences, speaker test, about box) and the
    // web tab an update check opens do not exist yet.
    for (QAction* notYet : {mnuPreferences, mnuSoundTest, mnuCheckUpdates, mnuAbout})
        notYet->setEnabled(false);
}

} // namespace corvane::app
