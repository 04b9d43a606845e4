// Real pages from the test's server in the real window: pop-ups, titles, a
// closed tab's page, a failed load, the search words on the wire, and what
// pages may not do (read local files, hand addresses to the desktop,
// download).
#include "LoggedInWindow.h"

#include "data/DataControl.h"
#include "support/DesktopOpener.h"
#include "platform/system/FreedMemory.h"
#include "platform/system/Processes.h"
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

// Counts each time the program gives freed memory back, and whether the
// processes of the pages closed had ended by then.
class CountingFreedMemory : public platform::FreedMemory {
public:
    CountingFreedMemory() { platform::setFreedMemory(this); }
    ~CountingFreedMemory() override { platform::setFreedMemory(nullptr); }
    void giveBack() override
    {
        ++given;
        for (qint64 pid : renderers)
            renderersEnded = renderersEnded && platform::processEnded(pid);
    }
    int given = 0;
    QList<qint64> renderers;
    bool renderersEnded = true;
};

class Pages : public LoggedInWindow {
protected:
    void SetUp() override
    {
        LoggedInWindow::SetUp();
        showMainWindow();
    }

    static int tabCount() { return static_cast<int>(web().Browser.size()); }

    // The texts of tblHistory's rows of a kind.
    QStringList historyTexts(const QString& kind)
    {
        data::DataControl dat(folder.file("dbHistory.mdb"), "SELECT * from tblHistory");
        dat.Refresh();
        auto& rs = dat.Recordset();
        QStringList texts;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (rs.Fields("HistoryType").toString() == kind)
                texts << rs.Fields("HistoryText").toString();
        return texts;
    }
    int historyRows(const QString& kind) { return static_cast<int>(historyTexts(kind).size()); }
};

// The page is clicked by clickPage, so a window.open that runs without a user's click must never
// become a tab. Only the window the click itself asks for may open.
TEST_F(Pages, OnlyAPopUpTheUserAskedForBecomesATab)
{
    // A link over the whole page, so a click anywhere opens it.
    const auto wholePageLink = [](const QByteArray& attributes) {
        // The fixed, full-size anchor covers the whole viewport, so clickPage's click lands on it
        // wherever it falls. drawnScript is appended after the link.
        return "<a id='l' " + attributes +
               " style='position:fixed;left:0;top:0;width:100%;height:100%;display:block'>link</a>" +
               drawnScript();
    };
    // The loop calls window.open 200 times while the page loads, with no click behind any of them.
    // The count of "/flooded" shows that none of those windows ever reached the server.
    server.page("/flood", "Flood",
                "<script>for (let i = 0; i < 200; ++i) window.open('/flooded?n=' + i)</script>" +
                    wholePageLink("target='_blank' href='/asked'"));
    server.page("/flooded", "Flooded");
    server.page("/asked", "Asked");
    // Returning false keeps the "#" href from navigating. Only the handler's window.open runs, and
    // it runs inside the click.
    server.page("/scripted", "Scripted", wholePageLink("href='#' onclick=\"window.open('/by-click'); return false\""));
    server.page("/by-click", "By click");
    struct Case {
        const char* what;
        QByteArray page;
        QString title;
        QByteArray popup;
        QString popupTitle;
    } cases[] = {
        {"a page's 200 windows at load are refused; a link the user clicks opens", "/flood", "Flood", "/asked",
         "Asked"},
        {"a window a click's handler opens", "/scripted", "Scripted", "/by-click", "By click"},
    };
    // Each case opens its own opener tab, and the pop-up is expected in the slot right after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int opener = open(server.url(c.page));
        ASSERT_TRUE(waitForTitle(opener, c.title));
        // A real click on the page's view gives the page a user gesture. This is the only way it
        // may open a window here.
        clickPage(web().Browser[opener]);
        // The pages' requests are handled in turn: once the clicked one is
        // a tab, every window asked for before it has been dealt with.
        ASSERT_TRUE(waitFor([&] { return tabCount() > opener + 1; }));
        // Example: with the opener in slot 2, the pop-up must be slot 3 and the count must stay 4.
        // A flood window that got a tab would push the count past 4.
        const int popup = opener + 1;
        EXPECT_TRUE(waitForTitle(popup, c.popupTitle));
        EXPECT_EQ(tabCount(), popup + 1) << "one tab, the one asked for";
        EXPECT_EQ(web().tabs.currentbrowser, popup);
        EXPECT_EQ(caption(), "Corvane - " + c.popupTitle);
        EXPECT_EQ(web().tabs.LocationURL(popup), server.url(c.popup));
        // A count of 2 would mean the pop-up's address was fetched twice, once for the refused
        // window and once for the tab.
        EXPECT_EQ(server.count(c.popup), 1) << "one load, the one the page asked for";
        EXPECT_EQ(server.count("/flooded"), 0);
    }

    // The background page: its own windows are refused, a click's opens.
    server.page("/", "Background",
                "<script>window.open('/unasked')</script>" + wholePageLink("target='_blank' href='/popup-c'"));
    server.page("/popup-c", "Popup C");
    // Closing every tab and then the music tab leaves the background page showing, so the next
    // click reaches it.
    web().tabs.mnuCloseAllTabs_Click();
    web().tabs.tabMusicClose_Click(); // nothing left: the background page shows
    ASSERT_TRUE(waitFor([&] { return web().backgroundPage()->title() == "Background"; }));
    const int before = tabCount();
    // The click goes to the background view, which is not one of the numbered tabs. Its pop-up
    // still lands as a new numbered tab.
    clickPage(web().BrowserBG);
    ASSERT_TRUE(waitFor([&] { return tabCount() == before + 1; }));
    const int popup = tabCount() - 1;
    EXPECT_TRUE(waitForTitle(popup, "Popup C"));
    EXPECT_EQ(web().tabs.currentbrowser, popup);
    EXPECT_EQ(server.count("/unasked"), 0);
    // The background page's own load carries the referrer and origin in its query. value(0) gives
    // an empty request if none was made, so the comparison fails instead of reading past the list.
    EXPECT_EQ(server.requestsFor("/").value(0).target, "/?referrer=corvane-desktop&origin=Corvane_BG");
}

