// The log-in itself: the check of name and password, the row's flags, the
// credentials, and the hand-over to the main window's loading.
#include "app/login/LoginRows.h"
#include "app/login/PasswordHash.h"
#include "app/login/SiteSecrets.h"
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "data/Database.h"
#include "data/Walk.h"
#include "platform/desktop/Dialogs.h"
#include "web/UserProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <utility>

namespace corvane::app {

using LoginRows::text;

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
    core::skipOnError([&] {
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
    core::skipOnError([&] {
        rs.Edit();
        rs.SetField(QStringLiteral("RememberMe"), LoginRows::flag(chkRememberMe->isChecked()));
        rs.SetField(QStringLiteral("AutoLogin"), LoginRows::flag(chkAuto->isChecked()));
        rs.Update();
    });
    const QString userName = text(rs, QStringLiteral("UserName"));
    if (plainTextPassword) {
        // An older file: the password is replaced by its hash now that it is
        // known to be right, and the old bytes are cleared from the files.
        core::skipOnError([&] {
            const QString hashed = PasswordHash::hash(text(rs, QStringLiteral("Password")));
            rs.Edit();
            rs.SetField(QStringLiteral("Password"), hashed);
            rs.Update();
        });
    }
    const bool movedSitePasswords = rememberLegacySitePasswords();
    if (plainTextPassword || movedSitePasswords)
        core::skipOnError([&] {
            data::Database::open(datLogin.DatabaseName())->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        });
    core::skipOnError([&] {
        MySpaceE = text(rs, QStringLiteral("MySpaceE")).trimmed();
        HotmailE = text(rs, QStringLiteral("HotmailE")).trimmed();
        FaceBookE = text(rs, QStringLiteral("FaceBookE")).trimmed();
    });
    // The site passwords stay in the secret store until a page needs one.
    LoggedInUser = userName;
}

QString frmLogin::sitePassword(const QString& field) const
{
    return LoggedInUser.isEmpty() ? QString() : siteSecrets().read(LoggedInUser, field);
}

// An older file keeps the site passwords in their columns: they move to the
// secret store, and the columns get their empty form once the store has them.
bool frmLogin::rememberLegacySitePasswords()
{
    bool moved = false;
    core::skipOnError([&] {
        auto& rs = datLogin.Recordset();
        QHash<QString, QString> passwords;
        bool any = false;
        for (const QString& field : SiteSecrets::fields()) {
            passwords.insert(field, LoginRows::unstored(text(rs, field)));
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
        tellIfNotStored(true);
    });
    return moved;
}

void frmLogin::tellIfNotStored(bool olderFile)
{
    if (!siteSecrets().takeNotice())
        return;
    const QString where = olderFile
        ? QStringLiteral("They stay where an older version of Corvane kept them until the store can be reached.")
        : QStringLiteral("Corvane keeps them only until it closes; they were not written to disk.");
    platform::MsgBox(
        QStringLiteral("Your web site passwords could not be stored in the desktop's secret store. ") + where,
        platform::Msg::Exclamation | platform::Msg::OKOnly, QString(), this);
}

void frmLogin::DoLogin()
{
    web::userProfile().open(LoginUser); // before the window makes a page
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
    core::skipOnError([&] {
        datLogin.setRecordSource(LoginRows::kQuery);
        auto& rs = datLogin.Recordset();
        data::walkRows(rs, [&] {
            if (text(rs, QStringLiteral("UserName")) != LoginUser) {
                core::skipOnError([&] {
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

} // namespace corvane::app
