// The tab strip as a person uses it: tabs opened, selected and closed, the
// music tab closed and opened again, with real pages from the test's server.
#include "LoggedInWindow.h"

#include "app/window/MainRegions.h"
#include "skin/Twips.h"
#include "web/UserProfile.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

using namespace corvane;
using test::LoggedInWindow;

namespace {

// Fixture for the tab strip tests: the sequence tests feed text steps through run, then compare
// the window with one Sequence in expect. The other tests drive the strip and menus directly.
class TabStrip : public LoggedInWindow {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, because the page registrations below use its server. Each
        // page's title is its own name, so "open B" can wait for the title "B".
        LoggedInWindow::SetUp();
        for (const char* name : {"A", "B", "C"})
            server.page(QByteArray("/") + name, name);
    }

    // One step of a sequence: "open X" (the page titled X), "close N",
    // "select N", "music close", "music reopen", "music select",
    // "menu current", "menu all".
    void run(const QString& step)
    {
        web::Tabs& tabs = web().tabs;
        // value() gives an empty string for a missing word, so "close" with no number asks for
        // index 0. The first three branches test only the first word. The music and menu steps
        // start with other words, so they fall through to the whole-step comparisons below.
        const QStringList words = step.split(' ');
        const QString what = words.value(0);
        const QString arg = words.value(1);
        if (what == "open") {
            const int index = open(server.url("/" + arg));
            // An ASSERT inside a void helper returns only from run. The sequence goes on with its
            // next step, and the failure is still reported.
            ASSERT_TRUE(waitForTitle(index, arg)) << step.toStdString();
        } else if (what == "close") {
            tabs.tabClose_Click(arg.toInt());
        } else if (what == "select") {
            // The last argument is the mouse button: 1 selects the tab, while 2 pops up the tab
            // menu and selects nothing, as PopUpMenusAndTheTabMenu shows.
            tabs.tabtab_MouseUp(arg.toInt(), 1);
        } else if (step == "music close") {
            tabs.tabMusicClose_Click();
        } else if (step == "music reopen") {
            tabs.imgMusicTabMini_Click();
        } else if (step == "music select") {
            tabs.imgMusicTab_MouseUp(1);
        } else if (step == "menu current") {
            // The close menus are reached by their action names in the main form's menu tree, the
            // same way a menu click would trigger them.
            app::Forms::Browser().menuTree().action("mnuCloseCurrentTab")->trigger();
        } else if (step == "menu all") {
            app::Forms::Browser().menuTree().action("mnuCloseAllTabs")->trigger();
        } else {
            // An unknown step is a failure, so a misspelt step can never pass by doing nothing.
            FAIL() << "no step " << step.toStdString();
        }
    }

    static QList<int> openTabs()
    {
        QList<int> open;
        // Every slot from 0 to Browser.size() is asked, closed ones included. No expected list
        // here ever names slot 0.
        for (int i = 0; i < web().Browser.size(); ++i)
            if (web().tabs.isOpen(i))
                open << i;
        return open;
    }

    static QList<int> lefts(const QList<int>& tabs)
    {
        QList<int> found;
        for (int i : tabs)
            found << skin::twipRect(web().strip.tabtab[i]).left;
        return found;
    }

    // The tab menu's entries as shown: "*" marks the ticked one.
    static QStringList menuEntries()
    {
        QStringList entries;
        for (QAction* entry : web().strip.mnuTabTab)
            if (entry->isVisible())
                entries << (entry->isChecked() ? "*" : "") + entry->text();
        return entries;
    }
    // One scenario: the steps from a fresh window and the state expected after the last step.
    struct Sequence {
        const char* what;
        QStringList steps;
        QList<int> open;  // the open tabs afterwards
        QList<int> lefts; // their places
        // This is read only when a web tab is in front, that is when open is non-empty and
        // musicSelected is false. Otherwise it is written as 0.
        int current;      // the selected web tab, when one is
        bool musicSelected;
        // The caption is "Corvane - " plus the page title, kMusic for the music tab, or plain
        // "Corvane" when nothing is selected.
        QString caption;
        QStringList menu; // the tab menu's entries, "*" the ticked one
    };

