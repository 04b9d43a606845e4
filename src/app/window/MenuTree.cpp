/*
 * Builds the menu bar and the pop-up menus from nested tables of entries, and keeps every menu and
 * command in two hashes under its object name. The tables are plain value trees made by small
 * helpers. build walks them recursively: a nameless entry becomes a separator, one with children
 * becomes a submenu, and any other becomes a disabled action. Pop-up menus are parented to the
 * window but never added to the bar, so they show only when popped up.
 */
#include "app/window/MenuTree.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace corvane::app {

// An entry: a command, a separator (no name), or a menu of entries.
struct MenuTree::Entry {
    // A null name marks a separator. Otherwise the name becomes the object name and the hash key.
    const char* name = nullptr;
    QString caption;
    // A non-empty list makes the entry a submenu. Its checkable and checked flags are then not
    // read.
    QList<Entry> entries;
    bool checkable = false;
    bool checked = false;
};

namespace {
using Entry = MenuTree::Entry;

// A plain command: neither checkable nor checked.
Entry item(const char* name, const char* caption)
{
    return {name, QString::fromUtf8(caption), {}};
}
// A checkable entry, for example mnuQuickFade and mnuPanOff start checked. No QActionGroup is made
// here, so checking one entry of a set leaves its siblings as they are.
Entry check(const char* name, const char* caption, bool checked = false)
{
    return {name, QString::fromUtf8(caption), {}, true, checked};
}
// A default entry has a null name, which build turns into a separator.
Entry separator()
{
    return {};
}
// A submenu. Its own flags stay false.
Entry submenu(const char* name, const char* caption, QList<Entry> entries)
{
    return {name, QString::fromUtf8(caption), std::move(entries)};
}

// The Music Player menu. Its submenu names, such as mnuCrossfade, are registered as menus and can
// be fetched with menu().
QList<Entry> musicPlayerEntries()
{
    return {
        submenu("mnuControls", "Controls", {item("mnuPlay", "Play"), item("mnuPause", "Pause"), item("mnuStop", "Stop")}),
        item("mnuCueSong", "Cue Song"),
        separator(),
        check("mnuRepeat", "Repeat 1"),
        check("mnuShuffle", "Shuffle"),
        check("mnuMusicMute", "Mute"),
        submenu("mnuVolume", "Volume",
                {item("mnuIncreaseVolume", "Increase"), item("mnuDecreaseVolume", "Decrease")}),
        submenu("mnuSongSpeed", "Song Speed",
                {item("mnuIncreaseSpeed", "Increase"), item("mnuDecreaseSpeed", "Decrease"),
                 item("mnuNormalSpeed", "Normal")}),
        submenu("mnuCrossfade", "Crossfade Songs",
                {check("mnuQuickFade", "Quick", true), check("mnuMediumFade", "Medium"), check("mnuLongFade", "Long"),
                 check("mnuFadeOff", "Off")}),
        submenu("mnuPanning", "Volume Panning",
                {check("mnuPanInstant", "Instant"), check("mnuPanQuick", "Quick"), check("mnuPanMedium", "Medium"),
                 check("mnuPanLong", "Long"), check("mnuPanOff", "Off", true)}),
        submenu("mnuVisualisations", "Visualisations",
                {check("mnuStrobe", "Strobe Light"), check("mnuParty", "Party Light"), check("mnuMood", "Mood Light"),
                 check("mnuAnim", "Animation"), check("mnuNone", "None")}),
        separator(),
        check("mnuMusicJustTracks", "Just Show Tracks"),
        item("mnuCleanUp", "Clean-up Duplicates"),
        separator(),
        item("mnuSoundTest", "Sound Test"),
    };
}

// The constructor adds every top entry to the bar as a menu without looking at it, so each needs a
// name and children.
QList<Entry> menuBarEntries()
{
    return {
        submenu("mnuFile", "File",
                {submenu("mnuNew", "New",
                         {item("mnuWebTab", "Web Tab"), item("mnuFav", "Favourite"), item("mnuNewPlayList", "Play list")}),
                 submenu("mnuOpen", "Open", {item("mnuWebsite", "Website"), item("mnuOpenMediaFile", "Media File")}),
                 submenu("mnuAdd", "Add",
                         {item("mnuAddToFavourites", "Site to Favoruite"), item("mnuAddToLibrary", "Media to Library")}),
                 submenu("mnuClose", "Close",
                         {item("mnuCloseCurrentTab", "Current Tab"), item("mnuCloseAllTabs", "All Tabs")}),
                 submenu("mnuDelete", "Delete",
                         {item("mnuRemoveFav", "Site from Favourites"), item("mnuRemoveFavGroup", "Favourites Group"),
                          item("mnuHistory", "History")}),
                 submenu("mnuRemove", "Remove",
                         {item("mnuRemoveSong", "Selected Song From Play List"),
                          item("mnuRemoveCueList", "Song From Cue List")}),
                 separator(), item("mnuLogout", "Log Out"), item("mnuExit", "Exit")}),
        submenu("mnuEdit", "Edit", {item("mnuEditFavs", "Favourites"), item("mnuEditPlaylists", "Playlists")}),
        submenu("mnuView", "View",
                {item("mnuViewMusicTab", "Music Tab"), item("mnuViewFavs", "Favourites"), separator(),
                 item("mnuFullScreen", "Full Screen")}),
        submenu("mnuOptions", "Options",
                {item("mnuSetAutoRefresh", "Set Auto Refresh"), item("mnuRefreshAll", "Refresh All"),
                 item("mnuGoForward", "Go Forward"), item("mnuGoBack", "Go Back"), separator(),
                 item("mnuPreferences", "Preferences")}),
        submenu("mnuSearch", "Search",
                {item("mnuWebSearch", "Web Search"), item("mnuLyricSearch", "Current Song Lyrics")}),
        submenu("mnuMusicPlayer", "Music Player", musicPlayerEntries()),
        submenu("mnuHelp", "Help",
                {item("mnuOnlineHelp", "Online Help"), item("mnuCheckUpdates", "Check for Updates"), separator(),
                 item("mnuAbout", "About")}),
    };
}

// Menus that are only ever popped up.
QList<Entry> popupEntries()
{
    // mnuTabTab0 has an empty caption and is hidden by the constructor.
    return {
        submenu("mnuTab", "Tab",
                {item("mnuNewTabTab", "New Tab"), separator(), item("mnuTabTab0", ""), separator(),
                 item("mnuMusicTabTab", "Music Tab")}),
        submenu("mnuSongSearch", "Song Search",
                {check("mnuSearchArtist", "Artist"), check("mnuSearchTitle", "Title"), separator(),
                 check("mnuSearchFilename", "Filename"), separator(), check("mnuSearchBroad", "Broad Search")}),
    };
}
} // namespace

