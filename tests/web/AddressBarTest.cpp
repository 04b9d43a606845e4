// The address bar: Enter in each mode, drops, cmdGo, and the timed refresh,
// in the real window, with the player's and the library's side recorded.
#include "LoggedInWindow.h"

#include "app/window/MenuTree.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"
#include "support/HistoryRows.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>

using namespace corvane;
using test::LoggedInWindow;

namespace {

// A logged-in main window with every address mode offered, whose address bar sends its media calls
// to a recorder instead of the player and the library.
class AddressBar : public LoggedInWindow {
protected:
    // Records each media call as a text line; its fields nowPlaying, noFile, addsToLibrary and
    // cued set how it answers.
    test::RecordingPlayerAndLibrary recorder;
    QTemporaryDir files;

    void SetUp() override
    {
        LoggedInWindow::SetUp();
        // Every test can open "/page", whose title is "Page".
        server.page("/page", "Page");
        // Every mode offered: the messenger's name and text, searches, files.
        for (const int row : {11, 12, 17, 18})
            test::putHistoryRow(folder.file("dbHistory.mdb"), row, "Settings", "True");
        // The rows are written before the window is shown, so its settings include every mode.
        showMainWindow();
        // From here on, the address bar's media calls reach the recorder.
        web().setMedia(&recorder);
    }