    // Each sequence in a window of its own.
    void check(const QList<Sequence>& sequences)
    {
        for (const Sequence& c : sequences) {
            // Failures in expect are labelled with the sequence's description.
            SCOPED_TRACE(c.what);
            showMainWindow();
            for (const QString& step : c.steps)
                run(step);
            expect(c);
            // Unloading the forms lets the next showMainWindow start with no web tabs. Every
            // sequence's expected indices start again at 1.
            app::Forms::unloadAll();
        }
    }

    static void expect(const Sequence& c)
    {
        web::Tabs& tabs = web().tabs;
        // The checks go in order: the logical state first, then the pictures and the line gap,
        // then which browser is visible, then the closed slots.
        EXPECT_EQ(openTabs(), c.open);
        EXPECT_EQ(lefts(c.open), c.lefts);
        EXPECT_EQ(tabs.MusicTabActive, c.musicSelected);
        // With no web tab, or with the music tab in front, currentbrowser is not compared.
        if (!c.open.isEmpty() && !c.musicSelected) {
            EXPECT_EQ(tabs.currentbrowser, c.current);
        }
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(menuEntries(), c.menu);

        // The selected tab is pale and has the gap in the line under it.
        const web::TabStrip& strip = web().strip;
        const skin::TwipRect lineLeft = skin::twipRect(strip.linLeft);
        const skin::TwipRect lineRight = skin::twipRect(strip.linRight);
        for (int i : c.open)
            EXPECT_EQ(strip.tabtab[i]->picture(),
                      !c.musicSelected && i == tabs.currentbrowser ? "pale.bmp" : "dark.bmp")
                << i;
        if (c.musicSelected) {
            EXPECT_EQ(strip.imgMusicTab->picture(), "musictab_pale.bmp");
            // With the music tab selected, the gap runs from 840 to 3480, the place where the
            // first web tab starts.
            EXPECT_EQ(lineLeft.right(), 840);
            EXPECT_EQ(lineRight.left, 3480);
        } else if (c.open.isEmpty()) {
            // With neither kind of tab selected, the left line reaches the window's full width, so
            // the lineRight check is skipped.
            EXPECT_EQ(lineLeft.right(), web().windowWidth()) << "the line runs unbroken";
            EXPECT_TRUE(web().BrowserBG->isVisibleTo(web().surface)) << "the background page";
        } else {
            const skin::TwipRect tab = skin::twipRect(strip.tabtab[tabs.currentbrowser]);
            // The gap matches the current tab's edges. For example, tab 3 at 6135 makes the left
            // line end at 6135.
            EXPECT_EQ(lineLeft.right(), tab.left);
            EXPECT_EQ(lineRight.left, tab.right());
        }
        // Only the page in front shows its browser.
        for (int i : c.open)
            EXPECT_EQ(web().Browser[i]->isVisibleTo(web().surface), !c.musicSelected && i == tabs.currentbrowser)
                << i;
        // The background page shows only when no web tab is open and the music tab is not in
        // front.
        EXPECT_EQ(web().BrowserBG->isVisibleTo(web().surface), !c.musicSelected && c.open.isEmpty())
            << "the background page";
        // A closed tab keeps its slot; its controls are hidden and its page
        // is gone.
        for (int i = 1; i < web().Browser.size(); ++i)
            if (!c.open.contains(i)) {
                // A null page means the closed tab's page object has been released, not just
                // hidden.
                EXPECT_EQ(web().page(i), nullptr) << i;
                EXPECT_TRUE(web().Browser[i]->isHidden()) << i;
                EXPECT_TRUE(strip.tabtab[i]->isHidden()) << i;
                EXPECT_TRUE(strip.tabClose[i]->isHidden()) << i;
            }
    }

    // The caption while the music tab is selected.
    static inline const QString kMusic = "Corvane - Music Player";
};