// Names must be unique across all three tables: QHash::insert replaces the earlier pointer when a
// key repeats, so the first entry of that name would no longer be reachable.
MenuTree::MenuTree(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    for (const Entry& top : menuBarEntries()) {
        QMenu* menu = bar->addMenu(top.caption);
        menu->setObjectName(QLatin1String(top.name));
        menus_.insert(menu->objectName(), menu);
        build(menu, top.entries);
    }
    for (const Entry& popup : popupEntries()) {
        // Parented to the window so the pop-ups are deleted with it, even though no bar holds
        // them.
        auto* menu = new QMenu(popup.caption, &window);
        menu->setObjectName(QLatin1String(popup.name));
        menus_.insert(menu->objectName(), menu);
        build(menu, popup.entries);
    }
    // action() throws if the name is missing, so renaming this entry makes construction fail.
    action(QStringLiteral("mnuTabTab0"))->setVisible(false); // element 0 is never a tab
}

// The recursion depth follows the nesting of the tables: three levels for File, New, Web Tab.
void MenuTree::build(QMenu* menu, const QList<Entry>& entries)
{
    for (const Entry& entry : entries) {
        if (!entry.name) {
            menu->addSeparator();
        } else if (!entry.entries.isEmpty()) {
            QMenu* sub = menu->addMenu(entry.caption);
            sub->setObjectName(QLatin1String(entry.name));
            menus_.insert(sub->objectName(), sub);
            build(sub, entry.entries);
        } else {
            QAction* action = menu->addAction(entry.caption);
            action->setObjectName(QLatin1String(entry.name));
            action->setCheckable(entry.checkable);
            action->setChecked(entry.checked);
            // Every command starts disabled. Whoever owns it enables it once connected; ShellMenus
            // does so for its eight.
            action->setEnabled(false);
            actions_.insert(action->objectName(), action);
        }
    }
}

QAction* MenuTree::action(const QString& name) const
{
    // QHash::value gives nullptr for a missing key. Turning that into an exception makes a
    // misspelt name fail where it is wired.
    QAction* found = actions_.value(name);
    if (!found)
        throw std::out_of_range("no menu entry " + name.toStdString());
    return found;
}

QMenu* MenuTree::menu(const QString& name) const
{
    // Same rule for menus and submenus.
    QMenu* found = menus_.value(name);
    if (!found)
        throw std::out_of_range("no menu " + name.toStdString());
    return found;
}

} // namespace corvane::app
