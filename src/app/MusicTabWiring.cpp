// The music page's parts joined to the window: the library's and the
// player's calls into the window, and their menu entries.
#include "app/Forms.h"
#include "app/MenuTree.h"
#include "app/frmActivate.h"
#include "app/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "library/LibraryPart.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QAction>
#include <QLineEdit>

namespace corvane::app {

namespace {
// A menu entry that runs `click`. Qt ticks a checkable entry before it says
// so: the tick goes back to what it was, and the handler decides.
QAction* onMenuClick(const MenuTree& tree, const char* name, QObject* context, std::function<void()> click)
{
    QAction* action = tree.action(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, context, [action, click = std::move(click)] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        core::skipOnError(click);
    });
    action->setEnabled(true);
    return action;
}
} // namespace

void frmBrowser::wireMusicTab()
{
    library::LibraryPart& library = *library_;
    player::PlayerPart& player = *player_;
    const auto focusAddress = [this] { web_->txtAddress->setFocus(); };

    library.window.Form_Resize = [this] { Form_Resize(); };
    library.window.showLoading = [](const QString& caption) {
        if (Forms::isActivateLoaded())
            Forms::Activate().setStatus(caption);
    };
    library.window.PopulateHistory = [this](const QString& kind) { web_->PopulateHistory(kind); };
    // The lists' keys reach the dispatcher before the lists (KeyForwarding),
    // so KeyDown stays unset. LoadFavs, cmdAssociate and theresize come with
    // the favourites panel, the file association and the video window.
    library.mnuMusicJustTracks = onMenuClick(*menuTree_, "mnuMusicJustTracks", this,
                                             [&library] { library.mnuMusicJustTracks_Click(); });

    player::RepeatShuffle& switches = player.order.switches;
    switches.focusAddress = focusAddress;
    switches.mnuRepeat = onMenuClick(*menuTree_, "mnuRepeat", this, [&switches] { switches.mnuRepeat_Click(); });
    switches.mnuShuffle = onMenuClick(*menuTree_, "mnuShuffle", this, [&switches] { switches.mnuShuffle_Click(); });
    player.progress.focusAddress = focusAddress;
}

} // namespace corvane::app