// Visibility is checked two ways: as the page itself reports it, and as the widget shows on the
// shared surface. Both are checked after each way a tab comes to the front or goes behind.
TEST_F(Pages, OnlyTheTabInFrontIsVisibleToItsPage)
{
    // Each page counts its animation frames and its seconds (timers of a
    // hidden page still run).
    const QByteArray counting = "<script>window.frames_ = 0; (function f() { ++window.frames_; "
                                "requestAnimationFrame(f) })(); window.ticks = 0; "
                                "setInterval(() => ++window.ticks, 100)</script>";
    server.page("/A", "A", counting);
    server.page("/B", "B", counting);
    const int a = open(server.url("/A"));
    ASSERT_TRUE(waitForTitle(a, "A"));
    const int b = open(server.url("/B"));
    ASSERT_TRUE(waitForTitle(b, "B"));
    // Reads document.visibilityState by running script in the tab's page, so the value is the
    // page's own view of itself.
    const auto state = [](int tab) { return evaluate(web().page(tab), "document.visibilityState").toString(); };
    const auto shows = [&](int tab, const QString& expected) {
        return waitFor([&] { return state(tab) == expected; });
    };
    const auto number = [](int tab, const char* name) { return evaluate(web().page(tab), name).toInt(); };

    // After each step's act runs, a and b give the expected state of the two tabs. An empty string
    // skips that tab, which is used once the tab has been closed.
    struct Step {
        const char* what;
        std::function<void()> act;
        QString a, b;
    } steps[] = {
        {"the new tab is in front", [] {}, "hidden", "visible"},
        {"the first tab selected", [&] { web().tabs.tabtab_MouseUp(a, 1); }, "visible", "hidden"},
        {"the music tab selected", [] { web().tabs.imgMusicTab_MouseUp(1); }, "hidden", "hidden"},
        {"the music tab closed: the lowest-numbered tab", [] { web().tabs.tabMusicClose_Click(); }, "visible",
         "hidden"},
        {"the tab in front closed: the next one", [&] { web().tabs.tabClose_Click(a); }, "", "visible"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        for (const auto& [tab, expected] : {std::pair{a, step.a}, std::pair{b, step.b}}) {
            if (expected.isEmpty())
                continue;
            EXPECT_TRUE(shows(tab, expected)) << tab << " is " << state(tab).toStdString();
            // The widget must be visible to the shared surface exactly when the page reports
            // "visible". A tab behind keeps its view, only hidden.
            EXPECT_EQ(web().Browser[tab]->isVisibleTo(web().surface), expected == "visible") << tab;
            EXPECT_TRUE(web().tabs.isOpen(tab)) << "a tab behind keeps its slot and its page";
        }
        // This is only checked while tab a is hidden. A hidden page must draw no animation frames
        // but keep running its timers.
        if (step.a == "hidden") {
            // Behind another page: no frames drawn, its timers run on.
            const int frames = number(a, "window.frames_");
            const int ticks = number(a, "window.ticks");
            // Three more ticks of the 100 ms interval, about 300 ms, give a visible page time to
            // draw many frames. frames_ staying the same therefore means none were drawn.
            ASSERT_TRUE(waitFor([&] { return number(a, "window.ticks") >= ticks + 3; }));
            EXPECT_EQ(number(a, "window.frames_"), frames);
        }
    }
    // Closing tab a leaves tab b's stored name untouched.
    EXPECT_EQ(web().tabs.LocationName(b), "B");
}

TEST_F(Pages, AnAddressIsShownAndStoredWithoutItsUserNameAndPassword)
{
    server.page("/private", "Private");
    // The typed address carries a user name and a password. bare is the same address without them,
    // and it is what every place must show.
    QUrl typed(server.url("/private"));
    typed.setUserName("ann");
    typed.setPassword("secretpw");
    const QString bare = server.url("/private");
    web().txtAddress->setText(typed.toString());
    // Key code 13 is Enter, which loads the typed address in a new tab in the last slot.
    web().txtAddress_KeyDown(13, 0);
    const int tab = tabCount() - 1;
    ASSERT_TRUE(waitForTitle(tab, "Private"));
    QLineEdit* box = web().txtAddress;
    // The wait is needed because the box is refilled when the loaded page's address comes back,
    // not when Enter is pressed.
    EXPECT_TRUE(waitFor([&] { return box->text() == bare; })) << box->text().toStdString();
    EXPECT_EQ(web().tabs.LocationURL(tab), bare);

    // Selected again, and in the address bar's drop-down.
    web().tabs.imgMusicTab_MouseUp(1);
    // Going to the music tab and back makes the box refill from the tab's stored address, not from
    // what was typed.
    web().tabs.tabtab_MouseUp(tab, 1);
    EXPECT_EQ(box->text(), bare);
    // PopulateHistory refills the drop-down from stored history of kind "Web". Both the drop-down
    // and the table must hold only the bare address.
    web().PopulateHistory("Web");
    QStringList listed;
    for (int i = 0; i < web().cmbAddress->count(); ++i)
        listed << web().cmbAddress->itemText(i);
    EXPECT_EQ(listed, QStringList{bare});
    EXPECT_EQ(historyTexts("Web"), QStringList{bare});
    EXPECT_FALSE(caption().contains("secretpw"));
    EXPECT_FALSE(web().strip.tabLabel[tab]->toolTip().contains("secretpw"));
}

TEST_F(Pages, ATitleThatChangesChangesTheTabAndTheCaption)
{
    // The title changes 300 ms after load, so the test sees "First" first and then "Second".
    server.page("/changing", "First", "<script>setTimeout(() => document.title = 'Second', 300)</script>");
    const int tab = open(server.url("/changing"));
    ASSERT_TRUE(waitForTitle(tab, "First"));
    ASSERT_TRUE(waitForTitle(tab, "Second"));
    EXPECT_EQ(caption(), "Corvane - Second");
    EXPECT_EQ(web().strip.mnuTabTab[tab]->text(), "Second");
}

TEST_F(Pages, AClosedTabsPageStopsAndItsRendererEnds)
{
    // The page fetches /ping every 200 ms, so the server's count shows whether the page is still
    // running.
    server.page("/pinger", "Pinger", "<script>let n = 0; setInterval(() => fetch('/ping?n=' + (++n)), 200)</script>");
    server.serve("/ping", test::HttpFixture::Response("pong", "text/plain"));
    const int tab = open(server.url("/pinger"));
    ASSERT_TRUE(waitFor([&] { return server.count("/ping") >= 3; }));
    // The renderer's pid is read while the page exists, so the test can watch the process after
    // the page is gone.
    const qint64 renderer = web().page(tab)->renderProcessPid();
    ASSERT_GT(renderer, 0);

    web().tabs.tabClose_Click(tab);
    // Once the tab is closed, page(tab) gives null for its slot.
    EXPECT_EQ(web().page(tab), nullptr);
    ASSERT_TRUE(waitFor([&] { return platform::processEnded(renderer); }, 10000))
        << "the renderer ends with its page";
    // Its process is gone. Pings it had sent may still be on their way (the
    // network runs on a thread of its own and may be slow on a busy
    // machine): wait until a second passes without one, then none comes.
    int pings = server.count("/ping");
    // Each round sleeps one second and compares against the previous round's count. std::exchange
    // stores the new count and returns the old one. Example: counts 7, 9, 9 end the wait on the
    // third round with pings at 9.
    ASSERT_TRUE(waitFor([&] {
        QTest::qWait(1000);
        const int now = server.count("/ping");
        return std::exchange(pings, now) == now;
    }, 20000));
    // 600 ms spans three of the page's 200 ms intervals, so a page still running would have added
    // pings.
    QTest::qWait(600); // three of its intervals
    EXPECT_EQ(server.count("/ping"), pings) << "no page is left to ping";
}

TEST_F(Pages, ClosingTabsGivesTheirMemoryBack)
{
    // The counter registers itself for this test's lifetime, so the give-backs that closing tabs
    // triggers reach it.
    CountingFreedMemory memory;
    server.page("/A", "A");
    QList<int> tabs;
    // A QPointer turns null when its view is deleted, which shows whether each closed tab's view
    // was destroyed.
    QList<QPointer<QWebEngineView>> views;
    for (int i = 0; i < 3; ++i)
        tabs << open(server.url("/A"));
    for (int tab : tabs) {
        ASSERT_TRUE(waitForTitle(tab, "A"));
        views << web().Browser[tab];
        // The pids are recorded before the closes, so giveBack can check that each process had
        // ended by the time it ran.
        memory.renderers << web().page(tab)->renderProcessPid();
    }
    for (int tab : tabs)
        web().tabs.tabClose_Click(tab);
    // This is checked right after the closes, with no event loop run in between. A give-back done
    // inside tabClose_Click would already show here.
    EXPECT_EQ(memory.given, 0) << "not while the engine still lets go of the pages";
    // Three closes must give back once together, not once per tab.
    ASSERT_TRUE(waitFor([&] { return memory.given == 1; })) << "once, after the last of them";
    EXPECT_TRUE(memory.renderersEnded) << "after their processes had ended";
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_TRUE(views[i].isNull()) << "a closed tab's view goes with what it held";
        // The slot is refilled with a new, hidden view rather than left null.
        EXPECT_NE(web().Browser[tabs[i]], nullptr) << "its slot keeps a view";
        EXPECT_TRUE(web().Browser[tabs[i]]->isHidden());
    }

    // A tab closed later gives back again.
    const int later = open(server.url("/A"));
    ASSERT_TRUE(waitForTitle(later, "A"));
    web().tabs.tabClose_Click(later);
    // A later, single close gives back on its own, bringing the count to 2.
    EXPECT_TRUE(waitFor([&] { return memory.given == 2; }));
}

