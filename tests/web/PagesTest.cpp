// Real pages from the test's server in the real window: pop-ups, titles, a
// closed tab's page, a failed load, the search words on the wire, and what
// pages may not do (read local files, hand addresses to the desktop,
// download).
#include "LoggedInWindow.h"

#include "data/DataControl.h"
#include "support/DesktopOpener.h"
#include "web/UserProfile.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <utility>

using namespace corvane;
using test::LoggedInWindow;

namespace {

class Pages : public LoggedInWindow {
protected:
    void SetUp() override
    {
        LoggedInWindow::SetUp();
        showMainWindow();
    }

    static int tabCount() { return static_cast<int>(web().Browser.size()); }

    // The process is gone (or only waits to be reaped).
    static bool processEnded(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const auto close = line.lastIndexOf(')');
        return close < 0 || line.mid(close + 2, 1) == "Z";
    }

    // Rows of tblHistory of a kind.
    int historyRows(const QString& kind)
    {
        data::DataControl dat(folder.file("dbHistory.mdb"), "SELECT * from tblHistory");
        dat.Refresh();
        auto& rs = dat.Recordset();
        int rows = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            rows += rs.Fields("HistoryType").toString() == kind ? 1 : 0;
        return rows;
    }
};

TEST_F(Pages, PopUpsBecomeSelectedTabsAndAreAskedForOnce)
{
    server.page("/opener", "Opener", "<script>window.open('/popup-a')</script>");
    server.page("/popup-a", "Popup A");
    server.page("/links", "Links", "<a id='l' target='_blank' href='/popup-b'>b</a>");
    server.page("/popup-b", "Popup B");
    struct Case {
        const char* what;
        QString page;
        QString click; // the script that opens the window after the load
        QByteArray popup;
        QString title;
    } cases[] = {
        {"a window opened as the page loads", "/opener", {}, "/popup-a", "Popup A"},
        {"a link to a new window", "/links", "document.getElementById('l').click()", "/popup-b", "Popup B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int opener = open(server.url(c.page));
        ASSERT_TRUE(waitForTitle(opener, c.page == "/opener" ? "Opener" : "Links"));
        if (!c.click.isEmpty())
            web().page(opener)->runJavaScript(c.click);
        ASSERT_TRUE(waitFor([&] { return tabCount() == opener + 2; }));
        const int popup = opener + 1;
        EXPECT_TRUE(waitForTitle(popup, c.title));
        EXPECT_EQ(web().tabs.currentbrowser, popup);
        EXPECT_EQ(caption(), "Corvane - " + c.title);
        EXPECT_EQ(web().tabs.LocationURL(popup), server.url(c.popup));
        QTest::qWait(300);
        EXPECT_EQ(server.count(c.popup), 1) << "one load, the one the page asked for";
    }

    // The background page's windows become tabs too.
    server.page("/", "Background", "<script>window.open('/popup-c')</script>");
    server.page("/popup-c", "Popup C");
    web().tabs.mnuCloseAllTabs_Click();
    web().tabs.tabMusicClose_Click(); // nothing left: the background page shows
    ASSERT_TRUE(waitFor([&] { return server.count("/popup-c") == 1; }));
    const int popup = tabCount() - 1;
    EXPECT_TRUE(waitForTitle(popup, "Popup C"));
    EXPECT_EQ(web().tabs.currentbrowser, popup);
    EXPECT_EQ(server.requestsFor("/").value(0).target, "/?referrer=corvane-desktop&origin=Corvane_BG");
}

TEST_F(Pages, ATitleThatChangesChangesTheTabAndTheCaption)
{
    server.page("/changing", "First", "<script>setTimeout(() => document.title = 'Second', 300)</script>");
    const int tab = open(server.url("/changing"));
    ASSERT_TRUE(waitForTitle(tab, "First"));
    ASSERT_TRUE(waitForTitle(tab, "Second"));
    EXPECT_EQ(caption(), "Corvane - Second");
    EXPECT_EQ(web().strip.mnuTabTab[tab]->text(), "Second");
}

TEST_F(Pages, AClosedTabsPageStopsAndItsRendererEnds)
{
    server.page("/pinger", "Pinger", "<script>let n = 0; setInterval(() => fetch('/ping?n=' + (++n)), 200)</script>");
    server.serve("/ping", test::HttpFixture::Response("pong", "text/plain"));
    const int tab = open(server.url("/pinger"));
    ASSERT_TRUE(waitFor([&] { return server.count("/ping") >= 3; }));
    const qint64 renderer = web().page(tab)->renderProcessPid();
    ASSERT_GT(renderer, 0);

    web().tabs.tabClose_Click(tab);
    EXPECT_EQ(web().page(tab), nullptr);
    ASSERT_TRUE(waitFor([&] { return processEnded(renderer); }, 10000)) << "the renderer ends with its page";
    // Its process is gone. Pings it had sent may still be on their way (the
    // network runs on a thread of its own and may be slow on a busy
    // machine): wait until a second passes without one, then none comes.
    int pings = server.count("/ping");
    ASSERT_TRUE(waitFor([&] {
        QTest::qWait(1000);
        const int now = server.count("/ping");
        return std::exchange(pings, now) == now;
    }, 20000));
    QTest::qWait(600); // three of its intervals
    EXPECT_EQ(server.count("/ping"), pings) << "no page is left to ping";
}

TEST_F(Pages, AFailedLoadShowsNoErrorPageAndIsNotRecorded)
{
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/nothing").arg(test::HttpFixture::closedPort());
    web().cmbAddress->setEditText(nowhere);
    const int tab = tabCount();
    web().cmdGo();
    QSignalSpy finished(web().page(tab), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(pageText(web().page(tab)), "") << "no error page of the engine's own";
    EXPECT_EQ(web().txtAddress->text(), "") << "a failed load is no loaded page";
    EXPECT_EQ(historyRows("Web"), 0);
    EXPECT_EQ(web().tabs.currentbrowser, tab) << "the tab stays";
}

TEST_F(Pages, SearchWordsReachTheServerEscaped)
{
    server.serve("/search", [](const test::HttpFixture::Request& request) {
        return test::HttpFixture::Response("<title>" + request.target + "</title>");
    });
    web().bar.cmbType->setCurrentText("Search");
    web().txtAddress->setText(" AT&T #1 &q=other ");
    web().txtAddress_KeyDown(13, 0);
    const QByteArray sent = "/search?hl=en&q=AT%26T+%231+%26q%3Dother&btnG=Google+Search&meta=";
    ASSERT_TRUE(waitFor([&] { return server.count("/search") == 1; }));
    EXPECT_EQ(server.requestsFor("/search").first().target, sent);
    EXPECT_TRUE(waitForTitle(tabCount() - 1, sent));
}

TEST_F(Pages, OnlyALocalPlaylistFileOpenedAsAPageIsImported)
{
    test::RecordingPlayerAndLibrary recorder;
    web().setMedia(&recorder);
    server.serve("/songs.mpl", test::HttpFixture::Response("Abba - Waterloo\r\n", "text/plain"));
    server.serve("/sampl", test::HttpFixture::Response("<title>sampl</title>"));
    QTemporaryDir dir;
    QFile list(dir.filePath("songs.mpl"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Abba - Waterloo\r\n");
    list.close();
    const struct {
        QString page;
        QStringList calls;
    } cases[] = {
        {server.url("/songs.mpl"), {}},
        {server.url("/sampl"), {}},
        {QUrl::fromLocalFile(list.fileName()).toString(), {"AddPlayList " + list.fileName(), "Command1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        recorder.calls.clear();
        const int tab = open(c.page);
        QSignalSpy finished(web().page(tab), &QWebEnginePage::loadFinished);
        ASSERT_TRUE(finished.wait(15000));
        EXPECT_EQ(recorder.calls, c.calls);
    }
    web().setMedia(nullptr);
}

TEST_F(Pages, ALocalPageReadsNoOtherLocalFile)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("hidden");
    secret.close();
    QFile page(dir.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<script>try { const x = new XMLHttpRequest(); x.open('GET', 'secret.txt', false); x.send();"
               " document.title = 'read ' + x.responseText; } catch (e) { document.title = 'refused'; }</script>");
    page.close();

    // Dropped on the address box, the page opens in a tab.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(page.fileName())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(web().txtAddress, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(web().txtAddress, &drop);
    const int tab = tabCount() - 1;
    ASSERT_EQ(web().page(tab)->requestedUrl(), QUrl::fromLocalFile(page.fileName()));
    EXPECT_TRUE(waitForTitle(tab, "refused"));

    // The page can tell: allowed, it reads the file.
    web::userProfile().profile()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    const int allowed = open(page.fileName());
    EXPECT_TRUE(waitForTitle(allowed, "read hidden"));
}

TEST_F(Pages, NoAddressIsHandedToTheDesktop)
{
    test::DesktopOpener desktop;
    QDesktopServices::setUrlHandler("corvanetest", &desktop, "open");
    QDesktopServices::setUrlHandler("mailto", &desktop, "open");
    server.page("/mailer", "Mailer", "<a id='m' href='mailto:ann@example.com'>mail</a>");

    web().txtAddress->setText("corvanetest://open/something");
    web().txtAddress_KeyDown(13, 0);
    const int mailer = open(server.url("/mailer"));
    ASSERT_TRUE(waitForTitle(mailer, "Mailer"));
    web().page(mailer)->runJavaScript("document.getElementById('m').click()");
    QTest::qWait(1500);
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.value(0).toString().toStdString();

    // The test can tell: allowed, the engine hands them over.
    web::userProfile().profile()->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    web().page(mailer)->runJavaScript("document.getElementById('m').click()");
    EXPECT_TRUE(waitFor([&] { return !desktop.opened.isEmpty(); }, 5000));
    QDesktopServices::unsetUrlHandler("corvanetest");
    QDesktopServices::unsetUrlHandler("mailto");
}

TEST_F(Pages, DownloadsAreRefused)
{
    test::HttpFixture::Response file("data", "application/octet-stream");
    file.headers = {{"Content-Disposition", "attachment; filename=file.bin"}};
    server.serve("/file.bin", file);
    server.page("/downloads", "Downloads", "<a id='d' href='/file.bin'>file</a>");
    QWebEngineProfile* profile = web::userProfile().profile();
    QList<QWebEngineDownloadRequest::DownloadState> states;
    QObject::connect(profile, &QWebEngineProfile::downloadRequested,
                     [&](QWebEngineDownloadRequest* download) { states << download->state(); });
    const int tab = open(server.url("/downloads"));
    ASSERT_TRUE(waitForTitle(tab, "Downloads"));
    web().page(tab)->runJavaScript("document.getElementById('d').click()");
    ASSERT_TRUE(waitFor([&] { return !states.isEmpty(); }));
    EXPECT_EQ(states.first(), QWebEngineDownloadRequest::DownloadCancelled);
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(QDir(profile->downloadPath()).filePath("file.bin")));
}

} // namespace
