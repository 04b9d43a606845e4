#include "app/frmLogin.h"

#include "app/App.h"
#include "app/AppPaths.h"
#include "app/ErrorStyle.h"
#include "app/Forms.h"
#include "app/LoginRows.h"
#include "app/PasswordHash.h"
#include "app/SiteSecrets.h"
#include "app/Useful.h"
#include "app/frmActivate.h"
#include "app/frmBrowser.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Walk.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <cstdio>
#include <utility>

namespace corvane::app {

using LoginRows::text;

frmLogin::frmLogin(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    buildControls();
    tmrLoad.setInterval(100);
    connect(&tmrLoad, &QTimer::timeout, this, &frmLogin::tmrLoad_Timer);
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
    const QString loginFile = inApplicationFolder(data::kLoginFile);
    const QString historyFile = inApplicationFolder(data::kHistoryFile);
    if (!Useful::FileExists(loginFile) || !Useful::FileExists(historyFile)) {
        tmrLoad.stop();
        hide();
        Form_Unload();
        return;
    }
    tmrLoad.start();
    QApplication::processEvents();
    skipOnError([&] {
        datLogin.setDatabaseName(loginFile);
        datLogin.setRecordSource(LoginRows::kQuery);
        datLogin.Refresh();
        // Overwritten rows leave no old bytes behind in the file.
        data::Database::open(loginFile)->exec(QStringLiteral("PRAGMA secure_delete=ON"));
    });
    skipOnError([&] {
        datHistory.setDatabaseName(historyFile);
        datHistory.setRecordSource(QStringLiteral("SELECT * from tblHistory"));
        datHistory.Refresh();
    });
}

void frmLogin::secondStart()
{
    // Handing the command line to the running copy comes with the command
    // mailbox; until then the second start only says why it ends.
    hide();
    std::fputs("Corvane is already running.\n", stderr);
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
    skipOnError([&] {
        datHistory.setRecordSource(QStringLiteral("SELECT * from tblHistory"));
        auto& rs = datHistory.Recordset();
        data::walkRows(rs, [&] {
            if (rs.Fields(QStringLiteral("HistoryID")).toLongLong() != 14)
                return true;
            Allow_Multiple_Users = text(rs, QStringLiteral("HistoryText")) == LoginRows::kTrue;
            return false;
        });
    });
}

void frmLogin::LoadUsers()
{
    if (!Useful::FileExists(inApplicationFolder(data::kLoginFile))) {
        tmrLoad.stop();
        return;
    }
    skipOnError([&] { datLogin.setRecordSource(LoginRows::kQuery); });
    cmbUser->clear();
    txtPassword->clear();
    if (!KeepLoginUser) {
        LoginUser.clear();
        LoginPassword.clear();
    }
    bool automatic = false;
    bool automaticHasPassword = false;
    skipOnError([&] {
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

void frmLogin::cmdLogin_Click()
{
    const bool automatic = std::exchange(automaticLogin_, false);
    LoginUser = cmbUser->currentText();
    LoginPassword = txtPassword->text();
    if (LoginUser.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter a user name"), platform::Msg::OKOnly, QString(), this);
        return;
    }
    if (!automatic && LoginPassword.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter a password"), platform::Msg::OKOnly, QString(), this);
        return;
    }
    bool matched = false;
    QString storedPassword;
    skipOnError([&] {
        datLogin.setRecordSource(LoginRows::kQuery);
        auto& rs = datLogin.Recordset();
        data::walkRows(rs, [&] {
            if (text(rs, QStringLiteral("UserName")) != LoginUser)
                return true;
            storedPassword = text(rs, QStringLiteral("Password"));
            if (automatic)
                matched = text(rs, QStringLiteral("AutoLogin")) == LoginRows::kTrue;
            else if (PasswordHash::isHash(storedPassword))
                matched = PasswordHash::verify(storedPassword, LoginPassword);
            else // an older file keeps the password in the clear
                matched = storedPassword == LoginPassword;
            return !matched;
        });
    });
    if (!matched) {
        platform::MsgBox(QStringLiteral("Your user name and password did not match, please check and re-type"),
                         platform::Msg::OKOnly, QString(), this);
        return;
    }
    if (!FirstLogin)
        NewLogin = true;
    FirstLogin = false;
    completeMatch(!PasswordHash::isHash(storedPassword));
    DoLogin();
    clearOtherRows();
}

// The matched row is the current one of datLogin's record set.
void frmLogin::completeMatch(bool plainTextPassword)
{
    auto& rs = datLogin.Recordset();
    skipOnError([&] {
        rs.Edit();
        rs.SetField(QStringLiteral("RememberMe"), LoginRows::flag(chkRememberMe->isChecked()));
        rs.SetField(QStringLiteral("AutoLogin"), LoginRows::flag(chkAuto->isChecked()));
        rs.Update();
    });
    const QString userName = text(rs, QStringLiteral("UserName"));
    if (plainTextPassword) {
        // An older file: the password is replaced by its hash now that it is
        // known to be right, and the old bytes are cleared from the files.
        skipOnError([&] {
            const QString hashed = PasswordHash::hash(text(rs, QStringLiteral("Password")));
            rs.Edit();
            rs.SetField(QStringLiteral("Password"), hashed);
            rs.Update();
        });
    }
    const bool movedSitePasswords = rememberLegacySitePasswords();
    if (plainTextPassword || movedSitePasswords)
        skipOnError([&] {
            data::Database::open(datLogin.DatabaseName())->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        });
    skipOnError([&] {
        MySpaceE = text(rs, QStringLiteral("MySpaceE")).trimmed();
        HotmailE = text(rs, QStringLiteral("HotmailE")).trimmed();
        FaceBookE = text(rs, QStringLiteral("FaceBookE")).trimmed();
    });
    MySpaceP = siteSecrets().read(userName, QStringLiteral("MySpaceP")).trimmed();
    HotmailP = siteSecrets().read(userName, QStringLiteral("HotmailP")).trimmed();
    FaceBookP = siteSecrets().read(userName, QStringLiteral("FaceBookP")).trimmed();
}

// An older file keeps the site passwords in their columns: they move to the
// secret store, and the columns get their empty form once the store has them.
bool frmLogin::rememberLegacySitePasswords()
{
    bool moved = false;
    skipOnError([&] {
        auto& rs = datLogin.Recordset();
        QHash<QString, QString> passwords;
        bool any = false;
        for (const QString& field : SiteSecrets::fields()) {
            passwords.insert(field, text(rs, field).trimmed());
            any = any || !passwords.value(field).isEmpty();
        }
        if (!any)
            return;
        const bool stored = siteSecrets().store(text(rs, QStringLiteral("UserName")), passwords);
        if (stored) {
            rs.Edit();
            for (const QString& field : SiteSecrets::fields())
                rs.SetField(field, LoginRows::stored(QString()));
            rs.Update();
            moved = true;
        }
        tellIfNotStored();
    });
    return moved;
}

void frmLogin::tellIfNotStored()
{
    if (siteSecrets().takeNotice())
        platform::MsgBox(QStringLiteral("Your web site passwords could not be stored in the desktop's secret store. "
                                        "Corvane keeps them only until it closes; they were not written to disk."),
                         platform::Msg::Exclamation | platform::Msg::OKOnly, QString(), this);
}

void frmLogin::DoLogin()
{
    frmBrowser& main = Forms::Browser(); // the first log-in loads the main window
    main.LoggedIn = true;
    main.hide();
    hide();
    frmActivate& splash = Forms::Activate();
    splash.show();
    splash.Timer1.start();
}

// At most one row remembers its user and at most one signs in automatically.
void frmLogin::clearOtherRows()
{
    const bool remember = chkRememberMe->isChecked();
    const bool automatic = chkAuto->isChecked();
    if (!remember && !automatic)
        return;
    skipOnError([&] {
        datLogin.setRecordSource(LoginRows::kQuery);
        auto& rs = datLogin.Recordset();
        data::walkRows(rs, [&] {
            if (text(rs, QStringLiteral("UserName")) != LoginUser) {
                skipOnError([&] {
                    rs.Edit();
                    if (remember)
                        rs.SetField(QStringLiteral("RememberMe"), LoginRows::kFalse);
                    if (automatic)
                        rs.SetField(QStringLiteral("AutoLogin"), LoginRows::kFalse);
                    rs.Update();
                });
            }
            return true;
        });
    });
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
    Form_Unload();
    event->accept();
    // The form unloads also when the main window stays (its question was
    // answered No); a later log-out loads it afresh.
    if (!Forms::programEnded())
        Forms::unloadLoginLater();
}

} // namespace corvane::app
