// Passwords never reach the disk in the clear. These tests use the desktop's
// real secret store, which scripts/test.sh starts for the test run.
#include "app/login/PasswordHash.h"
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "platform/desktop/Dialogs.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// Runs the real log-in against the desktop's secret store. Each test is skipped unless
// CORVANE_TEST_SECRET_SERVICE is set.
class LoginSecretsTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;

    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body; TearDown still runs.
        if (qEnvironmentVariableIsEmpty("CORVANE_TEST_SECRET_SERVICE"))
            GTEST_SKIP() << "needs the secret service of scripts/test.sh";
    }
    void TearDown() override { Forms::unloadAll(); }

    QString loginFile() const { return folder.file("dbLogin.mdb"); }

    // Test programs run side by side on one keyring: names of their own.
    static QString unique(const char* stem)
    {
        // A stem such as "ann" becomes "ann-" plus the first eight characters of a fresh UUID, 12
        // characters in all, so names and passwords differ from run to run.
        return QString::fromLatin1(stem) + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    }


};

TEST_F(LoginSecretsTest, NoPasswordIsWrittenToTheLoginFile)
{
    const QString name = unique("ann");
    const QString password = unique("login-password");
    const QHash<QString, QString> sites = {
        {"txtMySpaceE", "ann@social.example"}, {"txtMySpaceP", unique("social-password")},
        {"txtHotmailE", "ann@mail.example"},   {"txtHotmailP", unique("mail-password")},
        {"txtFacebookE", "ann@face.example"},  {"txtFacebookP", unique("face-password")},
    };
    app::frmLogin& login = test::startAtLogin();
    test::createUser(login, name, password, sites);
    // Logs in with both remember and automatic log-in set. No dialog means the store took every
    // password.
    test::logIn(login, name, password, true, true);
    ASSERT_TRUE(test::loggedIn());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "the store took the passwords";

    // The site passwords came back from the store.
    EXPECT_EQ(login.sitePassword("MySpaceP"), sites["txtMySpaceP"]);
    EXPECT_EQ(login.sitePassword("HotmailP"), sites["txtHotmailP"]);
    EXPECT_EQ(login.sitePassword("FaceBookP"), sites["txtFacebookP"]);

    const QByteArray bytes = test::fileBytes(loginFile());
    // The name must be found first, so that the searches for the secrets below cannot pass on a
    // file that was never read.
    ASSERT_TRUE(bytes.contains(name.toUtf8())) << "the row is in the files read";
    for (const QString& secret : {password, sites["txtMySpaceP"], sites["txtHotmailP"], sites["txtFacebookP"]})
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
    const auto row = test::loginRows(loginFile()).value(0);
    // The Password column holds a hash that verifies against the typed password.
    EXPECT_TRUE(app::PasswordHash::verify(row["Password"], password));
}

TEST_F(LoginSecretsTest, AnOlderPlainTextRowLogsInOnceAndIsThenAHash)
{
    const QString name = unique("old");
    const QString password = unique("plain-password");
    const QString sitePassword = unique("plain-site-password");
    // An older row: the password in the clear, and site fields padded with a trailing space, which
    // the log-in trims when it reads them.
    test::addLoginRow(loginFile(), {name, password, "False", "False",
                                    {{"MySpaceE", "old@social.example "}, {"MySpaceP", sitePassword + " "}}});
    ASSERT_TRUE(test::fileBytes(loginFile()).contains(password.toUtf8()));

    test::logIn(test::startAtLogin(), name, password);
    ASSERT_TRUE(test::loggedIn());
    EXPECT_EQ(Forms::Login().MySpaceE, "old@social.example");
    EXPECT_EQ(Forms::Login().sitePassword("MySpaceP"), sitePassword);

    const auto row = test::loginRows(loginFile()).value(0);
    EXPECT_TRUE(app::PasswordHash::isHash(row["Password"]));
    // The column keeps a single space once its password is in the store.
    EXPECT_EQ(row["MySpaceP"], " ") << "the site password moved to the store";
    const QByteArray bytes = test::fileBytes(loginFile());
    EXPECT_FALSE(bytes.contains(password.toUtf8()));
    EXPECT_FALSE(bytes.contains(sitePassword.toUtf8()));

    // A fresh run: the hash takes the same password and no other.
    Forms::unloadAll();
    app::frmLogin& again = test::startAtLogin();
    // The password in upper case is refused: the hash check is case-sensitive.
    test::logIn(again, name, password.toUpper());
    EXPECT_FALSE(test::loggedIn());
    test::logIn(again, name, password);
    EXPECT_TRUE(test::loggedIn());
    EXPECT_EQ(again.sitePassword("MySpaceP"), sitePassword);
}

} // namespace
