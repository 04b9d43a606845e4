/*
 * Tests the log-in form: log-in attempts and their messages, remembered and automatic users, the
 * new-user wizard's checks and its Finish step, where site passwords are kept, the multiple-users
 * setting and closing the form. Each case writes rows to dbLogin.mdb with test::addLoginRow,
 * starts the program at its log-in form, and acts through the form's click handlers, timer ticks
 * or keys. It then reads back the dialogs shown, the file's rows and the in-memory secret store. A
 * TempProgramFolder made inside a case's loop holds that case's files, and Forms::unloadAll ends
 * each case so the next one loads fresh forms.
 */
#include "app/login/PasswordHash.h"
#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "data/Database.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QFile>
#include <functional>
#include <unistd.h>
#include <QComboBox>
#include <QFrame>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// Compared exactly with the prompts of the dialogs shown.
const QString kNoMatch = "Your user name and password did not match, please check and re-type";
const QString kBlankName = "Your user name can not be nothing or just spaces.";
const QString kNameTaken = "This username is already in use. Please type a new one.";
const QString kBadPasswords = "Your passwords do not match or are of no length, please check and re-enter.";

class LoginTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    // An in-memory secret store, keyed "user/column". The tests read its entries, reads and
    // writes, and switch it off through available.
    test::MemorySecrets secrets;

    void TearDown() override { Forms::unloadAll(); }

    QString loginFile() const { return folder.file("dbLogin.mdb"); }



    // Only the prompts, in the order the dialogs were shown.
    QStringList prompts() const
    {
        QStringList out;
        for (const auto& box : dialogs.shown)
            out << box.prompt;
        return out;
    }

    void addUser(const QString& name, const QString& password, const QString& remember = "False",
                 const QString& automatic = "False")
    {
        // The row gets a hash of the password, never the password itself, and no site fields.
        test::addLoginRow(loginFile(), {name, app::PasswordHash::hash(password), remember, automatic, {}});
    }
};

