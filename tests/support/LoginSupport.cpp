/*
 * Helpers for the log-in and start-up tests. They write and read tblLogin and settings rows
 * through the program's own DataControl recordsets, and read a database's raw bytes. They also
 * drive the forms by calling their click and timer handlers directly rather than waiting for real
 * time to pass. showMainWindowAsAnn chains these in the program's start-up order: splash and
 * log-in form, new user, log-in, main window load, then the end of the splash.
 */
#include "support/LoginSupport.h"

#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "data/DataControl.h"
#include "data/Walk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <optional>
#include <stdexcept>

namespace corvane::test {

namespace {
// The first four columns are set from the row's own fields; the site columns from index 4 on come
// from its sites map.
const QStringList kLoginColumns = {"UserName",  "Password", "RememberMe", "AutoLogin", "MySpaceE",
                                   "MySpaceP",  "HotmailE", "HotmailP",   "FaceBookE", "FaceBookP"};
}

void addLoginRow(const QString& loginFile, const LoginRow& row)
{
    data::DataControl dat(loginFile, QStringLiteral("SELECT * from tblLogin"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    rs.AddNew();
    rs.SetField("UserName", row.UserName);
    rs.SetField("Password", row.Password);
    rs.SetField("RememberMe", row.RememberMe);
    rs.SetField("AutoLogin", row.AutoLogin);
    for (const QString& column : kLoginColumns.mid(4))
        rs.SetField(column, row.sites.value(column, QStringLiteral(" ")));
    rs.Update();
}

QList<QHash<QString, QString>> loginRows(const QString& loginFile)
{
    data::DataControl dat(loginFile, QStringLiteral("SELECT * from tblLogin"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    QList<QHash<QString, QString>> rows;
    // The callback returns true to move on to the next row; every row is read.
    data::walkRows(rs, [&] {
        QHash<QString, QString> row;
        for (const QString& column : kLoginColumns)
            row.insert(column, rs.Fields(column).toString());
        rows << row;
        return true;
    });
    return rows;
}

QByteArray fileBytes(const QString& databaseFile)
{
    QByteArray bytes;
    // The file and then its write-ahead log; a file that cannot be opened adds nothing, so
    // recently committed data is still found in the log.
    for (const QString& path : {databaseFile, databaseFile + QStringLiteral("-wal")}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

void setSettingsRow(const QString& historyFile, int id, const std::optional<QString>& text)
{
    data::DataControl dat(historyFile, QStringLiteral("SELECT * from tblHistory"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    data::walkRows(rs, [&] {
        // Rows with another id are passed over; if no row matches, nothing changes.
        if (rs.Fields("HistoryID").toInt() != id)
            return true;
        if (text) {
            rs.Edit();
            rs.SetField("HistoryText", *text);
            rs.Update();
        } else {
            rs.Delete();
        }
        // Returning false ends the walk after the one matching row.
        return false;
    });
}

void runLoginTimer(app::frmLogin& login)
{
    // Calls the tick directly, at most 10 times, so a timer that never stops cannot hang the test.
    for (int i = 0; i < 10 && login.tmrLoad.isActive(); ++i)
        login.tmrLoad_Timer();
}

app::frmLogin& startAtLogin()
{
    // The splash's load must succeed before the log-in form is used.
    if (!app::Forms::Activate().Form_Load())
        throw std::runtime_error("the splash refused to start");
    app::frmLogin& login = app::Forms::Login();
    runLoginTimer(login);
    return login;
}

bool loggedIn()
{
    return app::Forms::isBrowserLoaded() && app::Forms::Browser().LoggedIn;
}

void createUser(app::frmLogin& login, const QString& name, const QString& password,
                const QHash<QString, QString>& sites)
{
    login.cmdNew_Click();
    login.txtNewUser->setText(name);
    login.txtPass1->setText(password);
    // Both password boxes get the same text, so the wizard's confirmation matches.
    login.txtPass2->setText(password);
    login.cmdNext_Click();
    for (QLineEdit* box : {login.txtMySpaceE, login.txtMySpaceP, login.txtHotmailE, login.txtHotmailP,
                           login.txtFacebookE, login.txtFacebookP})
        box->setText(sites.value(box->objectName()));
    login.cmdFinish_Click();
}

void logIn(app::frmLogin& login, const QString& name, const QString& password, bool remember, bool automatic)
{
    login.cmbUser->setEditText(name);
    login.txtPassword->setText(password);
    login.chkRememberMe->setChecked(remember);
    login.chkAuto->setChecked(automatic);
    login.cmdLogin_Click();
}

void runLoadTimer(app::frmBrowser& main)
{
    // Up to 100 ticks, stopping as soon as the timer is no longer active.
    for (int i = 0; i < 100 && main.tmrLoad().isActive(); ++i)
        main.tmrLoad_Timer();
}

void runSplash(app::frmActivate& splash)
{
    // Up to 200 ticks of the splash's progress timer.
    for (int i = 0; i < 200 && splash.Timer1.isActive(); ++i)
        splash.Timer1_Timer();
}

app::frmBrowser& showMainWindowAsAnn()
{
    app::frmLogin& login = startAtLogin();
    createUser(login, QStringLiteral("Ann"), QStringLiteral("pa"));
    logIn(login, QStringLiteral("Ann"), QStringLiteral("pa"));
    app::frmBrowser& main = app::Forms::Browser();
    runLoadTimer(main);
    runSplash(app::Forms::Activate());
    // Handles the events queued by the steps above before the window is handed back.
    QApplication::processEvents();
    return main;
}

} // namespace corvane::test
