/*
 * Connects the shell's eight menu entries to frmBrowser's click handlers and enables them. These
 * become usable at construction; the rest stay disabled until their part enables them.
 */
#include "app/window/ShellMenus.h"

#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"

#include <QAction>

namespace corvane::app {

namespace {
// Looks the entry up, throwing if it is missing. It then connects triggered to the window's
// handler through core::connectAtEdge and returns the action to fill the field.
QAction* entry(const MenuTree& tree, const char* name, frmBrowser& window, void (frmBrowser::*click)())
{
    QAction* action = tree.action(QLatin1String(name));
    core::connectAtEdge(action, &QAction::triggered, &window, click);
    return action;
}
} // namespace

ShellMenus::ShellMenus(frmBrowser& window, const MenuTree& tree)
    : mnuLogout(entry(tree, "mnuLogout", window, &frmBrowser::mnuLogout_Click)),
      mnuExit(entry(tree, "mnuExit", window, &frmBrowser::mnuExit_Click)),
      mnuFullScreen(entry(tree, "mnuFullScreen", window, &frmBrowser::mnuFullScreen_Click)),
      mnuPreferences(entry(tree, "mnuPreferences", window, &frmBrowser::mnuPreferences_Click)),
      mnuSoundTest(entry(tree, "mnuSoundTest", window, &frmBrowser::mnuSoundTest_Click)),
      mnuCheckUpdates(entry(tree, "mnuCheckUpdates", window, &frmBrowser::mnuCheckUpdates_Click)),
      mnuAbout(entry(tree, "mnuAbout", window, &frmBrowser::mnuAbout_Click)),
      mnuAddToLibrary(entry(tree, "mnuAddToLibrary", window, &frmBrowser::mnuAddToLibrary_Click))
{
    // MenuTree creates every action disabled, so without this loop none of these entries could be
    // clicked.
    for (QAction* ready : {mnuLogout, mnuExit, mnuFullScreen, mnuPreferences, mnuSoundTest, mnuCheckUpdates,
                           mnuAbout, mnuAddToLibrary})
        ready->setEnabled(true);
}

} // namespace corvane::app