    // The default content "x" makes a file that exists and is not empty; the name alone decides
    // how the program treats it.
    QString file(const QString& name, const QByteArray& content = "x")
    {
        QFile f(files.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }

    // The addresses asked of the tabs opened since `before` (a host
    // without a path as "/").
    static QList<QUrl> openedSince(int before)
    {
        QList<QUrl> opened;
        // A tab with no page gives an empty QUrl, so the list stays in step with the tabs.
        // requestedUrl is the address asked for, even before it loads.
        for (int i = before; i < web().Browser.size(); ++i)
            opened << (web().page(i) ? web().page(i)->requestedUrl() : QUrl());
        return opened;
    }

    static QUrl typed(const QString& text)
    {
        QUrl url = QUrl::fromUserInput(text);
        if (url.path().isEmpty())
            url.setPath("/");
        return url;
    }

    static int tabCount() { return static_cast<int>(web().Browser.size()); }

    // Types the text into the address box and presses Enter.
    static void typeAndEnter(const QString& text)
    {
        QLineEdit* box = web().txtAddress;
        // Clearing first keeps text from an earlier case from being typed in front of this one.
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void drop(QWidget* box, const QStringList& paths, const QString& text = QString())
    {
        // The mime data outlives both events, which only point to it.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        // URLs are set only when paths are given, so a text-only drop carries no URL list.
        if (!urls.isEmpty())
            mime.setUrls(urls);
        if (!text.isEmpty())
            mime.setText(text);
        // A drop goes where the drag was let in.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // ASSERT in a void helper only returns from drop(); the test goes on and its checks then
        // fail.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
};

TEST_F(AddressBar, EnterInEachMode)
{
    const QString song = file("Abba - Waterloo.mp3");
    const QString missing = files.filePath("gone.mp3");
    struct Case {
        const char* what;
        QString mode;
        QString text;
        QStringList calls;
        QList<QUrl> opened; // new tabs and what they asked for
        // A null text means the case does not check the messenger's text.
        QString messengerText = QString();
    };
    const QString page = server.url("/page");
    const Case cases[] = {
        {"a playlist file is imported", "Web", "/home/ann/list.mpl", {"AddPlayList /home/ann/list.mpl", "Command1"},
         {}},
        {"a song plays and goes into the library", "Web", song, {"PlaySong " + song, "AddMediaFromCommand " + song},
         {}},
        {"an address opens in a new tab", "Web", page, {}, {QUrl(page)}},
        {"a text shorter than 5 characters is a page", "Web", "a.mp", {}, {typed("a.mp")}},
        {"a blank mode is \"Web\"", "", page, {}, {QUrl(page)}},
        {"the messenger's text", "MSN", "Abba - Waterloo   great", {"SendNowPlaying    great"}, {}, "   great"},
        {"a search", "Search", " AT&T  phones ", {},
         {QUrl(server.url("/search?hl=en&q=AT%26T++phones&btnG=Google+Search&meta="))}},
        {"mode File: a song", "File", song, {"PlaySong " + song, "AddMediaFromCommand " + song}, {}},
        {"mode File: a web address is left alone", "File", "www.example.org", {}, {}},
        {"mode File: any other text is a page", "File", "notes.txt", {}, {typed("notes.txt")}},
    };
    // In the MSN case the typed text starts with this now-playing text, so only the rest, "
    // great" with its spaces kept, is expected to be sent.
    recorder.nowPlaying = "Abba - Waterloo";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.calls.clear();
        web().bar.cmbType->setCurrentText(c.mode);
        // setCurrentText("") may leave the earlier item showing; index -1 makes the combo show no
        // mode, and the ASSERT confirms the mode before typing.
        if (c.mode.isEmpty())
            web().bar.cmbType->setCurrentIndex(-1);
        ASSERT_EQ(web().bar.cmbType->currentText(), c.mode);
        // Tabs are counted before Enter, so openedSince sees only the tabs this case opened.
        const int before = tabCount();
        typeAndEnter(c.text);
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_EQ(openedSince(before), c.opened);
        EXPECT_EQ(web().txtAddress->text(), "") << "the box is emptied";
        if (!c.messengerText.isNull()) {
            EXPECT_EQ(recorder.messengerText, c.messengerText);
        }
    }
}

TEST_F(AddressBar, AMissingSongIsTriedAsAPageAndNothingMoreHappens)
{
    const QString missing = files.filePath("gone.mp3");
    // The recorder reports the file as missing: only PlaySong is expected, with no library add,
    // and the path opens as a file address in a new tab.
    recorder.noFile = true;
    recorder.addsToLibrary = true;
    const int before = tabCount();
    typeAndEnter(missing);
    EXPECT_EQ(recorder.calls, QStringList({"PlaySong " + missing}));
    EXPECT_EQ(openedSince(before), QList<QUrl>({QUrl::fromLocalFile(missing)}));
}

TEST_F(AddressBar, ASongAfterAStartWithFilesAddsTheCuedFilesToo)
{
    const QString song = file("one.mp3");
    recorder.cued = {"/m/two.mp3", "/m/three.mp3"};
    recorder.addsToLibrary = true;
    app::frmBrowser& main = app::Forms::Browser();
    // Both rounds expect the flag to be cleared by the Enter, whether or not it was set.
    for (bool startedWithCommand : {true, false}) {
        SCOPED_TRACE(startedWithCommand);
        recorder.calls.clear();
        main.StartedWithCommand = startedWithCommand;
        typeAndEnter(song);
        QStringList expected = {"PlaySong " + song, "AddMediaFromCommand " + song};
        if (startedWithCommand)
            expected << "AddMediaFromCommand /m/two.mp3" << "AddMediaFromCommand /m/three.mp3";
        expected << "Command1"; // the library changed: its lists are rebuilt
        EXPECT_EQ(recorder.calls, expected);
        EXPECT_FALSE(main.StartedWithCommand);
    }
}

TEST_F(AddressBar, Drops)
{
    const QString song = file("song.mp3");
    const QString longer = file("second.mpeg");
    const QString notes = file("notes.txt", "just text");
    const QString picture = file("picture.png");
    const QString other = file("other.wav");
    // Captions are the file name without its last four characters, so "second.mpeg" is cued as
    // "second." and "song.mp3" as "song".
    struct Case {
        const char* what;
        QStringList paths;
        QString text;
        QStringList calls;
        QList<QUrl> opened;
        QString boxText;
    } cases[] = {
        {"a song plays, the next is cued, the text file goes through Enter",
         {song, longer, notes},
         {},
         {"PlaySong " + song, "AddMediaFromCommand " + song, "AddMediaFromCommand " + longer,
          "CueFile " + longer + " as second."},
         {QUrl::fromLocalFile(notes)},
         ""},
        {"a picture first: no song plays",
         {picture, song, other},
         {},
         {"AddMediaFromCommand " + song, "CueFile " + song + " as song", "AddMediaFromCommand " + other,
          "CueFile " + other + " as other"},
         {QUrl::fromLocalFile(picture)},
         ""},
        {"dropped text goes into the box and opens nothing", {}, "dropped words", {}, {}, "dropped words"},
    };
    // Every case runs on both the plain address box and the combo's line edit, with the same
    // expectations.
    for (QWidget* box : {static_cast<QWidget*>(web().txtAddress), static_cast<QWidget*>(web().cmbAddress->lineEdit())}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " on " << box->objectName().toStdString());
            recorder.calls.clear();
            // Both boxes are emptied so the box check sees only what this drop put there.
            web().txtAddress->clear();
            web().cmbAddress->setEditText(QString());
            const int before = tabCount();
            drop(box, c.paths, c.text);
            EXPECT_EQ(recorder.calls, c.calls);
            EXPECT_EQ(openedSince(before), c.opened);
            EXPECT_EQ(box == web().txtAddress ? web().txtAddress->text() : web().cmbAddress->currentText(),
                      c.boxText);
        }
    }
}

// The window's own player and library behind the address bar: the
// messenger's text stays with the player for the songs to come, and a
// dropped file after the first lands in the cue list.
TEST_F(AddressBar, TheWindowsPlayerKeepsTheTextAndItsCueListTakesTheDroppedFiles)
{
    // With no recorder, the calls reach the window's own player and library.
    web().setMedia(nullptr);
    app::frmBrowser& main = app::Forms::Browser();
    web().bar.cmbType->setCurrentText("MSN");
    typeAndEnter("back at my desk");
    EXPECT_EQ(main.player().MessengerText, "back at my desk");

    const QString first = file("first.mp3");
    const QString second = file("Abba - Waterloo.mp3");
    drop(web().txtAddress, {first, second});
    player::CueList& cue = main.library().cue;
    // The first dropped file plays, so only the second is cued, listed under its name without the
    // extension.
    EXPECT_EQ(main.library().CuedPaths(), QStringList({second}));
    ASSERT_EQ(cue.lstCuedSongs->count(), 1);
    EXPECT_EQ(cue.lstCuedSongs->item(0)->text(), "Abba - Waterloo");
    EXPECT_TRUE(cue.CuePending) << "the cue list plays before the queue";
    EXPECT_FALSE(cue.CueHeadIsPath);
}

TEST_F(AddressBar, CmdGoOpensTheAddressOfATitleInBracketsOnce)
{
    server.page("/wiki/Tea_(drink)", "Tea");
    struct Case {
        QString text;
        // A title followed by an address in brackets opens only the address. An address whose own
        // path contains brackets is kept whole.
        QByteArray requested; // the target the server saw
    } cases[] = {
        {"Some Page (" + server.url("/page") + ")", "/page"},
        {server.url("/wiki/Tea_(drink)"), "/wiki/Tea_(drink)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        server.requests.clear();
        const int tab = open(c.text);
        ASSERT_TRUE(waitFor([&] { return !server.requestsFor(c.requested).isEmpty(); }));
        // The pause gives a second, duplicate request time to reach the server before the count is
        // checked.
        QTest::qWait(200);
        EXPECT_EQ(server.count(c.requested), 1);
        EXPECT_EQ(web().cmbAddress->currentText(), "");
        EXPECT_EQ(web().tabs.currentbrowser, tab);
    }
}

TEST_F(AddressBar, TheTimedRefresh)
{
    web::Navigation& nav = web().navigation;
    const int tab = open(server.url("/page"));
    ASSERT_TRUE(waitForTitle(tab, "Page"));
    ASSERT_TRUE(waitFor([&] { return server.count("/page") == 1; }));

    // Clicking the box turns the timer on; the real timer is stopped right after, so ticks come
    // only from tmrRefresh_Timer calls.
    web().bar.imgCheck->clicked();
    EXPECT_TRUE(nav.tmrRefresh.isActive());
    EXPECT_TRUE(web().bar.txtRefresh->isEnabled());
    EXPECT_FALSE(web().bar.imgCheckChecked->isHidden());
    nav.tmrRefresh.stop(); // the ticks come from the test

    // With "3" and 7 ticks, refreshes come at ticks 3 and 6 and the count ends at 1, for tick 7.
    // "1" refreshes on every tick. Zero, fractions, negatives, words and blank never refresh.
    struct Case {
        const char* period;
        int ticks;
        QList<int> refreshAt; // the ticks that refresh
        int countAfter;
    } cases[] = {
        {"3", 7, {3, 6}, 1}, {"1", 3, {1, 2, 3}, 0}, {"0", 5, {}, 0},  {"1.5", 5, {}, 0},
        {"abc", 5, {}, 0},   {"-2", 5, {}, 0},       {"", 5, {}, 0},
    };
    // The running total of requests expected for "/page" across all cases.
    int requests = server.count("/page");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        web().bar.txtRefresh->setText(c.period);
        EXPECT_EQ(nav.RefreshTicks, 0) << "a new period starts the count again";
        for (int tick = 1; tick <= c.ticks; ++tick) {
            nav.tmrRefresh_Timer();
            if (c.refreshAt.contains(tick))
                ++requests;
            // A refresh has reached the server before the next tick.
            EXPECT_TRUE(waitFor([&] { return server.count("/page") >= requests; })) << tick;
            // The exact comparison after the wait also catches a refresh that should not have
            // happened.
            EXPECT_EQ(server.count("/page"), requests) << tick;
        }
        EXPECT_EQ(nav.RefreshTicks, c.countAfter);
    }

    // Off: no count, no refresh.
    web().bar.txtRefresh->setText("1");
    web().bar.imgCheckChecked->clicked();
    EXPECT_FALSE(nav.tmrRefresh.isActive());
    EXPECT_FALSE(web().bar.txtRefresh->isEnabled());
    // A tick that arrives while the refresh is off leaves the count at 0.
    nav.tmrRefresh_Timer();
    EXPECT_EQ(nav.RefreshTicks, 0);

    // "Set Auto Refresh": a number turns it on; anything else changes nothing.
    QAction* set = app::Forms::Browser().menuTree().action("mnuSetAutoRefresh");
    // Both a non-number and a cancelled box leave the timer off and the period at "1".
    for (const std::optional<QString>& answer : {std::optional<QString>("soon"), std::optional<QString>()}) {
        dialogs.inputs.enqueue(answer);
        set->trigger();
        EXPECT_FALSE(nav.tmrRefresh.isActive());
        EXPECT_EQ(web().bar.txtRefresh->text(), "1");
    }
    // Cleared so that only the next prompt is counted.
    dialogs.shown.clear();
    dialogs.inputs.enqueue(QString("5"));
    set->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "How long do you want between each auto refresh?");
    EXPECT_EQ(dialogs.shown[0].title, "Auto Refresh");
    EXPECT_TRUE(nav.tmrRefresh.isActive());
    // The real timer is stopped again so it cannot refresh during the remaining checks.
    nav.tmrRefresh.stop();
    EXPECT_EQ(web().bar.txtRefresh->text(), "5");
    EXPECT_FALSE(web().bar.imgCheckChecked->isHidden());
    EXPECT_TRUE(web().bar.txtRefresh->isEnabled());
}

