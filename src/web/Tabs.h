#pragma once

#include <QString>

class QWebEngineNewWindowRequest;
class QWebEnginePage;
class QWidget;

namespace corvane::web {

class WebPart;

// The web tabs and the music tab: opening a tab, selecting, closing and
// laying out the tabs, the window's caption, the border line's gap, the
// background page, and what the pages tell (loaded, failed, new title,
// a new window). Tab n is element n of the parallel arrays of WebPart and
// TabStrip; element 0 is never a tab and an index is never used twice.
class Tabs {
public:
    explicit Tabs(WebPart& web);

    // The current web tab; 0 for none.
    int currentbrowser = 0;
    // The index the next tab gets; callers set it to Browser's count.
    int NextTabIndex = 0;
    // The music tab is the selected page.
    bool MusicTabActive = true;
    // A web tab's page is in front.
    bool WebTabShown = true;
    // False while the background page is the page in view.
    bool WebTabOpened = true;
    // What this strip last wrote into the address box: a loaded page and
    // the loss of the shown page change the box only while it still holds
    // this, so typing survives them.
    QString LastShownAddress;

    // Tab Index is open: its page is there (its browser shows only while
    // the tab is in front).
    bool isOpen(int Index) const;
    // The address (without a user name or password) and title (without the
    // characters that turn the text's direction) of an open tab's page;
    // empty for any other.
    QString LocationURL(int Index) const;
    QString LocationName(int Index) const;

    // Opens tab NextTabIndex on the address box's text, or on the page a
    // pop-up asked for, and selects it.
    void GetNewBrowser(QWebEngineNewWindowRequest* popup = nullptr);
    void CorrectTabs();
    void TabChange();
    void ShowNextBrowser();
    void CheckOpenBrowser();
    void OpenWebsite();

    // Selects tab Index (a closed one: the lowest-numbered open tab); the
    // right button (2) pops up the tab menu instead.
    void tabtab_MouseUp(int Index, int Button);
    void tabClose_Click(int Index);
    void imgMusicTab_MouseUp(int Button);
    void tabMusicClose_Click();
    void imgMusicTabMini_Click();
    void mnuCloseCurrentTab_Click();
    void mnuCloseAllTabs_Click();
    void mnuMusicTabTab_Click();

    // What the page of tab Index tells.
    void Browser_NavigateComplete2(int Index);
    void Browser_TitleChange(int Index, const QString& title);
    // A page (a tab's or the background page) asks for a new window: a
    // window the user asked for becomes a tab, any other is refused.
    void Browser_NewWindow2(QWebEngineNewWindowRequest& request);

private:
    // Shows the page in front (a tab's browser, the background browser or
    // the music page) above the others and hides every other browser.
    void bringToFront(QWidget* front);
    void connectElement(int Index);
    void connectPage(int Index, QWebEnginePage* page);
    void placeTab(int Index, int left);
    void setCaption(const QString& caption);
    void runLineTo(int x2);
    void gapUnder(int left, int right);
    int pitch() const;

    WebPart& web_;
};

} // namespace corvane::web
