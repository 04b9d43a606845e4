#pragma once

#include "platform/desktop/SecretStore.h"

#include <QHash>
#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

namespace corvane::app {
class frmLogin;
class frmActivate;
class frmBrowser;
} // namespace corvane::app

namespace corvane::test {

// A tblLogin row as a test writes it straight into the file. `Password` is
// stored as given: a hash for a row of this program, the password itself
// for a row of an older file.
struct LoginRow {
    LoginRow(const QString& name, const QString& password, const QString& remember = QStringLiteral("False"),
             const QString& automatic = QStringLiteral("False"), const QHash<QString, QString>& siteColumns = {})
        : UserName(name), Password(password), RememberMe(remember), AutoLogin(automatic), sites(siteColumns)
    {
    }
    QString UserName;
    QString Password;
    QString RememberMe;
    QString AutoLogin;
    QHash<QString, QString> sites; // MySpaceE, MySpaceP, ... as stored
};

void addLoginRow(const QString& loginFile, const LoginRow& row);
// Every row, every column as text, in table order.
QList<QHash<QString, QString>> loginRows(const QString& loginFile);
// The bytes of the file and of its write-ahead log.
QByteArray fileBytes(const QString& databaseFile);
// Sets the HistoryText of a settings row, or removes the row (nullopt).
void setSettingsRow(const QString& historyFile, int id, const std::optional<QString>& text);

// Runs the log-in form's start-up timer until it stops.
void runLoginTimer(app::frmLogin& login);
// The start as the program makes it: the splash, then the log-in form with
// its users loaded.
app::frmLogin& startAtLogin();
// A log-in has succeeded in this run.
bool loggedIn();
// Creates a user with the wizard: "New User", page 1, "Next >", page 2,
// "Finish". `sites` holds the page-2 boxes by name (txtMySpaceE, ...).
void createUser(app::frmLogin& login, const QString& name, const QString& password,
                const QHash<QString, QString>& sites = {});
// Types a name and password and clicks "Login".
void logIn(app::frmLogin& login, const QString& name, const QString& password, bool remember = false,
           bool automatic = false);
// Runs the main window's load timer until it stops.
void runLoadTimer(app::frmBrowser& main);
// Runs the splash's progress timer until it stops.
void runSplash(app::frmActivate& splash);
// The start, a new user "Ann" (password "pa") created and logged in, and the
// main window's load and the splash run to their end: the window as its
// user first sees it.
app::frmBrowser& showMainWindowAsAnn();

// Puts an in-memory secret store in place for its lifetime; counts the
// writes asked of it (a desktop store may ask the user at each) and writes
// down the key of every read.
class MemorySecrets : public platform::MemorySecretStore {
public:
    MemorySecrets() { platform::setSecretStore(this); }
    ~MemorySecrets() override { platform::setSecretStore(nullptr); }
    Status write(const QString& key, const QString& secret) override
    {
        ++writes;
        return MemorySecretStore::write(key, secret);
    }
    int writes = 0;
    Status read(const QString& key, QString& secret) override
    {
        reads << key;
        return MemorySecretStore::read(key, secret);
    }
    QStringList reads;
};

} // namespace corvane::test
