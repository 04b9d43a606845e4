// The two-page wizard of the log-in form that creates a user.
#include "app/login/LoginRows.h"
#include "app/login/PasswordHash.h"
#include "app/login/SiteSecrets.h"
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "data/Schema.h"
#include "data/Walk.h"
#include "platform/desktop/Dialogs.h"

#include <QLineEdit>

namespace corvane::app {

using LoginRows::text;

// Opens the first wizard page and empties the listed boxes so text from an earlier attempt is not
// shown again.
void frmLogin::cmdNew_Click()
{
    showPage(fraNew);
    for (QLineEdit* box : {txtNewUser, txtPass1, txtMySpaceE, txtMySpaceP, txtHotmailE, txtHotmailP, txtFacebookE,
                           txtFacebookP})
        box->clear();
}

void frmLogin::cmdNext_Click()
{
    const QString name = txtNewUser->text();
    // A name of only spaces is refused, yet the name is kept and compared untrimmed below, so
    // leading or trailing spaces stay part of it.
    if (name.trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Your user name can not be nothing or just spaces."), platform::Msg::OKOnly,
                         QString(), this);
        return;
    }
    bool taken = false;
    core::skipOnError([&] {
        datLogin.setRecordSource(LoginRows::kQuery);
        auto& rs = datLogin.Recordset();
        // The walk stops at the first row whose UserName equals the name, leaving taken true; when
        // no row matches, taken ends false.
        data::walkRows(rs, [&] {
            taken = text(rs, QStringLiteral("UserName")) == name;
            return !taken;
        });
    });
    if (taken) {
        platform::MsgBox(QStringLiteral("This username is already in use. Please type a new one."),
                         platform::Msg::OKOnly, QString(), this);
        return;
    }
    // Both boxes must hold the same text and it must contain a non-space character, so "  " typed
    // in both is refused.
    if (txtPass1->text() != txtPass2->text() || txtPass1->text().trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Your passwords do not match or are of no length, please check and re-enter."),
                         platform::Msg::OKOnly, QString(), this);
        return;
    }
    showPage(fraSetup);
}

void frmLogin::cmdBack_Click()
{
    showPage(fraNew);
}

void frmLogin::cmdCancel_Click()
{
    // When neither the main window nor the preferences dialog is showing, the wizard was opened
    // from the start-up log-in and Cancel returns to the log-in page; otherwise, as after the
    // preferences' New User button, the form is only hidden.
    const bool mainShown = Forms::isBrowserLoaded() && Forms::Browser().isVisible();
    const bool preferencesShown = Forms::isInfoLoaded() && Forms::Info().isVisible();
    if (!mainShown && !preferencesShown)
        showPage(fraLogin_); // opened at start-up: back to the log-in page
    else
        hide();
}

void frmLogin::cmdFinish_Click()
{
    const QString name = txtNewUser->text();
    const QString password = txtPass1->text();
    bool added = false;
    core::skipOnError([&] {
        // The hash is made before AddNew, so a failure there leaves no row half-added; the
        // UserName column gets the name exactly as typed.
        const QString hashed = PasswordHash::hash(password);
        datLogin.setRecordSource(LoginRows::kQuery);
        auto& rs = datLogin.Recordset();
        rs.AddNew();
        rs.SetField(QStringLiteral("UserName"), name);
        rs.SetField(QStringLiteral("Password"), hashed);
        rs.SetField(QStringLiteral("MySpaceE"), LoginRows::stored(txtMySpaceE->text()));
        rs.SetField(QStringLiteral("HotmailE"), LoginRows::stored(txtHotmailE->text()));
        rs.SetField(QStringLiteral("FaceBookE"), LoginRows::stored(txtFacebookE->text()));
        // The site passwords go to the secret store; their columns keep the
        // empty form.
        for (const QString& field : SiteSecrets::fields())
            rs.SetField(field, LoginRows::stored(QString()));
        rs.SetField(QStringLiteral("RememberMe"), LoginRows::kFalse);
        rs.SetField(QStringLiteral("AutoLogin"), LoginRows::kFalse);
        rs.Update();
        // Set only after Update returns, so any failure inside the block leaves added false.
        added = true;
    });
    if (!added) {
        // The user file refused the row: the wizard stays on its page with
        // everything typed, to try again or go back.
        core::skipOnError([&] { datLogin.Recordset().CancelUpdate(); });
        platform::MsgBox(QStringLiteral("The user ") + name +
                             QStringLiteral(" was not created: the user file ") + data::kLoginFile +
                             QStringLiteral(" could not be written."),
                         platform::Msg::Exclamation | platform::Msg::OKOnly, QString(), this);
        return;
    }
    // The site passwords are stored only once the row exists; tellIfNotStored then reports if the
    // secret store could not take them, while the user stays created.
    siteSecrets().store(name, {{QStringLiteral("MySpaceP"), txtMySpaceP->text()},
                               {QStringLiteral("HotmailP"), txtHotmailP->text()},
                               {QStringLiteral("FaceBookP"), txtFacebookP->text()}});
    tellIfNotStored();
    showPage(fraLogin_);
    // Set before datLogin is refreshed and LoadUsers runs, so the new name and password are in
    // place when LoadUsers reads the user rows.
    LoginUser = name;
    LoginPassword = password;
    KeepLoginUser = true;
    core::skipOnError([&] { datLogin.Refresh(); });
    LoadUsers();
}

} // namespace corvane::app
