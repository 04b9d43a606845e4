/*
 * Wires the address bar's navigation controls to the current web tab: back, forward, reload, the
 * auto-refresh check and its timer, searches, help and the maker link. The constructor routes each
 * signal through core::skipOnError. Moves the user makes tell signIn first, so the tab's sign-ins
 * may run again; the timer's reload does not. Searches and help put an address into the address
 * box and go through cmdGo, as a typed address does.
 */
#include "web/Navigation.h"

#include "core/Addresses.h"
#include "core/ErrorStyle.h"
#include "platform/desktop/Dialogs.h"
#include "web/AddressText.h"
#include "web/WebPart.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QWebEnginePage>

namespace corvane::web {

Navigation::Navigation(WebPart& web) : web_(web)
{
    AddressBar& bar = web_.bar;
    // The timer ticks once a second; RefreshTicks counts those ticks up to the period typed in
    // txtRefresh.
    tmrRefresh.setInterval(1000);
    const auto on = [](auto* sender, auto signal, auto action) {
        // The sender is also the context object, so each connection ends when its widget is
        // destroyed.
        QObject::connect(sender, signal, sender, [action] { core::skipOnError(action); });
    };
    on(&tmrRefresh, &QTimer::timeout, [this] { tmrRefresh_Timer(); });
    on(bar.back.over, &skin::SkinImage::clicked, [this] { imgBackOver_Click(); });
    on(bar.forward.over, &skin::SkinImage::clicked, [this] { imgForwardOver_Click(); });
    on(bar.lblRefresh2, &skin::SkinImage::clicked, [this] { lblRefresh2_Click(); });
    on(bar.imgCheck, &skin::SkinImage::clicked, [this] { imgCheck_Click(); });
    on(bar.imgCheckChecked, &skin::SkinImage::clicked, [this] { imgCheckChecked_Click(); });
    on(bar.txtRefresh, &QLineEdit::textChanged, [this] { txtRefresh_Change(); });
    on(web_.favourites.lblCopyright, &skin::SkinImage::clicked, [this] { lblCopyright_Click(); });
    // Qt's right button becomes 2 and any other button 1, the numbers imgHelp_MouseUp tests.
    QObject::connect(bar.imgHelp, &skin::SkinImage::mouseReleased, bar.imgHelp, [this](Qt::MouseButton button) {
        core::skipOnError([&] { imgHelp_MouseUp(button == Qt::RightButton ? 2 : 1); });
    });
}

// The user moves the current tab: its sign-ins may run once more.
void Navigation::userAction(QWebEnginePage::WebAction action)
{
    const int current = web_.tabs.currentbrowser;
    web_.signIn.userNavigates(current);
    if (QWebEnginePage* page = web_.page(current))
        page->triggerAction(action);
}

void Navigation::imgBackOver_Click()
{
    userAction(QWebEnginePage::Back);
}

void Navigation::imgForwardOver_Click()
{
    userAction(QWebEnginePage::Forward);
}

void Navigation::lblRefresh2_Click()
{
    web_.signIn.userNavigates(web_.tabs.currentbrowser);
    reload();
}

// The current tab loads again, and the background page while it is the
// page in view.
void Navigation::reload()
{
    if (QWebEnginePage* page = web_.page(web_.tabs.currentbrowser))
        page->triggerAction(QWebEnginePage::Reload);
    if (!web_.tabs.WebTabOpened)
        web_.backgroundPage()->triggerAction(QWebEnginePage::Reload);
}

void Navigation::mnuRefreshAll_Click()
{
    // Slots of Browser whose tab is closed are skipped; each open tab has its sign-ins allowed
    // again before it reloads.
    for (int i = 0; i < web_.Browser.size(); ++i)
        if (web_.tabs.isOpen(i)) {
            web_.signIn.userNavigates(i);
            web_.page(i)->triggerAction(QWebEnginePage::Reload);
        }
}

void Navigation::imgCheck_Click()
{
    web_.bar.imgCheckChecked->show();
    web_.bar.txtRefresh->setEnabled(true);
    // The check box only shows the checked picture; the timer then counts while that picture is
    // visible.
    tmrRefresh.start();
}

void Navigation::imgCheckChecked_Click()
{
    web_.bar.imgCheckChecked->hide();
    web_.bar.txtRefresh->setEnabled(false);
    tmrRefresh.stop();
    // Clearing the count means that checking again starts a whole new period.
    RefreshTicks = 0;
}

void Navigation::mnuSetAutoRefresh_Click()
{
    const std::optional<QString> answer =
        platform::dialogs().InputBox(QStringLiteral("How long do you want between each auto refresh?"),
                                     QStringLiteral("Auto Refresh"), QStringLiteral("60"), web_.window.window);
    bool numeric = false;
    // A cancelled or non-numeric answer changes nothing: "90" is taken, "ninety" is not. The
    // answer is stored as typed, untrimmed.
    if (answer)
        answer->trimmed().toDouble(&numeric);
    if (!numeric)
        return;
    web_.bar.txtRefresh->setText(*answer);
    imgCheck_Click();
}

void Navigation::txtRefresh_Change()
{
    // Editing the period starts the count again from zero.
    RefreshTicks = 0;
}

void Navigation::tmrRefresh_Timer()
{
    if (web_.bar.imgCheckChecked->isHidden())
        return;
    // Only a whole number of seconds, at least one, is a period; any other
    // text neither refreshes nor lets the count run on.
    bool whole = false;
    const int period = web_.bar.txtRefresh->text().trimmed().toInt(&whole);
    if (!whole || period < 1)
        return;
    // With a period of 60, ticks 1 to 59 return here and the 60th reloads, one minute after the
    // count began.
    if (++RefreshTicks < period)
        return;
    reload(); // the timer is no user going to the page: no sign-in is sent again
    RefreshTicks = 0;
}

void Navigation::mnuWebSearch_Click()
{
    const std::optional<QString> answer = platform::dialogs().InputBox(
        QStringLiteral("What are you searching for?"), QStringLiteral("Web Search"), QString(), web_.window.window);
    // A cancelled or empty answer searches for nothing.
    if (!answer || answer->isEmpty())
        return;
    // The search address is built from the answer and the search tail, then sent through cmdGo as
    // a typed address would be.
    web_.cmbAddress->setEditText(AddressText::searchAddress(*answer, AddressText::kSearchTail));
    web_.cmdGo();
}

void Navigation::mnuLyricSearch_Click()
{
    web_.cmbAddress->setEditText(
        AddressText::searchAddress(web_.media().NowPlayingTitle(), AddressText::kLyricsTail));
    web_.cmdGo();
}

void Navigation::imgHelp_MouseUp(int Button)
{
    if (Button == 2) {
        // A right click only opens the help menu.
        web_.menus.mnuHelp->popup(QCursor::pos());
        return;
    }
    web_.cmbAddress->setEditText(core::makerHelpPage().toString());
    web_.cmdGo();
    // The last slot of Browser is then selected, as a left click on its tab selects it.
    web_.tabs.tabtab_MouseUp(static_cast<int>(web_.Browser.size()) - 1, 1);
}

void Navigation::mnuOnlineHelp_Click()
{
    imgHelp_MouseUp(1);
}

void Navigation::lblCopyright_Click()
{
    // The maker's home page goes through the address box and cmdGo, as a typed address does.
    web_.cmbAddress->setEditText(core::makerHomePage());
    web_.cmdGo();
}

} // namespace corvane::web
