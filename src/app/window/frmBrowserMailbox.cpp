// The main window's mailbox for later starts and the player on the session
// bus.
#include "app/handover/WindowCommandTargets.h"
#include "app/keys/KeyDispatcher.h"
#include "app/startup/App.h"
#include "app/window/frmBrowser.h"
#include "platform/instance/CommandSocket.h"
#include "platform/desktop/Mpris.h"

namespace corvane::app {

void frmBrowser::openMailbox()
{
    if (!commandServer_) {
        // A command handed over comes after the one running, never inside
        // it; its sender hears once it has been carried out.
        commandServer_ = std::make_unique<platform::CommandServer>([this](const platform::HandedCommand& command) {
            commandTargets_->ActivateWindow();
            return mailbox_->handOver(command);
        });
    }
    if (App::InstanceLockHeld() && !commandServer_->isListening() && !commandServer_->listen())
        qWarning("Corvane: later starts cannot hand over their command lines");
    commandServer_->carryOut(App::Command());

    if (!mpris_) {
        mpris_ = std::make_unique<platform::MprisService>(platform::MprisService::Hooks{
            [this](int KeyCode) { KeyDown(KeyCode, 0); }, [this] { return !keyTargets_->playButtonShown(); },
            [this] { commandTargets_->ActivateWindow(); }});
        // Without a session bus the program runs without it; on the bus it
        // tells the desktop the song playing.
        if (mpris_->registerOnBus())
            platform::setNowPlayingSink(mpris_.get());
    }
}

void frmBrowser::setCommandTargets(CommandTargets* targets)
{
    mailbox_->executor.setTargets(targets ? targets : commandTargets_.get());
}

} // namespace corvane::app