TEST_F(LoginTest, LogInAttempts)
{
    struct Attempt {
        QString user, password;
        QString message; // empty: the log-in succeeds
    };
    struct Case {
        const char* what;
        QStringList users; // each with the password "pw-" + name
        QList<Attempt> attempts;
    } cases[] = {
        {"no users", {}, {{"anyone", "pw-anyone", kNoMatch}}},
        {"a name in other case", {"Bob"}, {{"bob", "pw-Bob", kNoMatch}}},
        {"a password in other case", {"Bob"}, {{"Bob", "PW-Bob", kNoMatch}}},
        {"no name", {"Bob"}, {{"", "pw-Bob", "Please enter a user name"}}},
        {"no password", {"Bob"}, {{"Bob", "", "Please enter a password"}}},
        {"another user's password", {"Ann", "Bob"}, {{"Bob", "pw-Ann", kNoMatch}}},
        {"wrong, then right", {"Ann", "Bob"}, {{"Bob", "wrong", kNoMatch}, {"Bob", "pw-Bob", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        for (const QString& user : c.users)
            test::addLoginRow(own.file("dbLogin.mdb"), {user, app::PasswordHash::hash("pw-" + user), "False", "False", {}});
        dialogs.shown.clear();
        app::frmLogin& login = test::startAtLogin();
        EXPECT_EQ(login.cmbUser->count(), c.users.size());
        for (const auto& attempt : c.attempts) {
            // The dialog count before the attempt: a success adds none, a refusal exactly one.
            const auto before = dialogs.shown.size();
            test::logIn(login, attempt.user, attempt.password);
            if (attempt.message.isEmpty()) {
                EXPECT_EQ(dialogs.shown.size(), before) << "no message";
                // After a success the log-in form is hidden and the splash's timer runs the
                // loading.
                EXPECT_TRUE(test::loggedIn());
                EXPECT_FALSE(login.isVisible());
                EXPECT_TRUE(Forms::Activate().Timer1.isActive()) << "the splash shows the loading";
                EXPECT_FALSE(login.NewLogin) << "the first log-in of the run";
            } else {
                ASSERT_EQ(dialogs.shown.size(), before + 1);
                EXPECT_EQ(dialogs.shown.last().prompt, attempt.message);
                EXPECT_EQ(dialogs.shown.last().style, platform::Msg::OKOnly);
                EXPECT_EQ(dialogs.shown.last().title, "") << "the application's title";
                EXPECT_FALSE(test::loggedIn());
                EXPECT_TRUE(login.isVisible());
            }
        }
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, RememberedAndAutomaticUsers)
{
    struct Case {
        const char* what;
        // An empty password stays empty, so the automatic row in that case has nothing to check
        // against.
        QList<test::LoginRow> rows; // passwords given in the clear, hashed below unless empty
        QString preselected;
        bool loggedIn;
        QStringList messages;
    } cases[] = {
        {"remembered user only", {{"Ann", "pa", "True", "False"}, {"Bob", "pb"}}, "Ann", false, {}},
        {"automatic user only", {{"Ann", "pa"}, {"Bob", "pb", "False", "True"}}, "Bob", true, {}},
        {"remembered row first, automatic row later",
         {{"Ann", "pa", "True", "False"}, {"Bob", "pb", "False", "True"}}, "Bob", true, {}},
        {"automatic row first, remembered row later",
         {{"Ann", "pa", "False", "True"}, {"Bob", "pb", "True", "False"}}, "Bob", false, {kNoMatch}},
        {"automatic user without a password", {{"Ann", "", "False", "True"}}, "Ann", false, {}},
        {"nobody remembered", {{"Ann", "pa"}, {"Bob", "pb"}}, "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        for (test::LoginRow row : c.rows) {
            if (!row.Password.isEmpty())
                row.Password = app::PasswordHash::hash(row.Password);
            test::addLoginRow(own.file("dbLogin.mdb"), row);
        }
        dialogs.shown.clear();
        app::frmLogin& login = test::startAtLogin();
        EXPECT_EQ(login.cmbUser->currentText(), c.preselected);
        // The password box is empty in every case, even for a remembered user.
        EXPECT_EQ(login.txtPassword->text(), "") << "no password is ever filled in";
        EXPECT_EQ(test::loggedIn(), c.loggedIn);
        EXPECT_EQ(prompts(), c.messages);
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, AtMostOneRowRemembersAndOneSignsInAutomatically)
{
    struct Case {
        bool remember, automatic;
        QStringList rememberMe, autoLogin; // per row after logging in as "B"
    } cases[] = {
        {true, true, {"False", "True", "False"}, {"False", "True", "False"}},
        {true, false, {"False", "True", "False"}, {"True", "False", "True"}},
        {false, true, {"True", "False", "True"}, {"False", "True", "False"}},
        {false, false, {"True", "False", "True"}, {"True", "False", "True"}},
    };
    // One hash serves every row, because hashing is slow.
    const QString hash = app::PasswordHash::hash("pw"); // one hash for every row: a hash takes a while
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "remember " << c.remember << ", automatic " << c.automatic);
        test::TempProgramFolder own;
        // Every row starts with "True" in both columns.
        for (const char* name : {"A", "B", "C"})
            test::addLoginRow(own.file("dbLogin.mdb"), {name, hash, "True", "True", {}});
        // The form is loaded but its timer not run: the automatic log-in
        // would otherwise sign "C" in.
        Forms::Activate().Form_Load();
        // Logging in as the middle row sets its columns from the two boxes and clears the other
        // rows only where a box is ticked. So remember without automatic gives RememberMe False,
        // True, False and AutoLogin True, False, True.
        test::logIn(Forms::Login(), "B", "pw", c.remember, c.automatic);
        ASSERT_TRUE(test::loggedIn());
        QStringList rememberMe, autoLogin;
        for (const auto& row : test::loginRows(own.file("dbLogin.mdb"))) {
            rememberMe << row["RememberMe"];
            autoLogin << row["AutoLogin"];
        }
        EXPECT_EQ(rememberMe, c.rememberMe);
        EXPECT_EQ(autoLogin, c.autoLogin);
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, WizardRefusals)
{
    // The user already exists, so the wizard must refuse that exact name.
    addUser("Bob", "pw");
    app::frmLogin& login = test::startAtLogin();
    struct Case {
        QString name, pass1, pass2;
        QString message; // empty: page 2 follows
    } cases[] = {
        {"", "pw", "pw", kBlankName},
        {"   ", "pw", "pw", kBlankName},
        {"Bob", "pw", "pw", kNameTaken},
        {"bob", "pw", "pw", ""}, // another case is another name
        {"Bob ", "pw", "pw", ""},
        {"Carl", "pw", "pW", kBadPasswords},
        {"Carl", "", "", kBadPasswords},
        {"Carl", "   ", "   ", kBadPasswords},
        {"Carl", " pw ", " pw ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.pass1.toStdString() + "/" + c.pass2.toStdString());
        dialogs.shown.clear();
        // Each case opens the wizard's first page afresh, and Cancel below brings the log-in page
        // back.
        login.cmdNew_Click();
        EXPECT_FALSE(login.fraNew->isHidden());
        login.txtNewUser->setText(c.name);
        login.txtPass1->setText(c.pass1);
        login.txtPass2->setText(c.pass2);
        login.cmdNext_Click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_FALSE(login.fraSetup->isHidden());
            EXPECT_TRUE(login.fraNew->isHidden());
            login.cmdBack_Click();
            EXPECT_FALSE(login.fraNew->isHidden());
        } else {
            EXPECT_EQ(prompts(), QStringList{c.message});
            EXPECT_FALSE(login.fraNew->isHidden()) << "the page stays";
        }
        login.cmdCancel_Click();
        EXPECT_TRUE(login.fraNew->isHidden()) << "Cancel at start-up goes back to the log-in page";
        EXPECT_TRUE(login.isVisible());
    }
    // Only the row added before the form loaded is in the file.
    EXPECT_EQ(test::loginRows(loginFile()).size(), 1) << "nothing was added";
}

TEST_F(LoginTest, FinishAddsTheUserAndPreselectsItWithoutLoggingIn)
{
    addUser("Ann", "pa", "True");
    app::frmLogin& login = test::startAtLogin();
    // Typed with spaces to show what is trimmed, what is stored as typed, and how empty fields are
    // kept.
    test::createUser(login, "Zoe", "zoe secret ",
                     {{"txtMySpaceE", " zoe@social.example"}, {"txtMySpaceP", "sp"},
                      {"txtHotmailE", "zoe@mail.example "}, {"txtHotmailP", " hp "},
                      {"txtFacebookE", ""}, {"txtFacebookP", ""}});
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(test::loggedIn());
    EXPECT_TRUE(login.fraSetup->isHidden());
    EXPECT_EQ(login.cmbUser->count(), 2);
    EXPECT_EQ(login.cmbUser->currentText(), "Zoe");
    // The wizard's password is put into the log-in box as typed, with its trailing space.
    EXPECT_EQ(login.txtPassword->text(), "zoe secret ");

    const auto rows = test::loginRows(loginFile());
    ASSERT_EQ(rows.size(), 2);
    const auto& row = rows[1];
    EXPECT_EQ(row["UserName"], "Zoe");
    EXPECT_TRUE(app::PasswordHash::isHash(row["Password"]));
    EXPECT_TRUE(app::PasswordHash::verify(row["Password"], "zoe secret "));
    EXPECT_EQ(row["RememberMe"], "False");
    EXPECT_EQ(row["AutoLogin"], "False");
    // Each e-mail is stored with one space added to it as typed, and an empty field becomes a
    // single space.
    EXPECT_EQ(row["MySpaceE"], " zoe@social.example ");
    EXPECT_EQ(row["HotmailE"], "zoe@mail.example  ");
    EXPECT_EQ(row["FaceBookE"], " ");
    for (const char* column : {"MySpaceP", "HotmailP", "FaceBookP"})
        EXPECT_EQ(row[column], " ") << column;
    EXPECT_EQ(secrets.entries.value("Zoe/MySpaceP"), "sp");
    EXPECT_EQ(secrets.entries.value("Zoe/HotmailP"), " hp ");
    // An entry that is absent also reads as empty through value().
    EXPECT_EQ(secrets.entries.value("Zoe/FaceBookP"), "");

    // The e-mails reach the public variables trimmed; the log-in reads no
    // password, and one read later is as it was typed.
    secrets.reads.clear();
    login.cmdLogin_Click();
    ASSERT_TRUE(test::loggedIn());
    EXPECT_TRUE(secrets.reads.isEmpty()) << secrets.reads.join(", ").toStdString();
    EXPECT_EQ(login.MySpaceE, "zoe@social.example");
    EXPECT_EQ(login.HotmailE, "zoe@mail.example");
    EXPECT_EQ(login.FaceBookE, "");
    EXPECT_EQ(login.sitePassword("MySpaceP"), "sp");
    EXPECT_EQ(login.sitePassword("HotmailP"), " hp ");
    EXPECT_EQ(login.sitePassword("FaceBookP"), "");
}

// "Finish" with a user file that cannot take the row says so and keeps the
// wizard's page as it was; nothing is preselected or stored.
TEST_F(LoginTest, FinishWithAFileThatCannotTakeTheRowSaysTheUserWasNotCreated)
{
    struct Case {
        const char* what;
        bool atStart; // the file is broken before the program starts, else while the form is up
        // Breaks the file either before the form loads or while it is up, depending on atStart.
        std::function<void(const QString& loginFile)> breakFile;
    } cases[] = {
        {"not a database", true,
         [](const QString& file) {
             QFile junk(file);
             ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // 200 copies of a 14-byte line, 2,800 bytes of text where a database was expected.
             junk.write(QByteArray("no users here\n").repeated(200));
         }},
        {"read-only file", true, [](const QString& file) { QFile::setPermissions(file, QFile::ReadOwner); }},
        {"the table is gone", false,
         [](const QString& file) { data::Database::open(file)->exec("DROP TABLE tblLogin"); }},
        {"writes refused", false,
         [](const QString& file) {
             data::Database::open(file)->exec("CREATE TRIGGER refuse BEFORE INSERT ON tblLogin BEGIN "
                                              "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // File permissions do not stop the super-user, so that case is skipped under euid 0.
        if (std::string(c.what) == "read-only file" && ::geteuid() == 0)
            continue; // the super-user writes to any file
        test::TempProgramFolder own;
        test::addLoginRow(own.file("dbLogin.mdb"), {"Ann", app::PasswordHash::hash("pa"), "True", "False", {}});
        if (c.atStart)
            c.breakFile(own.file("dbLogin.mdb"));
        test::startAtLogin();
        if (!c.atStart)
            c.breakFile(own.file("dbLogin.mdb"));
        app::frmLogin& login = Forms::Login();
        dialogs.shown.clear();
        // Only the mail password is typed, so any write of it to the store would show under
        // "Zoe/HotmailP".
        test::createUser(login, "Zoe", "pz", {{"txtHotmailP", "zoe-mail"}});
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt,
                  "The user Zoe was not created: the user file dbLogin.mdb could not be written.");
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::Exclamation | platform::Msg::OKOnly);
        EXPECT_FALSE(login.fraSetup->isHidden()) << "the page stays, to try again or go back";
        EXPECT_EQ(login.txtNewUser->text(), "Zoe");
        EXPECT_EQ(login.txtHotmailP->text(), "zoe-mail");
        // The refused user's password was never put into the store.
        EXPECT_FALSE(secrets.entries.contains("Zoe/HotmailP"));
        EXPECT_FALSE(test::loggedIn());
        // Back, then Cancel, return to the log-in page.
        login.cmdBack_Click();
        login.cmdCancel_Click();
        EXPECT_TRUE(login.fraNew->isHidden() && login.fraSetup->isHidden()) << "back on the log-in page";
        EXPECT_NE(login.cmbUser->currentText(), "Zoe") << "no user that does not exist is preselected";
        for (int i = 0; i < login.cmbUser->count(); ++i)
            EXPECT_NE(login.cmbUser->itemText(i), "Zoe");
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, ChoosingAUserEmptiesThePassword)
{
    addUser("Ann", "pa");
    addUser("Zoe", "pz");
    app::frmLogin& login = test::startAtLogin();
    // The form must be the active window so that the key clicks reach the focused widget.
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));

    // Only a choice from the list empties the password: passing through the
    // name box, or Enter in it, leaves it alone.
    login.cmbUser->setEditText("Zoe");
    login.txtPassword->setText("typed");
    login.cmbUser->setFocus();
    // Return in the edited name box, then moving focus away, leaves the typed password.
    QTest::keyClick(login.cmbUser, Qt::Key_Return);
    login.txtPassword->setFocus();
    EXPECT_EQ(login.txtPassword->text(), "typed");

    login.cmbUser->setFocus();
    // With "Zoe" in the box, Up moves to the previous entry of the list.
    QTest::keyClick(login.cmbUser, Qt::Key_Up);
    EXPECT_EQ(login.cmbUser->currentText(), "Ann");
    EXPECT_EQ(login.txtPassword->text(), "") << "an arrow key chooses another user";

    login.txtPassword->setText("typed");
    login.cmbUser->showPopup();
    // Row 1 of the open list is chosen with Return.
    login.cmbUser->view()->setCurrentIndex(login.cmbUser->model()->index(1, 0));
    QTest::keyClick(login.cmbUser->view(), Qt::Key_Return);
    EXPECT_EQ(login.cmbUser->currentText(), "Zoe");
    EXPECT_EQ(login.txtPassword->text(), "") << "a choice from the drop-down list";
}

TEST_F(LoginTest, ATypedNameIsTakenAsTyped)
{
    addUser("Bob", "pb");
    addUser("John", "pj");
    app::frmLogin& login = test::startAtLogin();
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    // "bob" differs from a user only in case, and "Jo" is the start of another name. Neither may
    // be completed, so both log-ins fail.
    for (const char* typed : {"bob", "Jo"}) {
        SCOPED_TRACE(typed);
        login.cmbUser->setFocus();
        login.cmbUser->lineEdit()->clear();
        QTest::keyClicks(login.cmbUser, typed);
        login.txtPassword->setFocus();
        EXPECT_EQ(login.cmbUser->currentText(), typed) << "no completion from the list";
        QTest::keyClicks(login.txtPassword, "pb");
        dialogs.shown.clear();
        login.cmdLogin_Click();
        EXPECT_EQ(prompts(), QStringList{kNoMatch});
        login.txtPassword->clear();
    }
    EXPECT_FALSE(test::loggedIn());
}

TEST_F(LoginTest, MultipleUsersSettingIsReadAtTheSecondTick)
{
    struct Case {
        // The value of settings row 14 in dbHistory.mdb; nullopt writes no row. Only the exact
        // text "True" allows multiple users.
        std::optional<QString> record14;
        bool allowed;
    } cases[] = {{"True", true}, {"False", false}, {"true", false}, {"", false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record14.value_or("(no row)").toStdString());
        test::TempProgramFolder own;
        test::setSettingsRow(own.file("dbHistory.mdb"), 14, c.record14);
        // The timer is ticked by hand, to show on which tick the setting is read.
        Forms::Activate().Form_Load();
        app::frmLogin& login = Forms::Login();
        login.tmrLoad_Timer();
        EXPECT_FALSE(login.Allow_Multiple_Users) << "not before the second tick";
        login.tmrLoad_Timer();
        EXPECT_EQ(login.Allow_Multiple_Users, c.allowed);
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, WithoutAStoreThePasswordsAreKeptForThisRunOnly)
{
    // With the store switched off, site passwords are kept in memory for this run only.
    secrets.available = false;
    app::frmLogin& login = test::startAtLogin();
    test::createUser(login, "Ann", "pa", {{"txtHotmailP", "ann-mail-secret"}});
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The warning does not show the password it could not store.
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::Exclamation | platform::Msg::OKOnly);
    EXPECT_FALSE(dialogs.shown[0].prompt.contains("ann-mail-secret"));
    test::createUser(login, "Bob", "pb", {{"txtHotmailP", "bob-mail-secret"}});
    // The second user's password, not stored either, adds no second warning.
    EXPECT_EQ(dialogs.shown.size(), 1) << "told once";

    test::logIn(login, "Ann", "pa");
    ASSERT_TRUE(test::loggedIn());
    EXPECT_EQ(login.sitePassword("HotmailP"), "ann-mail-secret");
    const QByteArray bytes = test::fileBytes(loginFile());
    EXPECT_FALSE(bytes.contains("ann-mail-secret"));
    EXPECT_FALSE(bytes.contains("bob-mail-secret"));

    // The next run knows nothing of them.
    Forms::unloadAll();
    // A new run after unloading finds no site password for the user.
    test::logIn(test::startAtLogin(), "Ann", "pa");
    ASSERT_TRUE(test::loggedIn());
    EXPECT_EQ(Forms::Login().sitePassword("HotmailP"), "");
}

// A store that cannot take the passwords (no keyring unlocked: the desktop
// would ask the user at each write) is asked once, and only for passwords
// that were typed.
TEST_F(LoginTest, TheStoreIsAskedOnlyForPasswordsTypedAndOnceWhenItRefuses)
{
    struct Case {
        const char* what;
        bool available;
        QHash<QString, QString> sites;
        // Writes count each attempt on the store. Where it refuses, the first refused write ends
        // the attempts, so two typed passwords give one write and one warning.
        int writes;
        int told;
    } cases[] = {
        {"no password typed", false, {{"txtHotmailE", "ann@mail.example"}}, 0, 0},
        {"two typed, the store refuses", false, {{"txtMySpaceP", "m"}, {"txtHotmailP", "h"}}, 1, 1},
        {"one typed, the store takes it", true, {{"txtFacebookP", "f"}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder own;
        secrets.available = c.available;
        secrets.writes = 0;
        dialogs.shown.clear();
        test::createUser(test::startAtLogin(), "Ann", "pa", c.sites);
        EXPECT_EQ(secrets.writes, c.writes);
        EXPECT_EQ(dialogs.shown.size(), c.told);
        test::logIn(Forms::Login(), "Ann", "pa");
        ASSERT_TRUE(test::loggedIn());
        // Only a store that took the password can give it back.
        if (c.available) { // read from the store when a page needs it
            EXPECT_EQ(Forms::Login().sitePassword("FaceBookP"), c.sites.value("txtFacebookP"));
        }
        Forms::unloadAll();
    }
}

TEST_F(LoginTest, ClosingTheFormBeforeAnyLogInEndsTheProgram)
{
    app::frmLogin& login = test::startAtLogin();
    // Closing before any log-in ends the program: the main window never loads, and the splash
    // stays hidden.
    login.close();
    EXPECT_TRUE(Forms::programEnded());
    EXPECT_FALSE(Forms::isBrowserLoaded());
    EXPECT_FALSE(Forms::Activate().isVisible());
}

} // namespace
