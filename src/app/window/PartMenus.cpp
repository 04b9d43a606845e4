/*
 * Hands each part its menu entries and menus, copying pointers out of the MenuTree by name into
 * that part's own struct. Each lookup throws std::out_of_range for a name the tree lacks, so a
 * renamed entry stops the wiring at the first missing name instead of leaving a null pointer. The
 * structs hold only pointers; the actions stay owned by the menus Qt added them to. Nothing here
 * connects or enables an entry; the part that receives the struct does that.
 */
#include "app/window/PartMenus.h"

#include "app/window/MenuTree.h"

namespace corvane::app {

namespace {
// The names are ASCII literals, so a Latin-1 view is enough to build the key.
QAction* entry(const MenuTree& tree, const char* name)
{
    return tree.action(QLatin1String(name));
}

// For whole menus and pop-ups, looked up in the tree's menu hash rather than its action hash.
QMenu* menu(const MenuTree& tree, const char* name)
{
    return tree.menu(QLatin1String(name));
}
} // namespace

// Besides the Music Player entries, the player gets mnuOpenMediaFile from File, Open. It also gets
// the Crossfade submenu itself alongside its four entries.
player::PlayerMenus playerMenus(const MenuTree& tree)
{
    player::PlayerMenus m;
    m.mnuPlay = entry(tree, "mnuPlay");
    m.mnuPause = entry(tree, "mnuPause");
    m.mnuStop = entry(tree, "mnuStop");
    m.mnuOpenMediaFile = entry(tree, "mnuOpenMediaFile");
    m.mnuMusicMute = entry(tree, "mnuMusicMute");
    m.mnuIncreaseVolume = entry(tree, "mnuIncreaseVolume");
    m.mnuDecreaseVolume = entry(tree, "mnuDecreaseVolume");
    m.mnuIncreaseSpeed = entry(tree, "mnuIncreaseSpeed");
    m.mnuDecreaseSpeed = entry(tree, "mnuDecreaseSpeed");
    m.mnuNormalSpeed = entry(tree, "mnuNormalSpeed");
    m.mnuQuickFade = entry(tree, "mnuQuickFade");
    m.mnuMediumFade = entry(tree, "mnuMediumFade");
    m.mnuLongFade = entry(tree, "mnuLongFade");
    m.mnuFadeOff = entry(tree, "mnuFadeOff");
    m.mnuPanInstant = entry(tree, "mnuPanInstant");
    m.mnuPanQuick = entry(tree, "mnuPanQuick");
    m.mnuPanMedium = entry(tree, "mnuPanMedium");
    m.mnuPanLong = entry(tree, "mnuPanLong");
    m.mnuPanOff = entry(tree, "mnuPanOff");
    m.mnuRepeat = entry(tree, "mnuRepeat");
    m.mnuShuffle = entry(tree, "mnuShuffle");
    m.mnuStrobe = entry(tree, "mnuStrobe");
    m.mnuParty = entry(tree, "mnuParty");
    m.mnuMood = entry(tree, "mnuMood");
    m.mnuAnim = entry(tree, "mnuAnim");
    m.mnuNone = entry(tree, "mnuNone");
    m.mnuCrossfade = menu(tree, "mnuCrossfade");
    return m;
}

// The library's entries come from several menus: New, Remove, Edit and Music Player. It also gets
// the Song Search pop-up as a menu together with its four checkable entries.
library::LibraryMenus libraryMenus(const MenuTree& tree)
{
    library::LibraryMenus m;
    m.mnuMusicJustTracks = entry(tree, "mnuMusicJustTracks");
    m.mnuNewPlayList = entry(tree, "mnuNewPlayList");
    m.mnuRemoveSong = entry(tree, "mnuRemoveSong");
    m.mnuEditPlaylists = entry(tree, "mnuEditPlaylists");
    m.mnuCleanUp = entry(tree, "mnuCleanUp");
    m.mnuCueSong = entry(tree, "mnuCueSong");
    m.mnuRemoveCueList = entry(tree, "mnuRemoveCueList");
    m.mnuSongSearch = menu(tree, "mnuSongSearch");
    m.mnuSearchArtist = entry(tree, "mnuSearchArtist");
    m.mnuSearchTitle = entry(tree, "mnuSearchTitle");
    m.mnuSearchFilename = entry(tree, "mnuSearchFilename");
    m.mnuSearchBroad = entry(tree, "mnuSearchBroad");
    return m;
}

// The browser gets the Tab pop-up and the Music Player and Help menus as menus. It also gets
// mnuTabTab0, which MenuTree has already hidden.
web::WebMenus webMenus(const MenuTree& tree)
{
    web::WebMenus m;
    m.mnuWebTab = entry(tree, "mnuWebTab");
    m.mnuNewTabTab = entry(tree, "mnuNewTabTab");
    m.mnuWebsite = entry(tree, "mnuWebsite");
    m.mnuCloseCurrentTab = entry(tree, "mnuCloseCurrentTab");
    m.mnuCloseAllTabs = entry(tree, "mnuCloseAllTabs");
    m.mnuViewMusicTab = entry(tree, "mnuViewMusicTab");
    m.mnuMusicTabTab = entry(tree, "mnuMusicTabTab");
    m.mnuSetAutoRefresh = entry(tree, "mnuSetAutoRefresh");
    m.mnuRefreshAll = entry(tree, "mnuRefreshAll");
    m.mnuGoForward = entry(tree, "mnuGoForward");
    m.mnuGoBack = entry(tree, "mnuGoBack");
    m.mnuWebSearch = entry(tree, "mnuWebSearch");
    m.mnuLyricSearch = entry(tree, "mnuLyricSearch");
    m.mnuOnlineHelp = entry(tree, "mnuOnlineHelp");
    m.mnuHistory = entry(tree, "mnuHistory");
    m.mnuFav = entry(tree, "mnuFav");
    m.mnuAddToFavourites = entry(tree, "mnuAddToFavourites");
    m.mnuEditFavs = entry(tree, "mnuEditFavs");
    m.mnuRemoveFav = entry(tree, "mnuRemoveFav");
    m.mnuRemoveFavGroup = entry(tree, "mnuRemoveFavGroup");
    m.mnuViewFavs = entry(tree, "mnuViewFavs");
    m.mnuTabTab0 = entry(tree, "mnuTabTab0");
    m.mnuTab = menu(tree, "mnuTab");
    m.mnuMusicPlayer = menu(tree, "mnuMusicPlayer");
    m.mnuHelp = menu(tree, "mnuHelp");
    return m;
}

} // namespace corvane::app