TEST_F(AddressBar, BackForwardAndRefreshActOnOpenTabsOnly)
{
    server.page("/next", "Next");
    web::Navigation& nav = web().navigation;
    const int tab = open(server.url("/page"));
    ASSERT_TRUE(waitForTitle(tab, "Page"));
    // Loading a second page in the same tab gives it a history to go back and forward in.
    web().page(tab)->load(QUrl(server.url("/next")));
    ASSERT_TRUE(waitForTitle(tab, "Next"));
    nav.imgBackOver_Click();
    EXPECT_TRUE(waitForTitle(tab, "Page"));
    nav.imgForwardOver_Click();
    EXPECT_TRUE(waitForTitle(tab, "Next"));

    const int other = open(server.url("/page"));
    ASSERT_TRUE(waitForTitle(other, "Page"));
    const int pages = server.count("/page");
    const int nexts = server.count("/next");
    app::Forms::Browser().menuTree().action("mnuRefreshAll")->trigger();
    // Refresh All reloads each open tab once: the first tab shows "/next" and the other "/page",
    // so each path gains one request.
    EXPECT_TRUE(waitFor([&] { return server.count("/page") == pages + 1 && server.count("/next") == nexts + 1; }));

    // A closed current tab: nothing happens, and no page is made for it.
    web().tabs.tabClose_Click(other);
    // The current tab is pointed at the closed one on purpose; each action must then do nothing.
    web().tabs.currentbrowser = other;
    for (auto action : {&web::Navigation::imgBackOver_Click, &web::Navigation::imgForwardOver_Click,
                        &web::Navigation::lblRefresh2_Click})
        (nav.*action)();
    EXPECT_EQ(web().page(other), nullptr);
    // The widget at that index is still there, but the actions did not give it a page.
    EXPECT_EQ(web().Browser[other]->findChild<QWebEnginePage*>(), nullptr);
}

