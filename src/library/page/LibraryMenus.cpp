// The library's entries of the menu bar.
#include "core/MenuEntry.h"
#include "library/page/LibraryMaintenance.h"
#include "library/page/LibraryPart.h"

#include <QAction>

namespace corvane::library {

void LibraryPart::connectMenus(const LibraryMenus& entries)
{
    menus = entries;
    core::connectMenuEntry(menus.mnuMusicJustTracks, [this] { mnuMusicJustTracks_Click(); });
    core::connectMenuEntry(menus.mnuNewPlayList, [this] { playListing.mnuNewPlayList_Click(); });
    core::connectMenuEntry(menus.mnuRemoveSong, [this] { playListing.imgRemoveSongOver_Click(); });
    core::connectMenuEntry(menus.mnuEditPlaylists, [this] { playListing.mnuEditPlaylists_Click(); });
    // A missing clean-up entry gets neither a handler nor the busy link.
    if (QAction* cleanUp = menus.mnuCleanUp) {
        // The maintenance object is created in LibraryPart's constructor, so it exists by the time
        // the menus are handed over.
        core::connectMenuEntry(cleanUp, [this] { maintenance_->mnuCleanUp_Click(); });
        // No second clean-up inside the first, nor while the library is emptied.
        QObject::connect(maintenance_.get(), &LibraryMaintenance::busyChanged, cleanUp,
                         [cleanUp](bool busy) { cleanUp->setEnabled(!busy); });
    }
    core::connectMenuEntry(menus.mnuCueSong, [this] { cueing.imgCueSongOver_Click(); });
    core::connectMenuEntry(menus.mnuRemoveCueList, [this] { cueing.imgUnCueOver_Click(); });
    // The search keeps its own copy of the entries and wires the mode entries and the "Song
    // Search" pop-up.
    search.connectMenus(menus);
}

} // namespace corvane::library
