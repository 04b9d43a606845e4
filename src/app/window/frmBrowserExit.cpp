// Ending the program and logging out.
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "platform/desktop/Dialogs.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace corvane::app {

bool frmBrowser::anyWebTabOpen() const
{
    for (const QLabel* tab : web_->tabtab)
        if (!tab->isHidden())
            return true;
    return false;
}

void frmBrowser::closeEvent(QCloseEvent* event)
{
    int cancel = 0;
    core::atQtEdge([&] { Form_QueryUnload(cancel, 0); });
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void frmBrowser::Form_QueryUnload(int& Cancel, int)
{
    LoggingOut = false;
    if (anyWebTabOpen() &&
        platform::MsgBox(QStringLiteral("You currently have web tabs open, are you sure you want to exit?"),
                         platform::Msg::YesNo, QStringLiteral("Exit Corvane"), this) == platform::Msg::No) {
        Cancel = 1;
        return;
    }
    mainclose = true;
    try {
        Media::MciCloseAll();
        player_->playback.tellNothingPlays();
        QApplication::processEvents();
        settings_.SaveSettings(); // not logging out: saves and ends the program
    } catch (...) {
        Forms::endProgram(); // the user has chosen to leave: an error on the way out does not keep the program
        throw;
    }
}

void frmBrowser::mnuExit_Click()
{
    LoggingOut = false;
    close(); // the close sequence
}

void frmBrowser::mnuLogout_Click()
{
    LoggingOut = true;
    core::skipOnError([&] { settings_.SaveSettings(); });
    if (anyWebTabOpen()) {
        if (platform::MsgBox(QStringLiteral("You currently have web tabs open, are you sure you want to log out?"),
                             platform::Msg::YesNo, QStringLiteral("Log Out Corvane"), this) == platform::Msg::No)
            return; // still logged in, the settings saved
        for (int i = 0; i < web_->tabtab.size(); ++i)
            core::skipOnError([&] { web_->tabClose_Click(i); });
    }
    web_->logOut(); // the user's pages and browser profile
    // Playback goes on while nobody is logged in. The last user's password
    // does not stay in the box for the next person at the desk.
    Forms::Login().txtPassword->clear();
    Forms::Login().show();
    Forms::Activate().hide();
    hide();
}

} // namespace corvane::app
