/*
 * Runs the preferences dialog: three frames on one window, of which the Options, History and Back
 * Up buttons show one at a time after hideallframes hides them all. The Options ticks follow
 * chained enable rules, and Apply turns them into eleven settings rows that SettingsRows writes to
 * the history file named by datHistory, so Form_Load must have set that file before Apply. The
 * History page's buttons act on the main window's library and history through Forms, and closing
 * the window only hides it until unloadme is set.
 */
#include "app/preferences/frmInfo.h"

#include "app/login/frmLogin.h"
#include "app/settings/SettingsRows.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "core/WindowPlacement.h"
#include "data/Schema.h"
#include "library/page/LibraryMaintenance.h"
#include "library/page/LibraryPart.h"
#include "library/addmedia/frmAddMedia.h"
#include "platform/desktop/Dialogs.h"
#include "web/WebPart.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>

namespace corvane::app {

// The controls must exist before cmdOptions_Click runs, since it hides and shows their frames; the
// dialog opens on Options, centred on the screen.
frmInfo::frmInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Corvane - Preferences"));
    buildControls();
    cmdOptions_Click(); // the page in front at first
    core::centerOnScreen(*this);
}

void frmInfo::Form_Load()
{
    unloadme = false;
    // Apply writes its rows straight to the file (SettingsRows): the
    // control only names it, no record set of the whole history is read.
    datHistory.setDatabaseName(core::inApplicationFolder(data::kHistoryFile));
    datHistory.setRecordSource(QStringLiteral("SELECT * from tblHistory"));
}

void frmInfo::closeEvent(QCloseEvent* event)
{
    // With unloadme set the close goes through; otherwise the event is ignored and the dialog
    // stays alive, hidden, keeping its page and ticks.
    if (unloadme) {
        event->accept();
        return;
    }
    hide(); // closing keeps the dialog with its page and ticks
    event->ignore();
}

void frmInfo::hideallframes()
{
    fraOptions->hide();
    fraMisc->hide();
    fraBackUp->hide();
}

void frmInfo::cmdOptions_Click()
{
    hideallframes();
    fraOptions->show();
}

void frmInfo::cmdHistory_Click()
{
    hideallframes();
    fraMisc->show();
}


// chkCustom depends on chkMSN and chkSaveMSN on both: unticking MSN disables both boxes, and
// ticking it enables SaveMSN again only if Custom is still ticked.
void frmInfo::chkMSN_Click()
{
    const bool on = chkMSN->isChecked();
    chkCustom->setEnabled(on);
    chkSaveMSN->setEnabled(on && chkCustom->isChecked());
}

void frmInfo::chkCustom_Click()
{
    chkSaveMSN->setEnabled(chkCustom->isChecked());
}

void frmInfo::chkMultiLogin_Click()
{
    const bool on = chkMultiLogin->isChecked();
    cmdNewUser->setEnabled(on);
    chkAutoLogin->setEnabled(on);
}

void frmInfo::cmdNewUser_Click()
{
    frmLogin& login = Forms::Login();
    login.show();
    login.raise();
    login.cmdNew_Click();
}

QList<QPair<int, QString>> frmInfo::applyRows() const
{
    // Because disabled boxes keep their ticks, the dependent values are recomputed here: with MSN
    // unticked, records 12 and 13 are written as off even if Custom and SaveMSN still show ticks;
    // likewise record 15 needs multi-login on.
    const bool msn = chkMSN->isChecked();
    const bool custom = msn && chkCustom->isChecked();
    const bool multi = chkMultiLogin->isChecked();
    return {
        {9, settingText(chkSettings->isChecked())},
        {10, settingText(chkHomePages->isChecked())},
        {11, settingText(msn)},
        {12, settingText(custom)},
        {13, settingText(custom && chkSaveMSN->isChecked())},
        {14, settingText(multi)},
        {15, settingText(multi && chkAutoLogin->isChecked())},
        {16, settingText(chkHistory->isChecked())},
        {17, settingText(chkGoogle->isChecked())},
        {18, settingText(chkFile->isChecked())},
        {19, settingText(chkSubFolders->isChecked())},
    };
}

