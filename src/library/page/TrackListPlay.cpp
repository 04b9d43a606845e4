// The track list's clicks and keys: a double-click plays the track and takes
// the play queue from the view shown.
#include "library/page/LibraryPart.h"

#include "library/views/ListModels.h"
#include "player/Media.h"
#include "player/PlayerPart.h"

#include <QListView>

namespace corvane::library {

void LibraryPart::lstTracks_Click()
{
    lstMaybe.ListIndex = listIndex(lists.lstTracks);
    playlists.lblAddPlayListSongID->setText(lstMaybe.Text());
}

void LibraryPart::lstTracks_DblClick()
{
    try {
        player::PlayOrder& order = player_.order;
        if (order.ResetMissingFiles)
            order.ResetMissingFiles();
        if (!listText(lists.lstTracks).isEmpty()) {
            core::HiddenList& queue = player_.lstNowPlaying;
            if (ListMaybeChanged) {
                queue.Clear();
                queue.items = lstMaybe.items; // shared until one of them changes
            }
            ListMaybeChanged = false;
            queue.ListIndex = listIndex(lists.lstTracks);
            const QString entry = queue.Text();
            if (!entry.isEmpty() && order.PlayChosen(entry) != player::PlayOutcome::GaveUp)
                showPlayLook(false);
        } else {
            for (const char* alias : {"a", "b"}) {
                const QString mode = Media::MciGetMode(QLatin1String(alias));
                if (mode == QLatin1String("paused") || mode == QLatin1String("stopped") ||
                    mode == QLatin1String("ERROR")) {
                    showPlayLook(true);
                    break;
                }
            }
        }
        core::call(window.theresize);
    } catch (const std::exception&) {
    }
}

// The play button up (play) or the pause button up.
void LibraryPart::showPlayLook(bool play)
{
    player::PlayerControls& c = player_.controls;
    c.play.over->setVisible(play);
    c.play.plain->setVisible(play);
    c.pause.over->setVisible(!play);
    c.pause.plain->setVisible(!play);
}

void LibraryPart::lstPlayLists_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 13)
        lists.lstTracks->setFocus();
    core::call(window.KeyDown, KeyCode, Shift);
}

void LibraryPart::lstArtists_KeyDown(int KeyCode, int Shift)
{
    lstPlayLists_KeyDown(KeyCode, Shift);
}

void LibraryPart::lstTracks_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 13)
        lstTracks_DblClick();
    core::call(window.KeyDown, KeyCode, Shift);
}

} // namespace corvane::library