TEST_F(Pages, AFailedLoadShowsNoErrorPageAndIsNotRecorded)
{
    // closedPort gives a port with nothing listening on it, so the load fails at connection.
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/nothing").arg(test::HttpFixture::closedPort());
    web().cmbAddress->setEditText(nowhere);
    // The count is read before cmdGo, because the tab that cmdGo opens takes the next slot, which
    // equals the count now.
    const int tab = tabCount();
    web().cmdGo();
    // The spy is attached after cmdGo returns. loadFinished arrives later through the event loop,
    // which wait runs.
    QSignalSpy finished(web().page(tab), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(finished.wait(15000));
    // The signal's only argument is the ok flag, and false means the load failed.
    EXPECT_FALSE(finished.first().first().toBool());
    // Empty page text means the engine showed no error page of its own in the tab.
    EXPECT_EQ(pageText(web().page(tab)), "") << "no error page of the engine's own";
    EXPECT_EQ(web().txtAddress->text(), "") << "a failed load is no loaded page";
    EXPECT_EQ(historyRows("Web"), 0);
    EXPECT_EQ(web().tabs.currentbrowser, tab) << "the tab stays";
}

TEST_F(Pages, SearchWordsReachTheServerEscaped)
{
    // The server echoes the request target as the title, so the tab's title shows exactly what
    // reached the server.
    server.serve("/search", [](const test::HttpFixture::Request& request) {
        return test::HttpFixture::Response("<title>" + request.target + "</title>");
    });
    // With the type set to "Search", the box's text is sent as search words rather than treated as
    // an address.
    web().bar.cmbType->setCurrentText("Search");
    web().txtAddress->setText(" AT&T #1 &q=other ");
    web().txtAddress_KeyDown(13, 0);
    // The outer spaces are dropped and inner spaces become +. &, # and = become %26, %23 and %3D.
    // So "&q=other" stays inside the one q value instead of adding a parameter.
    const QByteArray sent = "/search?hl=en&q=AT%26T+%231+%26q%3Dother&btnG=Google+Search&meta=";
    ASSERT_TRUE(waitFor([&] { return server.count("/search") == 1; }));
    EXPECT_EQ(server.requestsFor("/search").first().target, sent);
    EXPECT_TRUE(waitForTitle(tabCount() - 1, sent));
}

TEST_F(Pages, OnlyALocalPlaylistFileOpenedAsAPageIsImported)
{
    // The recorder stands in for the player and library and logs each call by name. It is unset at
    // the end so the window keeps no pointer to it once it goes out of scope.
    test::RecordingPlayerAndLibrary recorder;
    web().setMedia(&recorder);
    // The server gives the same bytes as the local file, so the only difference between the cases
    // is the address's scheme.
    server.serve("/songs.mpl", test::HttpFixture::Response("Abba - Waterloo\r\n", "text/plain"));
    // This address ends in the letters "mpl" without a dot before them, so it must not count as a
    // playlist.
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
    // A synchronous XMLHttpRequest asks for a file beside the page. If it succeeds, the title
    // carries the file's text; if it throws, the title is "refused".
    page.write("<script>try { const x = new XMLHttpRequest(); x.open('GET', 'secret.txt', false); x.send();"
               " document.title = 'read ' + x.responseText; } catch (e) { document.title = 'refused'; }</script>");
    page.close();

    // Dropped on the address box, the page opens in a tab.
    QMimeData mime;
    // The drag-enter event is sent before the drop, in the order a real drag delivers them.
    mime.setUrls({QUrl::fromLocalFile(page.fileName())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(web().txtAddress, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(web().txtAddress, &drop);
    const int tab = tabCount() - 1;
    // requestedUrl confirms that the drop opened this very file.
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
    // Both schemes are routed to the recorder, so any address handed to the desktop lands in
    // desktop.opened instead of launching anything.
    QDesktopServices::setUrlHandler("corvanetest", &desktop, "open");
    QDesktopServices::setUrlHandler("mailto", &desktop, "open");
    server.page("/mailer", "Mailer", "<a id='m' href='mailto:ann@example.com'>mail</a>");

    // Two routes are tried: an address of an unknown scheme typed and entered, and a page's mailto
    // link clicked by script.
    web().txtAddress->setText("corvanetest://open/something");
    web().txtAddress_KeyDown(13, 0);
    const int mailer = open(server.url("/mailer"));
    ASSERT_TRUE(waitForTitle(mailer, "Mailer"));
    web().page(mailer)->runJavaScript("document.getElementById('m').click()");
    // A fixed wait is used because nothing is expected to happen, so there is no signal to wait
    // for.
    QTest::qWait(1500);
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.value(0).toString().toStdString();

    // The test can tell: allowed, the engine hands them over.
    web::userProfile().profile()->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    web().page(mailer)->runJavaScript("document.getElementById('m').click()");
    EXPECT_TRUE(waitFor([&] { return !desktop.opened.isEmpty(); }, 5000));
    // The handlers are removed, so later tests' addresses are not routed to a recorder that no
    // longer exists.
    QDesktopServices::unsetUrlHandler("corvanetest");
    QDesktopServices::unsetUrlHandler("mailto");
}

TEST_F(Pages, DownloadsAreRefused)
{
    test::HttpFixture::Response file("data", "application/octet-stream");
    // An attachment disposition makes the engine treat the answer as a download rather than a
    // page.
    file.headers = {{"Content-Disposition", "attachment; filename=file.bin"}};
    server.serve("/file.bin", file);
    server.page("/downloads", "Downloads", "<a id='d' href='/file.bin'>file</a>");
    QWebEngineProfile* profile = web::userProfile().profile();
    QList<QWebEngineDownloadRequest::DownloadState> states;
    // The state is read when the signal reaches this slot. Cancelled there means the request was
    // already refused by the time this slot ran.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested,
                     [&](QWebEngineDownloadRequest* download) { states << download->state(); });
    const int tab = open(server.url("/downloads"));
    ASSERT_TRUE(waitForTitle(tab, "Downloads"));
    web().page(tab)->runJavaScript("document.getElementById('d').click()");
    ASSERT_TRUE(waitFor([&] { return !states.isEmpty(); }));
    EXPECT_EQ(states.first(), QWebEngineDownloadRequest::DownloadCancelled);
    // Half a second is allowed for anything that might still write the file before checking for
    // it.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(QDir(profile->downloadPath()).filePath("file.bin")));
}

} // namespace
