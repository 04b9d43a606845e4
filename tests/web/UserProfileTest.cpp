// Each local user's pages keep their own cookies, on disk, across a restart
// of the profile; another user never sees them.
#include "support/HttpFixture.h"
#include "support/QtPrinters.h"
#include "support/TempProgramFolder.h"
#include "web/UserProfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

TEST(UserProfile, EachUserHasAFolderOfTheirOwnNamedByAHash)
{
    test::TempProgramFolder folder;
    const QString profiles = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles/";
    const QRegularExpression hash("^[0-9a-f]{64}$");
    QStringList seen;
    for (const char* name : {"Ann", "ann", "../../etc", "Bj\u00f6rn S\u00e6ther", ""}) {
        const QString user = QString::fromUtf8(name);
        const QString path = web::UserProfile::folderFor(user);
        EXPECT_TRUE(path.startsWith(profiles)) << path.toStdString();
        EXPECT_TRUE(hash.match(path.mid(profiles.size())).hasMatch()) << path.toStdString();
        EXPECT_FALSE(seen.contains(path)) << name;
        EXPECT_EQ(web::UserProfile::folderFor(user), path) << "the same user, the same folder";
        seen << path;
    }
}

class UserCookies : public ::testing::Test {
protected:
    test::TempProgramFolder folder; // the users' data folder too
    test::HttpFixture server;

    void SetUp() override
    {
        server.serve("/set", [](const test::HttpFixture::Request&) {
            test::HttpFixture::Response response("<title>set</title>");
            response.headers = {{"Set-Cookie", "visitor=ann-1; Max-Age=3600; Path=/"}};
            return response;
        });
        server.page("/echo", "echo");
    }
    void TearDown() override { web::userProfile().release(); }

    // Loads a page of the user's profile; the Cookie header the server saw.
    QByteArray visitAs(const QString& user, const QByteArray& path)
    {
        web::UserProfile& profile = web::userProfile();
        profile.open(user);
        QWebEnginePage* page = profile.newPage(nullptr);
        QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
        page->load(QUrl(server.url(path)));
        EXPECT_TRUE(loaded.wait(15000)) << path.toStdString();
        profile.release(); // the page goes first, then the profile
        return server.requestsFor(path).last().cookie;
    }
};

TEST_F(UserCookies, ACookieStaysWithItsUserAcrossARestart)
{
    visitAs("Ann", "/set");
    EXPECT_TRUE(QDir(web::UserProfile::folderFor("Ann")).exists());
    // The engine writes its cookies to disk on a thread of its own after the
    // profile has gone: a profile made again at once may open before that.
    QString cookie;
    for (int visit = 0; visit < 10 && cookie.isEmpty(); ++visit)
        cookie = visitAs("Ann", "/echo");
    EXPECT_EQ(cookie, "visitor=ann-1") << "Ann's profile made again finds her cookie";
    EXPECT_EQ(visitAs("Bob", "/echo"), "") << "another user's pages never send it";
    EXPECT_EQ(visitAs("Ann", "/echo"), "visitor=ann-1");
}

TEST_F(UserCookies, PagesBeforeAnyLogInKeepNothing)
{
    web::UserProfile& profile = web::userProfile();
    EXPECT_TRUE(profile.userName().isEmpty());
    QWebEnginePage* page = profile.newPage(nullptr);
    EXPECT_TRUE(page->profile()->isOffTheRecord());
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    page->load(QUrl(server.url("/set")));
    ASSERT_TRUE(loaded.wait(15000));
    profile.release();
    EXPECT_EQ(visitAs("Ann", "/echo"), "");
}

} // namespace
