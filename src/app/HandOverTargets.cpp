// The hand-over's and the keys' calls into the web part's address bar and
// navigation.
#include "app/WindowTargets.h"
#include "app/frmBrowser.h"
#include "core/Addresses.h"
#include "web/WebPart.h"

#include <QComboBox>
#include <QLineEdit>

namespace corvane::app {

// The address box gets the address, then Enter there: handled as typed.
void WindowTargets::openAddress(const QString& address)
{
    window_.web().txtAddress->setText(address);
    window_.web().txtAddress_KeyDown(13, 0);
}

WindowTargets::~WindowTargets() = default;

void WindowTargets::imgBackOver_Click()
{
    window_.web().navigation.imgBackOver_Click();
}

void WindowTargets::imgForwardOver_Click()
{
    window_.web().navigation.imgForwardOver_Click();
}

void WindowTargets::lblRefresh2_Click()
{
    window_.web().navigation.lblRefresh2_Click();
}

void WindowTargets::goHomePage()
{
    window_.web().cmbAddress->setEditText(core::makerHomePage());
    window_.web().cmdGo();
}

} // namespace corvane::app
