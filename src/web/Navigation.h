#pragma once

#include <QTimer>
#include <QWebEnginePage>

namespace corvane::web {

class WebPart;

// Back, forward, refresh, refresh of all tabs and the timed refresh of the
// current tab; the web and lyric searches, the online help and the maker's
// home page.
class Navigation {
public:
    explicit Navigation(WebPart& web);

    // Timer ticks counted toward the refresh period.
    int RefreshTicks = 0;
    // The timed refresh: a tick a second while the tick box is ticked.
    QTimer tmrRefresh;

    void imgBackOver_Click();
    void imgForwardOver_Click();
    void lblRefresh2_Click();
    void mnuRefreshAll_Click();

    void imgCheck_Click();
    void imgCheckChecked_Click();
    void mnuSetAutoRefresh_Click();
    void txtRefresh_Change();
    void tmrRefresh_Timer();

    void mnuWebSearch_Click();
    void mnuLyricSearch_Click();
    // The right button (2) pops up the help menu; any other opens the
    // online help.
    void imgHelp_MouseUp(int Button);
    void mnuOnlineHelp_Click();
    void lblCopyright_Click();

private:
    void userAction(QWebEnginePage::WebAction action);
    void reload();

    WebPart& web_;
};

} // namespace corvane::web
