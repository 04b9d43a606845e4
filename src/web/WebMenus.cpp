// The browser's entries of the menu bar and of the tab pop-up.
#include "app/MenuTree.h"
#include "core/ErrorStyle.h"
#include "web/WebPart.h"

#include <QAction>

namespace corvane::web {

void WebPart::connectMenus(const app::MenuTree& tree)
{
    const auto entry = [&tree](const char* name, std::function<void()> click) {
        QAction* action = tree.action(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, action, [click] { core::skipOnError(click); });
        action->setEnabled(true);
    };
    const auto openWebsite = [this] { tabs.OpenWebsite(); };
    entry("mnuWebTab", openWebsite);
    entry("mnuNewTabTab", openWebsite);
    entry("mnuWebsite", openWebsite);
    entry("mnuCloseCurrentTab", [this] { tabs.mnuCloseCurrentTab_Click(); });
    entry("mnuCloseAllTabs", [this] { tabs.mnuCloseAllTabs_Click(); });
    entry("mnuViewMusicTab", [this] { tabs.mnuMusicTabTab_Click(); });
    entry("mnuMusicTabTab", [this] { tabs.mnuMusicTabTab_Click(); });
    entry("mnuSetAutoRefresh", [this] { navigation.mnuSetAutoRefresh_Click(); });
    entry("mnuRefreshAll", [this] { navigation.mnuRefreshAll_Click(); });
    entry("mnuGoForward", [this] { navigation.imgForwardOver_Click(); });
    entry("mnuGoBack", [this] { navigation.imgBackOver_Click(); });
    entry("mnuWebSearch", [this] { navigation.mnuWebSearch_Click(); });
    entry("mnuLyricSearch", [this] { navigation.mnuLyricSearch_Click(); });
    entry("mnuOnlineHelp", [this] { navigation.mnuOnlineHelp_Click(); });
    strip.attachMenu(tree.action(QStringLiteral("mnuTabTab0")));
}

} // namespace corvane::web
