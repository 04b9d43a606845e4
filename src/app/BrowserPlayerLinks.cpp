// The player's links to the rest of the main window.
#include "app/frmBrowser.h"
#include "library/LibraryPart.h"
#include "player/PlayerWindow.h"
#include "web/WebPart.h"

#include <QLineEdit>

namespace corvane::app {

player::PlayerWindow frmBrowser::playerLinks()
{
    player::PlayerWindow links;
    links.AddSiteToHistory = [this](const QString& HistType, const QString& HistText) {
        web_->history.AddSiteToHistory(HistText, HistType);
    };
    links.loading = [this] { return load_.tmrLoad.isActive(); };
    links.Form_Resize = [this] { Form_Resize(); };
    links.sidePanelOpen = [this] { return web_->favourites.isOpen(); };
    links.cmdFavs_Click = [this] { web_->cmdFavs_Click(); };
    // Play with nothing loaded plays the track list's selection.
    links.lstTracks_DblClick = [this] { library_->lstTracks_DblClick(); };
    links.focusAddress = [this] { web_->txtAddress->setFocus(); };
    links.window = this;
    return links;
}

} // namespace corvane::app