TEST_F(TabStrip, OpeningAndClosingBesideTheMusicTab)
{
    // In the first sequence B gets index 2 but the left 3480 that A had. Indices keep climbing,
    // while places follow the open tabs in order.
    check({
        {"a closed tab's index is not used again; the next tab takes its place",
         {"open A", "close 1", "open B"}, {2}, {3480}, 2, false, "Corvane - B", {"*B"}},
        {"closing another tab keeps the selection", {"open A", "open B", "open C", "close 2"}, {1, 3},
         {3480, 6135}, 3, false, "Corvane - C", {"A", "*C"}},
        {"closing the current tab selects the lowest-numbered open one",
         {"open A", "open B", "open C", "select 2", "close 2"}, {1, 3}, {3480, 6135}, 1, false, "Corvane - A",
         {"*A", "C"}},
        {"closing the last tab selects the music tab", {"open A", "close 1"}, {}, {}, 0, true, kMusic, {}},
    });
}

TEST_F(TabStrip, TheMusicTabClosedAndOpenedAgain)
{
    // Without the music tab every place moves 1920 twips to the left: 3480 becomes 1560.
    check({
        {"with the music tab closed the tabs start at 1560", {"music close", "open A", "open B"}, {1, 2},
         {1560, 4215}, 2, false, "Corvane - B", {"A", "*B"}},
        {"re-opening the music tab moves the tabs back and selects it", {"music close", "open A", "music reopen"},
         {1}, {3480}, 0, true, kMusic, {"A"}},
        {"closing the last tab while the music tab is closed selects nothing",
         {"music close", "open A", "close 1"}, {}, {}, 0, false, "Corvane", {}},
        {"closing the music tab with no web tab open selects nothing", {"music close"}, {}, {}, 0, false,
         "Corvane", {}},
        {"closing the music tab selects the lowest-numbered web tab",
         {"open A", "open B", "music select", "music close"}, {1, 2}, {1560, 4215}, 1, false, "Corvane - A",
         {"*A", "B"}},
    });
}

TEST_F(TabStrip, TheCloseMenusAndSelectingClosedTabs)
{
    // "All Tabs" ends with the music tab selected, as closing the last single tab does. "Current
    // Tab" leaves the music tab alone.
    check({
        {"\"Current Tab\" does nothing while the music tab is selected",
         {"open A", "music select", "menu current"}, {1}, {3480}, 0, true, kMusic, {"A"}},
        {"\"Current Tab\" closes the current tab", {"open A", "open B", "menu current"}, {1}, {3480}, 1, false,
         "Corvane - A", {"*A"}},
        {"\"All Tabs\"", {"open A", "open B", "menu all"}, {}, {}, 0, true, kMusic, {}},
        {"a closed tab cannot be selected: the lowest-numbered open one is",
         {"open A", "open B", "open C", "close 1", "select 3", "select 1"}, {2, 3}, {3480, 6135}, 2, false,
         "Corvane - B", {"*B", "C"}},
        {"an index never opened selects the lowest-numbered open tab", {"open A", "open B", "select 7"}, {1, 2},
         {3480, 6135}, 1, false, "Corvane - A", {"*A", "B"}},
    });
}

TEST_F(TabStrip, ATitleIsPlainTextEverywhere)
{
    // The entities are decoded by the browser, so the title holds literal tags and an ampersand.
    server.page("/odd", "<b>Rock &amp; Roll</b> [*] &lt;i&gt;");
    showMainWindow();
    const int first = open(server.url("/odd"));
    const QString title = "<b>Rock & Roll</b> [*] <i>";
    ASSERT_TRUE(waitForTitle(first, title));
    const web::TabStrip& strip = web().strip;
    // With plain text, the label shows the tags as characters rather than rendering them.
    EXPECT_EQ(strip.tabLabel[first]->textFormat(), Qt::PlainText);
    // Tooltips may render rich text, so the title is compared in its escaped form.
    EXPECT_EQ(strip.tabLabel[first]->toolTip(), Qt::convertFromPlainText(title));
    EXPECT_EQ(strip.tabtab[first]->toolTip(), Qt::convertFromPlainText(title));
    // The menu entry doubles "&" because a single ampersand in action text marks a shortcut
    // letter.
    EXPECT_EQ(strip.mnuTabTab[first]->text(), "<b>Rock && Roll</b> [*] <i>");
    // A Qt window title treats "[*]" as a modified-state placeholder. This checks that it still
    // appears literally.
    EXPECT_EQ(caption(), "Corvane - " + title) << "the caption shows [*] as it is";

    // Another tab's new title changes its label and menu entry, not the
    // caption.
    server.page("/later", "Later");
    const int second = open(server.url("/later"));
    ASSERT_TRUE(waitForTitle(second, "Later"));
    web().page(first)->runJavaScript("document.title = 'Renamed'");
    ASSERT_TRUE(waitForTitle(first, "Renamed"));
    EXPECT_EQ(strip.tabLabel[first]->text(), "Renamed");
    EXPECT_EQ(strip.mnuTabTab[first]->text(), "Renamed");
    // The caption follows the current tab, which is still the later one, so renaming the first tab
    // leaves it alone.
    EXPECT_EQ(caption(), "Corvane - Later");
}

