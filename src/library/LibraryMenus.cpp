// The library's entries of the menu bar.
#include "core/MenuEntry.h"
#include "library/LibraryPart.h"

namespace corvane::library {

void LibraryPart::connectMenus(const LibraryMenus& entries)
{
    menus = entries;
    core::connectMenuEntry(menus.mnuMusicJustTracks, [this] { mnuMusicJustTracks_Click(); });
    core::connectMenuEntry(menus.mnuCueSong, [this] { cueing.imgCueSongOver_Click(); });
    core::connectMenuEntry(menus.mnuRemoveCueList, [this] { cueing.imgUnCueOver_Click(); });
    search.connectMenus(menus);
}

} // namespace corvane::library
