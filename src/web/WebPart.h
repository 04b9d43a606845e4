#pragma once

#include "web/AddressBar.h"
#include "web/AddressEntry.h"
#include "web/ClosedPages.h"
#include "web/Favourites.h"
#include "web/FavouritesPanel.h"
#include "web/History.h"
#include "web/Navigation.h"
#include "web/PlayerAndLibrary.h"
#include "web/SiteSignIn.h"
#include "web/TabStrip.h"
#include "web/Tabs.h"
#include "web/WebMenus.h"
#include "web/WebWindow.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace corvane::web {

// The web browser's part of the main window: the tab strip, the address
// bar, the favourites panel and the browsers, and the classes that make
// them work: the tabs (Tabs), the address bar's Enter, drops and cmdGo
// (AddressEntry), back, forward, refresh and the searches (Navigation), the
// favourites and their dialog (Favourites, frmAdd) and the sign-in to the
// two sites (SiteSignIn).
// The shell reaches it through the procedures below; it reaches the rest of
// the window through its links (WebWindow) and its menu entries (WebMenus).
class WebPart {
public:
    // The controls go onto the window's surface; `reset` hides every hover
    // image of the window.
    WebPart(QWidget* surface, const std::function<void()>& reset, WebWindow links);
    ~WebPart();

    WebWindow window;
    // The menu entries, once the window has handed them over (connectMenus).
    WebMenus menus;
    QWidget* surface;
    TabStrip strip;
    AddressBar bar;
    FavouritesPanel favourites;

    // The web-tab control arrays; element 0 of each is never a tab.
    QList<skin::SkinImage*>& tabtab;
    QList<QWebEngineView*> Browser;
    // The background browser, on the maker's background page.
    QWebEngineView* BrowserBG = nullptr;
    QComboBox* cmbAddress = nullptr;
    QLineEdit* txtAddress = nullptr;
    skin::SkinImage* imgMusicTab = nullptr;

    History history;
    Tabs tabs;
    AddressEntry entry;
    Navigation navigation;
    // The favourites panel at work (its controls are `favourites`).
    Favourites favs;
    SiteSignIn signIn;

    // The page of an open tab (nullptr for element 0 and closed tabs), and
    // the background page, made on first use.
    QWebEnginePage* page(int Index) const;
    QWebEnginePage* backgroundPage();
    // Tab Index's page: made for a new tab, deleted when the tab closes.
    // The tab's slot then holds a new view that never had a page; the
    // memory the page held goes back to the system once the processes of
    // the pages closed in a row have ended (ClosedPages).
    void setPage(int Index, QWebEnginePage* page);
    void deletePage(int Index);

    // The player and the library the browser calls; a test puts a recorder
    // in their place (nullptr: the window's again, window.media).
    PlayerAndLibrary& media();
    void setMedia(PlayerAndLibrary* replacement);

    // Keeps the browser's menu entries, connects and enables them.
    void connectMenus(const WebMenus& entries);
    // Log-out: the pages go, then the user's profile.
    void logOut();

    // The window's outer width in twips, as the layout counts it.
    int windowWidth() const;

    // Sends the background browser to the maker's background page.
    void showBackgroundPage();

    // The procedures the shell calls.
    void CorrectTabs() { tabs.CorrectTabs(); }
    void tabClose_Click(int Index) { tabs.tabClose_Click(Index); }
    void tabtab_MouseUp(int Index, int Button, int, int, int) { tabs.tabtab_MouseUp(Index, Button); }
    void imgMusicTab_MouseUp(int Button, int, int, int) { tabs.imgMusicTab_MouseUp(Button); }
    void tabMusicClose_Click() { tabs.tabMusicClose_Click(); }
    void imgMusicTabMini_Click() { tabs.imgMusicTabMini_Click(); }
    void cmbAddress_KeyDown(int KeyCode, int Shift) { entry.cmbAddress_KeyDown(KeyCode, Shift); }
    void txtAddress_KeyDown(int KeyCode, int Shift) { entry.txtAddress_KeyDown(KeyCode, Shift); }
    void cmdGo() { entry.cmdGo(); }
    void cmbType_Click() { entry.cmbType_Click(); }
    // The history of a kind: the address bar's drop-down or "[Last 20]".
    void PopulateHistory(const QString& HistType);
    // The favourites: the panel opened or closed, the add-favourite dialog
    // opened and cancelled, the favourites read again (the library's reload).
    void cmdFavs_Click() { favs.cmdFavs_Click(); }
    void imgAddOver_Click() { favs.imgAddOver_Click(); }
    void frmAdd_cmdCancel_Click();
    void LoadFavs() { favs.LoadFavs(); }

private:
    QList<QPointer<QWebEnginePage>> pages_; // parallel to Browser
    QPointer<QWebEnginePage> backgroundPage_;
    PlayerAndLibrary* media_;
    ClosedPages closedPages_;
};

} // namespace corvane::web
