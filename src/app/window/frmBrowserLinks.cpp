// What the parts reach of the main window: the browser's, the library's
// and the player's links, the player's steps that reach the address box,
// and the history's links.
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/settings/DateStamp.h"
#include "app/settings/SettingsRows.h"
#include "app/window/MainLayout.h"
#include "app/window/MainRegions.h"
#include "app/window/WindowPlayerAndLibrary.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "library/page/LibraryPart.h"
#include "platform/desktop/FileAssociation.h"
#include "player/PlayerPart.h"
#include "player/PlayerWindow.h"
#include "player/frmVideo.h"
#include "web/WebPart.h"
#include "web/WebWindow.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <utility>

namespace corvane::app {

web::WebWindow frmBrowser::webLinks()
{
    web::WebWindow links;
    links.window = this;
    links.fraMusicTab = regions_->fraMusicTab;
    links.media = media_.get();
    links.windowWidth = [this] { return centralWidget()->width() * skin::kTwipsPerPixel + kFrameWidthTwips; };
    links.Form_Resize = [this] { Form_Resize(); };
    links.loading = [this] { return load_.tmrLoad.isActive(); };
    links.takeStartedWithCommand = [this] { return std::exchange(StartedWithCommand, false); };
    links.closeMusic = [this] { player_->closeMusic(); };
    links.hideVideoWindow = [this] { player_->playback.video().hide(); };
    links.libraryHasTracks = [this] {
        const QAbstractItemModel* tracks = library_->lists.lstTracks->model();
        return tracks && tracks->rowCount() > 0;
    };
    links.mnuAddToLibrary_Click = [this] { mnuAddToLibrary_Click(); };
    links.favouritesFile = [this] { return datFav.DatabaseName(); };
    links.videoShown = [this] { return player_->IsVideo || player_->VisualisationShown; };
    links.showVideoArea = [this](bool shown) {
        player_->controls.picVideo->setVisible(shown);
        if (!shown)
            player_->video.CloseHole();
    };
    links.signInAllowed = [this] {
        return Forms::isLoginLoaded() && Forms::Login().Allow_Multiple_Users && settings_.prefs.Auto_Login;
    };
    links.siteEmail = [](web::SignInSite site) {
        if (!Forms::isLoginLoaded())
            return QString();
        const frmLogin& login = Forms::Login();
        return site == web::SignInSite::Social ? login.MySpaceE : login.HotmailE;
    };
    links.sitePassword = [](web::SignInSite site) {
        if (!Forms::isLoginLoaded())
            return QString();
        return Forms::Login().sitePassword(site == web::SignInSite::Social ? QStringLiteral("MySpaceP")
                                                                           : QStringLiteral("HotmailP"));
    };
    return links;
}

library::LibraryWindow frmBrowser::libraryLinks()
{
    library::LibraryWindow links;
    links.Form_Resize = [this] { Form_Resize(); };
    links.showLoading = [](const QString& caption) {
        if (Forms::isActivateLoaded())
            Forms::Activate().setStatus(caption);
    };
    links.PopulateHistory = [this](const QString& kind) { web_->PopulateHistory(kind); };
    // A favourites file that could not be read (the load said so) keeps no
    // reload from going on.
    links.LoadFavs = [this] { core::skipOnError([&] { web_->LoadFavs(); }); };
    links.focusAddress = [this] { web_->txtAddress->setFocus(); };
    links.cmbAddressText = [this] { return web_->cmbAddress->currentText(); };
    links.cmbAddress_KeyDown = [this](int KeyCode, int Shift) { web_->cmbAddress_KeyDown(KeyCode, Shift); };
    links.cmdAssociate = [this] { cmdAssociate(); };
    links.clearAddress = [this] { web_->cmbAddress->setEditText(QString()); };
    links.fillEditPlayList = [](const QStringList& names) {
        if (Forms::isInfoLoaded())
            Forms::Info().fillEditPlayList(names);
    };
    links.CleanUpAge = [this] { return settings_.prefs.CleanUpAge; };
    links.cleanedUp = [this] {
        // Record 5 takes today's date when its row is there; the days stay 0
        // until the next settings load reckons them again.
        try {
            SettingsRows(datHistory.DatabaseName()).write({{5, DateStamp(), SettingsRows::Write::Edit}});
        } catch (const std::exception& error) {
            qWarning("Corvane: the clean-up's date was not stored: %s", error.what());
        }
        settings_.prefs.CleanUpAge = 0;
    };
    // A track chosen while a video window is about counts as one of its
    // resizes; a docked picture stays docked.
    links.theresize = [this] {
        if (player_->video.videoMade())
            player_->video.video().theresize();
    };
    // The lists' keys reach the dispatcher before the lists (KeyForwarding),
    // so KeyDown stays unset.
    return links;
}

// The program is the user's program for MP3 files: written only when
// something changed, and skipped where the desktop's folders refuse it.
void frmBrowser::cmdAssociate()
{
    platform::associateMp3WithThisProgram();
}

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
    links.cmbAddressText = [this] { return web_->cmbAddress->currentText(); };
    links.cmbAddress_KeyDown = [this](int KeyCode, int Shift) { web_->cmbAddress_KeyDown(KeyCode, Shift); };
    links.Allow_MSN_Name = [this] { return settings_.prefs.Allow_MSN_Name; };
    links.window = this;
    return links;
}

void frmBrowser::wireAddressFocus()
{
    const auto focusAddress = [this] { web_->txtAddress->setFocus(); };
    player_->order.switches.focusAddress = focusAddress;
    player_->progress.focusAddress = focusAddress;
    // The playback tick's first step: on the music tab, an address box that
    // still shows the address the browser last wrote into it is emptied.
    player_->progress.AddressStep = [this] {
        QLineEdit* address = web_->txtAddress;
        if (web_->tabs.MusicTabActive && !address->text().isEmpty() && address->text() == web_->tabs.LastShownAddress)
            address->clear();
    };
}

void frmBrowser::wireHistory()
{
    web_->history.attach({&datHistory, [this] { return settings_.prefs.Save_History; },
                          [this] { return web_->tabs.currentbrowser; },
                          [this](const QStringList& newestFirst) { library_->ShowMusicHistory(newestFirst); }, this});
}

} // namespace corvane::app
