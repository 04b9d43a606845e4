// The sign-in to the two sites against servers of the test's own on
// 127.0.0.1: https with a certificate made now and accepted by this test
// alone, by its SHA-256 fingerprint, and plain http. The page engine takes
// every name under ".test" for 127.0.0.1.
#include "LoggedInWindow.h"

#include "app/login/frmLogin.h"
#include "support/TlsIdentity.h"
#include "web/SignInPages.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebEngineCertificateError>
#include <QWebEngineScript>
#include <map>
#include <memory>

using namespace corvane;
using test::HttpFixture;
using test::LoggedInWindow;

namespace {

// Before the page engine starts in this process.
const bool kNamesOnLoopback = [] {
    // The rule is appended to any flags already set, so those are kept. The engine reads this
    // variable when it starts, so it is set during static initialisation, before any page exists.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --host-resolver-rules=\"MAP *.test 127.0.0.1\"";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    return true;
}();

// The password holds quotes, a backslash, a closing script tag and code that would set the title
// to 'owned' if it were pasted into script. Its outer spaces must reach the server as they are.
const QString kSocialPassword = QStringLiteral(" p\"w'\\</script>]);document.title='owned';([ ");
// The trailing space must be sent as part of the password.
const QString kMailPassword = QStringLiteral("mail pass ");

// By default the form posts to /session. Callers swap the method and action to build the forms
// that must not be sent.
QByteArray socialForm(const QByteArray& attributes = "method=post action=/session")
{
    return "<form name=theForm " + attributes +
           "><input name=email><input name=password type=password><input type=submit></form>";
}

// The form posts to a path with a query, and its submit button's name and value must go in the
// body.
const QByteArray kMailForm = "<form method=POST action='/login.srf?post=1'><input name=login>"
                             "<input name=passwd type=password><input type=submit name=SI value='Sign in'></form>";

// The values of a form's body (application/x-www-form-urlencoded).
QString formValue(const QByteArray& body, const QString& name)
{
    // In this encoding a + stands for a space, but QUrlQuery would read it as itself, so each +
    // becomes %20 first. A literal + was sent as %2B and passes through unchanged.
    const QUrlQuery query(QString::fromLatin1(body).replace('+', QStringLiteral("%20")));
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

class SiteSignIn : public LoggedInWindow {
protected:
    // One certificate serves the whole suite. It is made in SetUpTestSuite and shared by both
    // https servers.
    static inline std::unique_ptr<test::TlsIdentity> identity;
    std::unique_ptr<HttpFixture> site;  // https: the two sites and the look-alikes
    std::unique_ptr<HttpFixture> other; // https on another port
    // The handlers read these members at request time, so a test can change them between loads.
    QByteArray socialPage = socialForm();
    QByteArray sessionAnswer = "<title>Signed in</title>";
    // When true, /session answers with a 302 back to "/", so the sign-in page loads again.
    bool refuse = false;

    static void SetUpTestSuite()
    {
        // The certificate names every host the tests load over https, so whether it is trusted
        // rests on the fingerprint check alone.
        identity = std::make_unique<test::TlsIdentity>(
            test::makeSelfSigned({"social.test", "login.mail.test", "notsocial.test", "evil.test"}));
    }
    static void TearDownTestSuite() { identity.reset(); }

    void SetUp() override
    {
        LoggedInWindow::SetUp();
        site = std::make_unique<HttpFixture>(identity->serverConfiguration());
        other = std::make_unique<HttpFixture>(identity->serverConfiguration());
        // All three servers serve the same pages, so a case differs only in scheme, port or host
        // name.
        for (HttpFixture* s : {site.get(), other.get(), &server}) {
            s->serve("/", [this](const HttpFixture::Request&) {
                return HttpFixture::Response("<title>Social</title>" + socialPage);
            });
            s->page("/login.srf", "Mail", kMailForm);
            s->serve("/session", [this](const HttpFixture::Request&) {
                HttpFixture::Response answer(sessionAnswer);
                if (refuse) { // the sign-in page again
                    answer.status = 302;
                    answer.headers = {{"Location", "/"}};
                }
                return answer;
            });
            // The framer page always embeds the https site's social page, whichever server serves
            // the framer.
            s->page("/framer", "Framer", "<iframe src='" + site->urlOn("social.test", "/").toUtf8() + "'></iframe>");
        }
        // Points the program's two sign-in addresses at the test site. TearDown clears them again.
        core::pointSignInsAt(site->urlOn("social.test", "/"), site->urlOn("login.mail.test", "/login.srf"));
        // The stored e-mails end in a space, while the expected sent values have none.
        annSites = {{"MySpaceE", "ann@social.test "}, {"HotmailE", "ann@mail.test "}};
        secrets.entries = {{"Ann/MySpaceP", kSocialPassword}, {"Ann/HotmailP", kMailPassword}};
    }

    void TearDown() override
    {
        core::pointSignInsAt(QString(), QString());
        LoggedInWindow::TearDown();
    }

    // Opens the address in a new tab whose page takes the test's own
    // certificate, and no other.
    int openTrusted(const QString& address)
    {
        const int tab = open(address);
        QWebEnginePage* page = web().page(tab);
        // The page owns the handler, so it goes with the tab. A certificate is accepted only when
        // its leaf's SHA-256 equals the test's. An empty chain or any other certificate is
        // rejected.
        QObject::connect(page, &QWebEnginePage::certificateError, page,
                         [fingerprint = identity->sha256()](const QWebEngineCertificateError& error) {
                             QWebEngineCertificateError answer = error;
                             const QList<QSslCertificate> chain = answer.certificateChain();
                             if (!chain.isEmpty() && chain.first().digest(QCryptographicHash::Sha256) == fingerprint)
                                 answer.acceptCertificate();
                             else
                                 answer.rejectCertificate();
                         });
        // The spy is made before the event loop runs again, so the first load is counted too.
        // Opening a tab in a slot that is already in the map replaces the old spy.
        loads[tab] = std::make_unique<QSignalSpy>(page, &QWebEnginePage::loadFinished);
        return tab;
    }

    // The page of the tab has loaded `count` times.
    bool loaded(int tab, int count = 1)
    {
        // The count is cumulative. Example: the sign-in page and then the answer to the sending
        // make 2.
        return waitFor([&] { return loads[tab]->count() >= count; });
    }

    // Whatever the sign-in has queued in the page has run: two scripts of
    // the test's own, one after the other, come back (the page runs its
    // scripts in order; a check's answer may queue the sending).
    void settle(int tab)
    {
        // A sending queued by a check that ran before the first probe's answer has run by the time
        // the second probe comes back.
        for (int round = 0; round < 2; ++round) {
            bool back = false;
            // The probe runs in the application world, apart from the page's own scripts.
            web().page(tab)->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                                           [&](const QVariant&) { back = true; });
            // A failed ASSERT returns only from settle, so the calling test carries on and is
            // marked failed.
            ASSERT_TRUE(waitFor([&] { return back; })) << "the page runs no script";
        }
    }

    QList<HttpFixture::Request> posts(const HttpFixture& s, const QByteArray& path) const
    {
        QList<HttpFixture::Request> found;
        // Only POSTs count as a sending; the page loads themselves are GETs.
        for (const HttpFixture::Request& request : s.requestsFor(path))
            if (request.method == "POST")
                found << request;
        return found;
    }
    int allPosts() const
    {
        int n = 0;
        // POSTs are counted over all three servers, so a form sent to the wrong one is seen.
        for (const HttpFixture* s : {static_cast<const HttpFixture*>(site.get()), static_cast<const HttpFixture*>(other.get()),
                                     static_cast<const HttpFixture*>(&server)})
            for (const HttpFixture::Request& request : s->requests)
                n += request.method == "POST" ? 1 : 0;
        return n;
    }

    std::map<int, std::unique_ptr<QSignalSpy>> loads;
};

TEST_F(SiteSignIn, EachSitesSignInPageIsSentOnceWithTheStoredValues)
{
    showMainWindow();
    const struct {
        const char* what;
        QString page;
        QByteArray path;   // where the form goes
        QByteArray target; // ... with its query
        QString host;
        QList<QPair<QString, QString>> values;
        QString secret;
    } cases[] = {
        {"the social site", site->urlOn("social.test", "/"), "/session", "/session", "social.test",
         {{"email", "ann@social.test"}, {"password", kSocialPassword}}, "Ann/MySpaceP"},
        {"the web-mail", site->urlOn("login.mail.test", "/login.srf?lc=1033"), "/login.srf", "/login.srf?post=1",
         "login.mail.test", {{"login", "ann@mail.test"}, {"passwd", kMailPassword}, {"SI", "Sign in"}},
         "Ann/HotmailP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        secrets.reads.clear();
        const int tab = openTrusted(c.page);
        ASSERT_TRUE(waitFor([&] { return posts(*site, c.path).size() == 1; }));
        const HttpFixture::Request sent = posts(*site, c.path).first();
        EXPECT_EQ(sent.target, c.target);
        // The Host header holds the name and the port, which shows the form went to the named host
        // on the https server.
        EXPECT_EQ(sent.host, (c.host + ":" + QString::number(site->port())).toUtf8());
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(formValue(sent.body, name), value) << name.toStdString();
        // The second load is the answer to the sending.
        ASSERT_TRUE(loaded(tab, 2)) << "the answer to the sign-in shows";
        settle(tab);
        // The cases share the servers, so the second case also counts the first case's post: 1,
        // then 2.
        EXPECT_EQ(allPosts(), &c == cases ? 1 : 2) << "one sending, in the one right page";
        EXPECT_EQ(secrets.reads, QStringList{c.secret});
        // Neither value ran as script; the title 'owned' would mean the password had.
        EXPECT_NE(web().page(tab)->title(), "owned") << "a value is never script";
    }
}

// Each case's page loads, and nothing is read or sent.
struct Unsent {
    const char* what;
    QString page;
    QString title;     // the page's, once it has loaded
    QByteArray form;   // what the social site's page holds
    QByteArray frame;  // the path a frame of the page loads
};

class SiteSignInUnsent : public SiteSignIn {
protected:
    void expectUnsent(const QList<Unsent>& cases)
    {
        showMainWindow();
        for (const Unsent& c : cases) {
            SCOPED_TRACE(c.what);
            socialPage = c.form;
            secrets.reads.clear();
            // The frame's path is counted before the load, since earlier cases may already have
            // loaded it.
            const int framesBefore = c.frame.isEmpty() ? 0 : site->count(c.frame);
            const int tab = openTrusted(c.page);
            ASSERT_TRUE(loaded(tab));
            ASSERT_TRUE(waitForTitle(tab, c.title)) << "the page loaded";
            if (!c.frame.isEmpty()) {
                // The frame must have loaded, so the sign-in had its chance to act inside it.
                EXPECT_EQ(site->count(c.frame), framesBefore + 1) << "its frame loaded";
            }
            settle(tab);
            EXPECT_EQ(allPosts(), 0);
            EXPECT_TRUE(secrets.reads.isEmpty()) << secrets.reads.join(", ").toStdString();
            // The tab is closed, so each case runs in a new tab.
            web().tabClose_Click(tab);
        }
    }
};

// Each address serves the same form as the real page; only the address differs from the real one.
TEST_F(SiteSignInUnsent, AddressesThatOnlyLookLikeTheSites)
{
    expectUnsent({
        {"a look-alike host", site->urlOn("notsocial.test", "/"), "Social", socialForm(), {}},
        {"the name inside another host", site->urlOn("social.test.evil.test", "/"), "Social", socialForm(), {}},
        {"the name in the query", site->urlOn("evil.test", "/?r=social.test"), "Social", socialForm(), {}},
        {"the site's page with a query", site->urlOn("social.test", "/?r=1"), "Social", socialForm(), {}},
        {"plain http", server.urlOn("social.test", "/"), "Social", socialForm(), {}},
        {"another port", other->urlOn("social.test", "/"), "Social", socialForm(), {}},
        {"a web-mail look-alike", site->urlOn("evil.test", "/login.srf"), "Mail", socialForm(), {}},
    });
}

// Each page is the site's real sign-in page, but its form goes somewhere else or the form sits in
// a frame.
TEST_F(SiteSignInUnsent, FormsThatGoElsewhereAndFrames)
{
    const QString page = site->urlOn("social.test", "/");
    expectUnsent({
        {"a GET form", page, "Social", socialForm("method=get action=/session"), {}},
        {"a form without a method", page, "Social", socialForm("action=/session"), {}},
        {"a form that goes over http", page, "Social",
         socialForm("method=post action='" + server.urlOn("social.test", "/session").toUtf8() + "'"), {}},
        {"a form that goes to another site", page, "Social",
         socialForm("method=post action='" + site->urlOn("evil.test", "/session").toUtf8() + "'"), {}},
        {"the sign-in page in a frame", site->urlOn("evil.test", "/framer"), "Framer", socialForm(), "/"},
        {"the form in a frame of the site's page", page, "Social", "<iframe src='/login.srf'></iframe>",
         "/login.srf"},
    });
}

TEST_F(SiteSignIn, ARefusedSignInIsNotSentAgainUntilTheUserAsks)
{
    // With refuse set, the sending is answered by a redirect to "/", so the sign-in page comes
    // back after the first sending.
    refuse = true;
    showMainWindow();
    const int tab = openTrusted(site->urlOn("social.test", "/"));
    ASSERT_TRUE(waitFor([&] { return posts(*site, "/session").size() == 1; }));
    // The second load is the sign-in page again after the redirect.
    ASSERT_TRUE(loaded(tab, 2)) << "the sign-in page came back";
    settle(tab);
    EXPECT_EQ(allPosts(), 1);
    EXPECT_EQ(secrets.reads.size(), 1) << "a sending always reads the password first";

    // The timed refresh is no user going there; the refresh button is.
    web().bar.imgCheckChecked->show(); // its timer's ticks are the test's
    web().bar.txtRefresh->setText("1");
    web().navigation.tmrRefresh_Timer();
    // The third load comes from the timed refresh, which must neither send nor read the password.
    ASSERT_TRUE(loaded(tab, 3));
    settle(tab);
    EXPECT_EQ(allPosts(), 1);
    EXPECT_EQ(secrets.reads.size(), 1);
    web().bar.imgCheckChecked->hide();

    // The refresh button counts as the user going there. It reloads the page (load 4), sends once
    // more, and the redirect brings the sign-in page back (load 5).
    web().navigation.lblRefresh2_Click();
    ASSERT_TRUE(waitFor([&] { return posts(*site, "/session").size() == 2; }));
    ASSERT_TRUE(loaded(tab, 5));
    settle(tab);
    EXPECT_EQ(allPosts(), 2);
    // One read per sending: two sendings, two reads.
    EXPECT_EQ(secrets.reads, QStringList({"Ann/MySpaceP", "Ann/MySpaceP"}));
}

TEST_F(SiteSignIn, NothingWithoutTheGateOrTheCredentials)
{
    app::frmBrowser& main = showMainWindow();
    app::frmLogin& login = app::Forms::Login();
    // Both gates start on, so each case turns exactly one thing off.
    ASSERT_TRUE(login.Allow_Multiple_Users && main.settings().prefs.Auto_Login) << "the shipped settings";
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList reads;
    } cases[] = {
        {"automatic log-in off", [&] { main.settings().prefs.Auto_Login = false; }, {}},
        {"one user only", [&] { login.Allow_Multiple_Users = false; }, {}},
        {"no e-mail stored", [&] { login.MySpaceE.clear(); }, {}},
        {"no password stored", [&] { secrets.entries["Ann/MySpaceP"] = QString(); }, {"Ann/MySpaceP"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All four settings are restored before each case's change, so no case carries over into
        // the next.
        login.Allow_Multiple_Users = true;
        main.settings().prefs.Auto_Login = true;
        login.MySpaceE = "ann@social.test";
        secrets.entries["Ann/MySpaceP"] = kSocialPassword;
        c.change();
        secrets.reads.clear();
        const int tab = openTrusted(site->urlOn("social.test", "/"));
        ASSERT_TRUE(loaded(tab));
        ASSERT_TRUE(waitForTitle(tab, "Social"));
        settle(tab);
        EXPECT_EQ(allPosts(), 0);
        // Only the missing-password case reads the secret, so the gates and the e-mail are checked
        // before the password is read.
        EXPECT_EQ(secrets.reads, c.reads);
        web().tabClose_Click(tab);
    }
}

} // namespace
