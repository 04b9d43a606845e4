// The library's entries of the menu bar.
#include "core/MenuEntry.h"
#include "library/LibraryPart.h"

namespace corvane::library {

// Keeps the window's actions in menus and connects four of them; the lambdas capture this, so this
// part must outlive those actions.
void LibraryPart::connectMenus(const LibraryMenus& entries)
{
    menus = entries;
    core::connectMenuEntry(menus.mnuMusicJustTracks, [this] { mnuMusicJustTracks_Click(); });
    core::connectMenuEntry(menus.mnuNewPlayList, [this] { playListing.mnuNewPlayList_Click(); });
    core::connectMenuEntry(menus.mnuRemoveSong, [this] { playListing.imgRemoveSongOver_Click(); });
    core::connectMenuEntry(menus.mnuEditPlaylists, [this] { playListing.mnuEditPlaylists_Click(); });
}

} // namespace corvane::library
