#pragma once

class QAction;
class QMenu;

namespace corvane::web {

// The browser's entries of the window's menus and the pop-up menus it shows,
// which the window hands over (each one there).
struct WebMenus {
    // File > New > "Web Tab", the tab menu's "New Tab", File > Open > "Website".
    QAction* mnuWebTab = nullptr;
    QAction* mnuNewTabTab = nullptr;
    QAction* mnuWebsite = nullptr;
    QAction* mnuCloseCurrentTab = nullptr;
    QAction* mnuCloseAllTabs = nullptr;
    // View > "Music Tab" and the tab menu's "Music Tab".
    QAction* mnuViewMusicTab = nullptr;
    QAction* mnuMusicTabTab = nullptr;
    QAction* mnuSetAutoRefresh = nullptr;
    QAction* mnuRefreshAll = nullptr;
    QAction* mnuGoForward = nullptr;
    QAction* mnuGoBack = nullptr;
    QAction* mnuWebSearch = nullptr;
    QAction* mnuLyricSearch = nullptr;
    QAction* mnuOnlineHelp = nullptr;
    // File > Delete > "History".
    QAction* mnuHistory = nullptr;
    // The favourites: File > New > "Favourite", File > Add > "Site to
    // Favoruite", Edit > "Favourites" (each adds one), File > Delete > "Site
    // from Favourites" and "Favourites Group", View > "Favourites".
    QAction* mnuFav = nullptr;
    QAction* mnuAddToFavourites = nullptr;
    QAction* mnuEditFavs = nullptr;
    QAction* mnuRemoveFav = nullptr;
    QAction* mnuRemoveFavGroup = nullptr;
    QAction* mnuViewFavs = nullptr;
    // The tab menu's entry of element 0 (never a tab): each tab's entry
    // follows it.
    QAction* mnuTabTab0 = nullptr;
    // Popped up by the right button: on a tab, on the music tab, on help.
    QMenu* mnuTab = nullptr;
    QMenu* mnuMusicPlayer = nullptr;
    QMenu* mnuHelp = nullptr;
};

} // namespace corvane::web
