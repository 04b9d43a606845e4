// The main window's load and its load timer's passes.
#include "app/login/frmLogin.h"
#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "core/AppPaths.h"
#include "core/ErrorStyle.h"
#include "core/Useful.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "platform/desktop/Dialogs.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace corvane::app {

void frmBrowser::Form_Load()
{
    SettingsLoadedOnce = false;
    SplashPending = true;
    menus_->mnuLogout->setEnabled(Forms::isLoginLoaded() && Forms::Login().Allow_Multiple_Users);
    menus_->mnuExit->setEnabled(true);
    bindDatabaseFiles();
    mailbox_->cmdDummy->hide();
    load_.LoadTicks = 0;
    mailbox_->Text1.clear();
    openMailbox();
    QApplication::processEvents();
    ListMaybeChanged = true;
    core::skipOnError([&] { web_->cmdFavs_Click(); });
    NoMouseOvers();
    core::skipOnError([&] { player_->mnuQuickFade_Click(); });
    StartedWithCommand = !App::Command().items.isEmpty();
    load_.tmrLoad.start();
    if (StartedWithCommand)
        web_->showBackgroundPage();
    // The data controls are bound, not filled: what reads a table reads it
    // when it needs it (the library's store, the history, the settings rows).
    disconnect(&Forms::Activate(), &frmActivate::loadingComplete, this, nullptr); // one connection
    core::connectAtEdge(&Forms::Activate(), &frmActivate::loadingComplete, this, &frmBrowser::splashComplete);
    Form_Resize(); // laid out before it is first shown
}

// Each file that is there is bound; a missing one is reported and its
// controls stay unbound.
void frmBrowser::bindDatabaseFiles()
{
    struct Binding {
        QString file;
        QList<QPair<data::DataControl*, QString>> controls;
    };
    const Binding bindings[] = {
        {data::kMediaFile, {{&datSong, QStringLiteral("tblSong")}, {&datPlayList, QStringLiteral("tblPlayList")}}},
        {data::kFavsFile, {{&datFav, QStringLiteral("tblFavs")}}},
        {data::kHistoryFile, {{&datHistory, QStringLiteral("tblHistory")}}},
    };
    for (const Binding& binding : bindings) {
        const QString path = core::inApplicationFolder(binding.file);
        if (!Useful::FileExists(path)) {
            platform::MsgBox(QStringLiteral("File missing - ") + binding.file +
                                 QStringLiteral("\nPlease re-install or download the file from '") + core::makerHomePage() +
                                 QLatin1Char('\''),
                             platform::Msg::OKOnly, QStringLiteral("File missing"), this);
            continue;
        }
        for (const auto& [dat, table] : binding.controls) {
            dat->setDatabaseName(path);
            dat->setRecordSource(QStringLiteral("SELECT * from ") + table);
        }
    }
}

// Rebuilds the lists and the address bar's history.
void frmBrowser::reloadLists()
{
    library_->Command1();
    Forms::Activate().setStatus(QStringLiteral("History files"));
    QApplication::processEvents();
    web_->PopulateHistory(QStringLiteral("Web"));
}

// After the timer has stopped: the settings (first pass only), the first
// page, and on the first pass the splash in front of the disabled window
// while the splash's bar still fills: the full bar enables and shows the
// window. A bar that filled first has shown the window, which stays so.
void frmBrowser::finishLoading()
{
    if (!SettingsLoadedOnce) {
        SettingsLoadedOnce = true;
        Forms::Activate().setStatus(QStringLiteral("Previous settings"));
        QApplication::processEvents();
        settings_.LoadSettings();
    }
    if (!web_->cmbAddress->currentText().trimmed().isEmpty()) {
        Forms::Activate().setStatus(QStringLiteral("Initial pages"));
        QApplication::processEvents();
        web_->cmbAddress_KeyDown(13, 0);
    }
    web_->imgAddOver_Click();
    web_->frmAdd_cmdCancel_Click();
    if (SplashPending && Forms::Activate().Timer1.isActive()) {
        setEnabled(false);
        Forms::Activate().show();
        Forms::Activate().raise();
    }
    SplashPending = false;
    web_->CorrectTabs();
}

void frmBrowser::loadPassFailed()
{
    core::skipOnError([&] { web_->CorrectTabs(); });
}

} // namespace corvane::app
