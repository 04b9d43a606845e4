// What the history reaches of the main window.
#include "app/frmBrowser.h"
#include "library/LibraryPart.h"
#include "web/WebPart.h"

namespace corvane::app {

void frmBrowser::wireSettingsAndHistory()
{
    web_->history.attach({&datHistory, [this] { return settings_.prefs.Save_History; },
                          [this] { return web_->tabs.currentbrowser; },
                          [this](const QStringList& newestFirst) { library_->ShowMusicHistory(newestFirst); }, this});
}

} // namespace corvane::app
