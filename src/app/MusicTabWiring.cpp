// The player's steps that give the keyboard back to the address box.
#include "app/frmBrowser.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QLineEdit>

namespace corvane::app {

void frmBrowser::wireMusicTab()
{
    const auto focusAddress = [this] { web_->txtAddress->setFocus(); };
    player_->order.switches.focusAddress = focusAddress;
    player_->progress.focusAddress = focusAddress;
}

} // namespace corvane::app
