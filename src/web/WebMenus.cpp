// The browser's entries of the menu bar and of the tab pop-up.
#include "core/MenuEntry.h"
#include "web/WebPart.h"

#include <QAction>

namespace corvane::web {

void WebPart::connectMenus(const WebMenus& entries)
{
    // Keeps a copy of the handed-over pointers, which every entry below reads.
    menus = entries;
    // One handler shared by three entries: each asks for an address and then goes to it.
    const auto openWebsite = [this] { tabs.OpenWebsite(); };
    core::connectMenuEntry(menus.mnuWebTab, openWebsite);
    core::connectMenuEntry(menus.mnuNewTabTab, openWebsite);
    core::connectMenuEntry(menus.mnuWebsite, openWebsite);
    core::connectMenuEntry(menus.mnuCloseCurrentTab, [this] { tabs.mnuCloseCurrentTab_Click(); });
    core::connectMenuEntry(menus.mnuCloseAllTabs, [this] { tabs.mnuCloseAllTabs_Click(); });
    // Both music tab entries run the same handler.
    core::connectMenuEntry(menus.mnuViewMusicTab, [this] { tabs.mnuMusicTabTab_Click(); });
    core::connectMenuEntry(menus.mnuMusicTabTab, [this] { tabs.mnuMusicTabTab_Click(); });
    // Navigation's entries call its handlers directly, with nothing in between.
    core::connectMenuEntry(menus.mnuSetAutoRefresh, [this] { navigation.mnuSetAutoRefresh_Click(); });
    core::connectMenuEntry(menus.mnuRefreshAll, [this] { navigation.mnuRefreshAll_Click(); });
    core::connectMenuEntry(menus.mnuGoForward, [this] { navigation.imgForwardOver_Click(); });
    core::connectMenuEntry(menus.mnuGoBack, [this] { navigation.imgBackOver_Click(); });
    core::connectMenuEntry(menus.mnuWebSearch, [this] { navigation.mnuWebSearch_Click(); });
    core::connectMenuEntry(menus.mnuLyricSearch, [this] { navigation.mnuLyricSearch_Click(); });
    core::connectMenuEntry(menus.mnuOnlineHelp, [this] { navigation.mnuOnlineHelp_Click(); });
    core::connectMenuEntry(menus.mnuHistory, [this] { history.mnuHistory_Click(); });
    // All three entries add a favourite through the same handler.
    for (QAction* add : {menus.mnuFav, menus.mnuAddToFavourites, menus.mnuEditFavs})
        core::connectMenuEntry(add, [this] { favs.imgAddOver_Click(); });
    core::connectMenuEntry(menus.mnuRemoveFav, [this] { favs.mnuRemoveFav_Click(); });
    core::connectMenuEntry(menus.mnuRemoveFavGroup, [this] { favs.mnuRemoveFavGroup_Click(); });
    core::connectMenuEntry(menus.mnuViewFavs, [this] { favs.mnuViewFavs_Click(); });
    // Must come after menus is set: the strip reads element 0's pop-up entry from it and later
    // puts each tab's entry after it.
    strip.attachMenu(menus.mnuTabTab0);
}

} // namespace corvane::web
