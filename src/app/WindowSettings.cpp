// What the settings and the history reach of the main window.
#include "app/MenuTree.h"
#include "app/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "library/LibraryPart.h"
#include "web/WebPart.h"

#include <QAction>

namespace corvane::app {

void frmBrowser::wireSettingsAndHistory()
{
    web_->history.attach({&datHistory, [this] { return settings_.prefs.Save_History; },
                          [this] { return web_->tabs.currentbrowser; }, library_.get(), this});
    QAction* deleteHistory = menuTree_->action(QStringLiteral("mnuHistory"));
    core::connectAtEdge(deleteHistory, &QAction::triggered, this, [this] { web_->history.mnuHistory_Click(); });
    deleteHistory->setEnabled(true);
}

} // namespace corvane::app
