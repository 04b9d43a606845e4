#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWebEngineView;
class QWidget;

namespace corvane::web {

// The web browser's part of the main window: the controls and procedures
// the shell reaches. The tab strip, the address bar, the history and the
// favourites fill in the procedures that do nothing yet.
class WebPart {
public:
    explicit WebPart(QWidget* window);

    // The web-tab control arrays; element 0 of each is never a tab.
    QList<QLabel*> tabtab;
    QList<QWebEngineView*> Browser;
    // The background browser, on the maker's background page.
    QWebEngineView* BrowserBG = nullptr;
    QComboBox* cmbAddress = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLabel* imgMusicTab = nullptr;

    // Sends the background browser to the maker's background page.
    void showBackgroundPage();

    // Not done yet: the tab strip.
    void CorrectTabs();
    void tabClose_Click(int Index);
    void tabtab_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void imgMusicTabMini_Click();
    // Not done yet: the address bar.
    void cmbAddress_KeyDown(int KeyCode, int Shift);
    void cmdGo();
    // Not done yet: the history.
    void PopulateHistory(const QString& HistType);
    // Not done yet: the favourites panel and the add-favourite dialog.
    void cmdFavs_Click();
    void imgAddOver_Click();
    void frmAdd_cmdCancel_Click();
};

} // namespace corvane::web
