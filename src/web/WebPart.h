#pragma once

#include "web/AddressBar.h"
#include "web/FavouritesPanel.h"
#include "web/History.h"
#include "web/TabStrip.h"

#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWebEngineView;
class QWidget;

namespace corvane::web {

// The web browser's part of the main window: the tab strip, the address
// bar, the favourites panel and the browsers, with the procedures the shell
// reaches. The tab strip, the address bar, the history and the favourites
// fill in the procedures that do nothing yet.
class WebPart {
public:
    // The controls go onto the window's surface; `reset` hides every hover
    // image of the window.
    WebPart(QWidget* surface, const std::function<void()>& reset);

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

    // The music tab is the selected page (the tab strip keeps it current).
    bool MusicTabActive = true;
    // A web tab's page is in view.
    bool WebTabShown = true;

    // Sends the background browser to the maker's background page.
    void showBackgroundPage();

    // Not done yet: the tab strip.
    void CorrectTabs();
    void tabClose_Click(int Index);
    void tabtab_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void imgMusicTabMini_Click();
    // Not done yet: selecting and closing the music tab.
    void imgMusicTab_MouseUp(int Button, int Shift, int X, int Y);
    void tabMusicClose_Click();
    // Not done yet: the address bar.
    void cmbAddress_KeyDown(int KeyCode, int Shift);
    void cmdGo();
    // Not done yet: a mode chosen in cmbType.
    void cmbType_Click();
    // The history of a kind: the address bar's drop-down or "[Last 20]".
    void PopulateHistory(const QString& HistType);
    // Not done yet: the favourites panel and the add-favourite dialog.
    void cmdFavs_Click();
    void imgAddOver_Click();
    void frmAdd_cmdCancel_Click();
};

} // namespace corvane::web