TEST_F(AddressBar, SearchesHelpAndTheMakersPages)
{
    app::frmBrowser& main = app::Forms::Browser();
    const app::MenuTree& menus = main.menuTree();
    struct Case {
        const char* what;
        std::function<void()> act;
        QString opens; // empty: nothing opens
    };
    const Case cases[] = {
        {"web search", [&] {
             // The answer is queued before the trigger; the scripted input box returns it.
             dialogs.inputs.enqueue(QString("AT&T"));
             menus.action("mnuWebSearch")->trigger();
         },
         server.url("/search?hl=en&q=AT%26T&btnG=Google+Search&meta=")},
        {"web search, no answer", [&] {
             // An empty answer opens nothing.
             dialogs.inputs.enqueue(QString());
             menus.action("mnuWebSearch")->trigger();
         },
         {}},
        {"lyrics", [&] {
             // The lyrics search is the now-playing text followed by "Lyrics".
             recorder.nowPlaying = "Abba - Waterloo";
             menus.action("mnuLyricSearch")->trigger();
         },
         server.url("/search?hl=en&q=Abba+-+Waterloo+Lyrics&btnG=Google+Search&meta=")},
        {"online help", [&] { menus.action("mnuOnlineHelp")->trigger(); },
         server.url("/index.php?page=applications&page2=Corvane&page3=help&referrer=corvane-desktop&origin=Corvane")},
        {"the help button", [&] { web().bar.imgHelp->mouseReleased(Qt::LeftButton, QPoint()); },
         server.url("/index.php?page=applications&page2=Corvane&page3=help&referrer=corvane-desktop&origin=Corvane")},
        {"the maker line", [&] { web().favourites.lblCopyright->clicked(); }, server.url("/")},
        {"updates", [&] { menus.action("mnuCheckUpdates")->trigger(); },
         server.url("/index.php?page=applications&page2=Corvane&page3=update&referrer=corvane-desktop&origin=Corvane")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = tabCount();
        c.act();
        EXPECT_EQ(openedSince(before), c.opens.isEmpty() ? QList<QUrl>() : QList<QUrl>({QUrl(c.opens)}));
        if (!c.opens.isEmpty()) {
            // The new tab's index equals the earlier count, so it was added at the end and then
            // selected.
            EXPECT_EQ(web().tabs.currentbrowser, before) << "the new tab is selected";
        }
    }
    // Two searches reach the server, the web search and the lyrics search; the unanswered web
    // search sends none.
    EXPECT_TRUE(waitFor([&] { return server.count("/search") == 2; }));
    // The web search comes first, with its "&" sent as %26.
    EXPECT_EQ(server.requestsFor("/search").first().target, "/search?hl=en&q=AT%26T&btnG=Google+Search&meta=");
}

} // namespace