void frmInfo::cmdApply_Click()
{
    // The eleven rows are written together or not at all; a row that has
    // gone missing is written afresh.
    QList<SettingsRows::Write> writes;
    // Each of the eleven rows is queued in Store mode; nothing is written until write() takes the
    // whole list.
    for (const auto& [id, text] : applyRows())
        writes.append({id, text, SettingsRows::Write::Store});
    bool saved = false;
    // Any std::exception from write leaves saved false and is only logged, and the user then sees
    // the not-saved message.
    try {
        SettingsRows(datHistory.DatabaseName()).write(writes);
        saved = true;
    } catch (const std::exception& error) {
        qWarning("Corvane: the settings were not saved: %s", error.what());
    }
    if (saved)
        platform::MsgBox(QStringLiteral("Your settings have been saved.\nMost changes will only take affect when you "
                                        "restart this application."),
                         platform::Msg::OKOnly | platform::Msg::Information, QStringLiteral("Settings Saved"), this);
    else
        platform::MsgBox(QStringLiteral("Your settings could not be saved."),
                         platform::Msg::OKOnly | platform::Msg::Exclamation, QStringLiteral("Settings Not Saved"),
                         this);
    // Through closeEvent this hides the dialog unless unloadme is set, after either message.
    close(); // only hides
}

void frmInfo::cmdDeleteHistory_Click()
{
    Forms::Browser().web().history.mnuHistory_Click();
}

void frmInfo::cmdEmpty_Click()
{
    // Returns silently while another library action runs, before asking anything.
    if (Forms::Browser().library().maintenance().busy())
        return;
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete every file from your media library?"),
                         platform::Msg::YesNo, QStringLiteral("Emptying Library"), this) != platform::Msg::Yes)
        return;
    frmBrowser& browser = Forms::Browser();
    library::LibraryPart& library = browser.library();
    // A false result means nothing was deleted, so the dialog stays open with its message.
    if (!library.maintenance().EmptyLibrary()) {
        platform::MsgBox(QStringLiteral("The media library could not be emptied. Nothing was deleted."),
                         platform::Msg::OKOnly | platform::Msg::Exclamation, QStringLiteral("Emptying Library"), this);
        return;
    }
    const bool addNow =
        platform::MsgBox(QStringLiteral("Media library is now empty.\r\nWould you like to add new media now?"),
                         platform::Msg::YesNo, QStringLiteral("Emptying Library"), this) == platform::Msg::Yes;
    // With Yes, the add-media dialog is shown before the lists are cleared and this dialog hidden;
    // with No, the main window is shown, this dialog hidden, the lists cleared, and the load timer
    // started.
    if (addNow) {
        // The lists stay empty, fixed views and all, until the dialog's
        // "add folder" or "cancel" reloads them.
        Forms::AddMedia().show();
        library.clearLists();
        close();
    } else {
        browser.show();
        close();
        library.clearLists();
        browser.tmrLoad().start(); // the lists come back at its reload step
    }
}

void frmInfo::cmdReset_Click()
{
    if (Forms::Browser().library().maintenance().busy())
        return;
    if (platform::MsgBox(QStringLiteral("Are you sure you want to reset all the play counts?"), platform::Msg::YesNo,
                         QStringLiteral("Reset Play Count"), this) != platform::Msg::Yes)
        return;
    // The lists stay as they are: a "[Top 20]" shown keeps its rows until a
    // view is chosen again.
    if (!Forms::Browser().library().maintenance().ResetPlayCounts()) {
        // As with emptying, a false result returns before the success message, and the dialog
        // stays open.
        platform::MsgBox(QStringLiteral("The play counts could not be reset. No play count was changed."),
                         platform::Msg::OKOnly | platform::Msg::Exclamation, QStringLiteral("Reset Play Count"), this);
        return;
    }
    platform::MsgBox(QStringLiteral("All media files play count's have been reset to 0."), platform::Msg::OKOnly,
                     QStringLiteral("Reset Play Count"), this);
}

// Expects true when a library action starts and false when it ends; together with the busy()
// checks it keeps a second Empty or Reset from starting.
void frmInfo::libraryBusy(bool busy)
{
    // No second action on the library while one runs.
    cmdEmpty->setEnabled(!busy);
    cmdReset->setEnabled(!busy);
}

void frmInfo::cmdAddMedia_Click()
{
    Forms::AddMedia().show();
}

} // namespace corvane::app