TEST_F(TabStrip, ATitleLosesTheCharactersThatTurnItsDirection)
{
    server.page("/t", "T");
    showMainWindow();
    const int tab = open(server.url("/t"));
    ASSERT_TRUE(waitForTitle(tab, "T"));
    const struct {
        const char* what;
        const char* script; // the title, as a script's string
        QString shown;
    } cases[] = {
        {"a right-to-left override", "Invoice \\u202Efdp.exe", "Invoice fdp.exe"},
        {"embeddings, overrides and their end", "\\u202Aa\\u202Bb\\u202Cc\\u202Dd", "abcd"},
        {"isolates", "\\u2066a\\u2067b\\u2068c\\u2069d", "abcd"},
        {"marks", "\\u200Ea\\u200Fb\\u061Cc", "abc"},
        {"right-to-left letters stay", "\\u05E9\\u05DC\\u05D5\\u05DD", QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD")},
    };
    const web::TabStrip& strip = web().strip;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The title is placed inside single quotes, so a case's script must not contain one.
        web().page(tab)->runJavaScript(QString("document.title = '%1'").arg(c.script));
        ASSERT_TRUE(waitForTitle(tab, c.shown));
        EXPECT_EQ(caption(), "Corvane - " + c.shown);
        EXPECT_EQ(strip.mnuTabTab[tab]->text(), c.shown);
        EXPECT_EQ(strip.tabtab[tab]->toolTip(), Qt::convertFromPlainText(c.shown));
        // LocationName must return the cleaned title too, not only the things shown on screen.
        EXPECT_EQ(web().tabs.LocationName(tab), c.shown);
    }
}

TEST_F(TabStrip, TheAddressBoxFollowsTheSelectionButKeepsWhatIsTyped)
{
    showMainWindow();
    QLineEdit* box = web().txtAddress;
    // A page that has loaded in the current tab shows its address.
    const int a = open(server.url("/A"));
    // The address arrives with the page's load, so it is polled. Selecting a tab below is checked
    // at once, because the write happens immediately.
    EXPECT_TRUE(waitFor([&] { return box->text() == server.url("/A"); }));
    const int b = open(server.url("/B"));
    EXPECT_TRUE(waitFor([&] { return box->text() == server.url("/B"); }));
    ASSERT_TRUE(waitForTitle(a, "A"));
    ASSERT_TRUE(waitForTitle(b, "B"));
    web().tabs.tabtab_MouseUp(a, 1);
    EXPECT_EQ(box->text(), server.url("/A")) << "selecting a tab writes its address";

    // Typed text survives a page that finishes loading.
    box->setText("typed");
    // The spy is attached before the reload, so a quick loadFinished cannot be missed.
    QSignalSpy finished(web().page(a), &QWebEnginePage::loadFinished);
    web().page(a)->triggerAction(QWebEnginePage::Reload);
    ASSERT_TRUE(finished.wait(15000));
    // Other handlers of loadFinished may run later from the event queue. They get a chance to run
    // before the box is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "typed");

    // The music tab empties the box.
    web().tabs.imgMusicTab_MouseUp(1);
    EXPECT_EQ(box->text(), "");
}

