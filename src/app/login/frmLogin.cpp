#include "app/login/frmLogin.h"

#include "app/handover/HandOver.h"
#include "app/login/LoginRows.h"
#include "app/settings/SettingsRows.h"
#include "app/startup/App.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "core/ErrorStyle.h"
#include "core/Useful.h"
#include "core/WindowPlacement.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Walk.h"
#include "platform/instance/CommandSocket.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

namespace corvane::app {

using LoginRows::text;

frmLogin::frmLogin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    buildControls();
    core::centerOnScreen(*this);
    tmrLoad.onTick(this, [this] { tmrLoad_Timer(); });
}

void frmLogin::Form_Load()
{
    if (App::PrevInstance()) {
        secondStart();
        return;
    }
    // The main window is loaded by the first log-in of the run and stays
    // loaded until the program ends, so a form loaded again later in the run
    // (after its unload) still knows that this is not the first log-in.
    FirstLogin = !(Forms::isBrowserLoaded() && Forms::Browser().LoggedIn);
    const QString loginFile = core::inApplicationFolder(data::kLoginFile);
    const QString historyFile = core::inApplicationFolder(data::kHistoryFile);
    if (!Useful::FileExists(loginFile) || !Useful::FileExists(historyFile)) {
        tmrLoad.stop();
        hide();
        Form_Unload();
        return;
    }
    tmrLoad.start();
    QApplication::processEvents();
    core::skipOnError([&] {
        datLogin.setDatabaseName(loginFile);
        datLogin.setRecordSource(LoginRows::kQuery);
        datLogin.Refresh();
        // Overwritten rows leave no old bytes behind in the file.
        data::Database::open(loginFile)->exec(QStringLiteral("PRAGMA secure_delete=ON"));
    });
    // Bound only: the one row the form reads (record 14) is read by its key,
    // never the whole history with it.
    core::skipOnError([&] {
        datHistory.setDatabaseName(historyFile);
        datHistory.setRecordSource(QStringLiteral("SELECT * from tblHistory"));
    });
}

// Another copy runs: its window carries the command line out while this
// one waits, then this one ends. What the running copy could not carry out
// is said on standard error, and the program then ends with a failure.
void frmLogin::secondStart()
{
    hide();
    platform::HandedCommand command = App::Command();
    // At most the first 1,001 items go: what is left is said.
    const qsizetype handed = std::min<qsizetype>(command.items.size(), CommandLine::kMaxFiles);
    command.itemsLeft = static_cast<int>(command.items.size() - handed);
    command.items = command.items.mid(0, handed);
    const platform::SendReport report = platform::sendCommand(command);
    switch (report.result) {
    case platform::SendResult::Done:
        if (!report.told.isEmpty()) {
            std::fputs(qPrintable(QStringLiteral("Corvane did not carry out all of the command line:\n") + report.told +
                                  QLatin1Char('\n')),
                       stderr);
            App::setHandOver(App::HandOverResult::InPart);
        }
        break;
    case platform::SendResult::NoMailbox:
        std::fputs("Corvane is already running, but its window is not open yet: the command line was not handed "
                   "over.\n",
                   stderr);
        App::setHandOver(App::HandOverResult::NotHandedOver);
        break;
    case platform::SendResult::Failed:
        std::fputs("Corvane is already running, but it did not take the command line.\n", stderr);
        App::setHandOver(App::HandOverResult::NotHandedOver);
        break;
    }
    Forms::endProgram();
}

void frmLogin::tmrLoad_Timer()
{
    ++LoginTicks;
    if (LoginTicks == 2) {
        readAllowMultipleUsers();
    } else if (LoginTicks == 5) {
        LoadUsers();
        KeepLoginUser = false;
        tmrLoad.stop();
    }
}

void frmLogin::readAllowMultipleUsers()
{
    core::skipOnError([&] {
        for (const SettingsRows::Row& row : SettingsRows(datHistory.DatabaseName()).rows(14, 14))
            Allow_Multiple_Users = row.text == LoginRows::kTrue;
    });
}

void frmLogin::LoadUsers()
{
    if (!Useful::FileExists(core::inApplicationFolder(data::kLoginFile))) {
        tmrLoad.stop();
        return;
    }
    core::skipOnError([&] { datLogin.setRecordSource(LoginRows::kQuery); });
    cmbUser->clear();
    txtPassword->clear();
    if (!KeepLoginUser) {
        LoginUser.clear();
        LoginPassword.clear();
    }
    bool automatic = false;
    bool automaticHasPassword = false;
    core::skipOnError([&] {
        auto& rs = datLogin.Recordset();
        data::walkRows(rs, [&] {
            const QString name = text(rs, QStringLiteral("UserName"));
            if (name.isEmpty())
                return true;
            cmbUser->addItem(name);
            if (KeepLoginUser)
                return true;
            if (text(rs, QStringLiteral("RememberMe")) == LoginRows::kTrue) {
                chkRememberMe->setChecked(true);
                LoginUser = name;
            }
            if (text(rs, QStringLiteral("AutoLogin")) == LoginRows::kTrue) {
                chkAuto->setChecked(true);
                LoginUser = name;
                automatic = true;
                automaticHasPassword = !text(rs, QStringLiteral("Password")).isEmpty();
            }
            return true;
        });
    });
    cmbUser->setEditText(LoginUser);
    txtPassword->setText(LoginPassword);
    // Only a hash is stored, so the automatic log-in is made without a
    // password: it succeeds for the automatic user when that user is the one
    // preselected.
    if (automatic && automaticHasPassword) {
        automaticLogin_ = true;
        cmdLogin_Click();
    }
}

void frmLogin::cmbUser_Click()
{
    txtPassword->clear();
}

void frmLogin::Form_Unload()
{
    if (Forms::programEnded())
        return;
    if (!Forms::isBrowserLoaded()) {
        Forms::endProgram(); // nobody has logged in: nothing else is open
        return;
    }
    frmBrowser& main = Forms::Browser();
    if (!main.mainclose) {
        int cancel = 0;
        main.Form_QueryUnload(cancel, 0);
    }
}

void frmLogin::closeEvent(QCloseEvent* event)
{
    core::atQtEdge([&] { Form_Unload(); });
    event->accept();
    // The form unloads also when the main window stays (its question was
    // answered No); a later log-out loads it afresh.
    if (!Forms::programEnded())
        Forms::unloadLoginLater();
}

} // namespace corvane::app