TEST_F(TabStrip, PopUpMenusAndTheTabMenu)
{
    showMainWindow();
    const int a = open(server.url("/A"));
    ASSERT_TRUE(waitForTitle(a, "A"));
    const int b = open(server.url("/B"));
    ASSERT_TRUE(waitForTitle(b, "B"));
    app::frmBrowser& main = app::Forms::Browser();

    // The tab menu's entry selects its tab.
    web().strip.mnuTabTab[a]->trigger();
    EXPECT_EQ(web().tabs.currentbrowser, a);
    EXPECT_TRUE(web().strip.mnuTabTab[a]->isChecked());
    EXPECT_FALSE(web().strip.mnuTabTab[b]->isChecked());

    // The right button pops up a menu and selects nothing.
    QMenu* tabMenu = main.menuTree().menu("mnuTab");
    web().tabs.tabtab_MouseUp(b, 2);
    EXPECT_TRUE(tabMenu->isVisible());
    EXPECT_EQ(web().tabs.currentbrowser, a);
    // Each menu is hidden after its check, so the next check sees only the menu it pops up.
    tabMenu->hide();
    QMenu* musicMenu = main.menuTree().menu("mnuMusicPlayer");
    web().tabs.imgMusicTab_MouseUp(2);
    EXPECT_TRUE(musicMenu->isVisible());
    EXPECT_FALSE(web().tabs.MusicTabActive);
    musicMenu->hide();

    // "Music Tab" in the pop-up selects the music tab, or opens it again.
    main.menuTree().action("mnuMusicTabTab")->trigger();
    EXPECT_TRUE(web().tabs.MusicTabActive);
    web().tabs.tabMusicClose_Click();
    EXPECT_TRUE(main.regions().fraMusicTab->isHidden());
    // The View menu action shows the closed music tab again and also selects it.
    main.menuTree().action("mnuViewMusicTab")->trigger();
    EXPECT_FALSE(main.regions().fraMusicTab->isHidden());
    EXPECT_TRUE(web().tabs.MusicTabActive);
    // The empty library's offer is a Yes/No message titled "Add Media". It is recorded by dialogs
    // rather than shown.
    ASSERT_EQ(dialogs.shown.size(), 1) << "the empty library's offer";
    EXPECT_EQ(dialogs.shown[0].title, "Add Media");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
}

TEST_F(TabStrip, OpenWebsiteAsksForTheAddress)
{
    showMainWindow();
    // The window is not reset between cases, so tabsAfter counts every slot created so far: 0, 0,
    // 1, then 2.
    struct Case {
        std::optional<QString> answer;
        int tabsAfter;
        QUrl asked;
    } cases[] = {
        {std::nullopt, 0, {}},
        {QString(), 0, {}},
        {QString("http://"), 1, {}}, // opens a tab, on nothing
        {server.url("/A"), 2, QUrl(server.url("/A"))},
    };
    app::frmBrowser& main = app::Forms::Browser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancel)").toStdString());
        dialogs.shown.clear();
        dialogs.inputs.clear();
        // Each case queues the answer the input box gives. nullopt stands for cancel.
        dialogs.inputs.enqueue(c.answer);
        main.menuTree().action("mnuWebTab")->trigger();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, "Which website would you like to open?");
        EXPECT_EQ(dialogs.shown[0].title, "Open Website");
        // Slot 0 is not a web tab, so the slot count minus one is the number of tabs created.
        EXPECT_EQ(web().Browser.size() - 1, c.tabsAfter);
        if (!c.asked.isEmpty()) {
            // Slots are numbered from 1, so the newest tab's index equals the count. After the URL
            // case, tab 2 must have asked for /A.
            EXPECT_EQ(web().page(c.tabsAfter)->requestedUrl(), c.asked);
        }
    }
}

TEST_F(TabStrip, LoggingOutClosesTheTabsAndReleasesThePages)
{
    app::frmBrowser& main = showMainWindow();
    const int a = open(server.url("/A"));
    ASSERT_TRUE(waitForTitle(a, "A"));
    // The QPointer becomes null when the page object is deleted, so it shows whether logging out
    // really released the page.
    QPointer<QWebEnginePage> page = web().page(a);
    // The queued Yes answers the question logging out asks before it goes on.
    dialogs.answers.enqueue(platform::Msg::Yes);
    main.mnuLogout_Click();
    EXPECT_EQ(page, nullptr);
    EXPECT_FALSE(web().tabs.isOpen(a));
    EXPECT_TRUE(web::userProfile().userName().isEmpty()) << "Ann's profile was released";
}

} // namespace
