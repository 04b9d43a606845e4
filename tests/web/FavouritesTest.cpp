// The favourites panel and the add-favourite dialog in the real window, on
// the program folder's own dbFavs.mdb.
#include "LoggedInWindow.h"

#include "app/settings/SettingsStore.h"
#include "data/DataControl.h"
#include "library/page/LibraryPart.h"
#include "support/DesktopOpener.h"
#include "support/HistoryRows.h"
#include "web/frmAdd.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace corvane;
using test::LoggedInWindow;

namespace {

// One tblFavs record as the tests compare it. The defaulted == compares all four fields, and
// operator<< lets gtest print a differing row as "id [group|name|url]".
struct Row {
    qint64 id;
    QString group;
    QString name; // FriendName as stored
    QString url;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& r)
    {
        return out << r.id << " [" << r.group.toStdString() << "|" << r.name.toStdString() << "|"
                   << r.url.toStdString() << "]";
    }
};

// In these tests a group row carries a single blank as its name and its address.
Row group(qint64 id, const QString& name)
{
    return {id, name, " ", " "};
}

// The stored FriendName carries the "  - " prefix the views show, so favourite(3, "News", "Daily",
// url) stores "  - Daily". TheAddDialog expects a typed name to be stored with the same prefix.
Row favourite(qint64 id, const QString& groupName, const QString& name, const QString& url)
{
    return {id, groupName, "  - " + name, url};
}

// Builds an SQL string literal by doubling each quote, so "it's" becomes 'it''s' and names with
// quotes can go into the INSERT text.
QString literal(const QString& text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

// Runs on the logged-in window. favsFile is the favourites file inside the fixture's folder, which
// the program reads and the helpers below write straight through SQL.
class Favourites : public LoggedInWindow {
protected:
    QString favsFile() const { return folder.file("dbFavs.mdb"); }

    // Every row of tblFavs is replaced; the views are filled again.
    void putRows(const QList<Row>& rows)
    {
        // The table is emptied first so that ids left from earlier rows cannot clash. Each ID is
        // written explicitly, which lets the tests predict every key.
        test::execOnFile(favsFile(), "DELETE FROM tblFavs");
        for (const Row& r : rows)
            test::execOnFile(favsFile(), QString("INSERT INTO tblFavs (ID, GroupName, FriendName, URL) VALUES "
                                                 "(%1, %2, %3, %4)")
                                             .arg(r.id)
                                             .arg(literal(r.group), literal(r.name), literal(r.url)));
        // Before the browser is loaded, nothing is refilled; the window's own load then reads the
        // file, as ThePanelOpensClosesAndSwitchesItsViews checks.
        if (app::Forms::isBrowserLoaded())
            web().favs.populatefavs();
    }

    // Reads the table back through the program's DataControl, in recordset order, so the tests
    // check what reached the file rather than what the views show.
    QList<Row> rowsInFile() const
    {
        data::DataControl dat(favsFile(), "SELECT * from tblFavs");
        dat.Refresh();
        auto& rs = dat.Recordset();
        QList<Row> rows;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            rows << Row{rs.Fields("ID").toLongLong(), rs.Fields("GroupName").toString(),
                        rs.Fields("FriendName").toString(), rs.Fields("URL").toString()};
        return rows;
    }

    // The window with its side panel open.
    app::frmBrowser& showWithPanel()
    {
        app::frmBrowser& main = showMainWindow();
        // cmdFavs_Click is called only while the panel is closed, so an open panel is left as it
        // is.
        if (!web().favourites.isOpen())
            web().cmdFavs_Click();
        return main;
    }

    static QListWidget* grouped() { return web().favourites.lstFavs; }
    static QListWidget* flat() { return web().favourites.lstFavsAlt; }
    static web::frmAdd& dialog() { return web().favs.dialog(); }

    static QStringList lines(const QListWidget* view)
    {
        QStringList texts;
        for (int i = 0; i < view->count(); ++i)
            texts << view->item(i)->text();
        return texts;
    }

    // Clicks aim at the centre of the item's rectangle, so the row must be in view to be hit.
    static QPoint at(QListWidget* view, int row) { return view->visualItemRect(view->item(row)).center(); }
    static void click(QListWidget* view, int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(view, row));
    }
    // What a person's double-click sends: a click, then the second press
    // as a double-click, and its release.
    static void doubleClick(QListWidget* view, int row)
    {
        const QPoint where = at(view, row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, where);
    }

    // Browser holds one entry per tab, so its size before and after an action shows how many tabs
    // were opened.
    static int tabCount() { return static_cast<int>(web().Browser.size()); }

    // Picks a group of the dialog's list by its text (the nth of that text).
    static void pickGroup(const QString& name, int nth = 0)
    {
        QListWidget* list = dialog().lstGroup;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == name && nth-- == 0) {
                list->setCurrentRow(i);
                return;
            }
        // FAIL leaves only this helper, so the test goes on with whatever row was current; the
        // failure is still recorded.
        FAIL() << "no group " << name.toStdString();
    }

    void drop(QWidget* target, const QStringList& paths)
    {
        // The mime data outlives both events, which only point at it.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
        // The files are sent as local file URLs, with drag-enter before drop, the same order a
        // real drag gives the target.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
};

TEST_F(Favourites, ThePanelOpensClosesAndSwitchesItsViews)
{
    // Rows are written before the window loads, so the load itself reads them into both lists.
    putRows({group(1, "Home Pages"), group(2, "News"), favourite(3, "News", "Daily", server.url("/a"))});
    app::frmBrowser& main = showMainWindow();
    web::FavouritesPanel& panel = web().favourites;
    // The load closed the panel: the pages start at its edge.
    EXPECT_EQ(panel.cmdFavs->text(), ">");
    // Positions are in twips. Closed, the button sits at 120 and the pages at 375; opened, at 2760
    // and 3000, so the pages' edge moves 2625 to make room.
    EXPECT_EQ(skin::twipRect(panel.cmdFavs).left, 120);
    EXPECT_EQ(skin::twipRect(main.control("Browser")).left, 375);
    for (QWidget* control : std::initializer_list<QWidget*>{panel.lblFavs, panel.fraFavs, grouped(), flat()})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    // The load filled the lists.
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News"}));
    // The flat view holds a heading and then one line per favourite, with its stored name; no
    // group appears.
    EXPECT_EQ(lines(flat()), QStringList({"  [Favourite Groups]", "  - Daily"}));
    EXPECT_FALSE(dialog().isVisible()) << "the load opens and cancels the dialog unseen";

    main.menuTree().action("mnuViewFavs")->trigger();
    EXPECT_EQ(panel.cmdFavs->text(), "<");
    EXPECT_EQ(skin::twipRect(panel.cmdFavs).left, 2760);
    EXPECT_EQ(skin::twipRect(main.control("Browser")).left, 3000);
    EXPECT_TRUE(panel.lblFavs->isVisible() && panel.fraFavs->isVisible() && grouped()->isVisible());
    EXPECT_EQ(panel.lblFavs->text(), "MySpace Favourites:");
    EXPECT_EQ(panel.cmdFavs->toolTip(), "Show/Hide favourites");
    main.menuTree().action("mnuViewFavs")->trigger();
    EXPECT_EQ(panel.cmdFavs->text(), "<") << "View > Favourites only opens the panel";

    // The heading of either view switches to the other; the choice stays
    // while the panel is closed and opened again.
    click(grouped(), 0);
    EXPECT_TRUE(flat()->isVisible() && grouped()->isHidden());
    QTest::mouseClick(panel.cmdFavs, Qt::LeftButton);
    EXPECT_EQ(panel.cmdFavs->text(), ">");
    EXPECT_TRUE(flat()->isHidden());
    QTest::mouseClick(panel.cmdFavs, Qt::LeftButton);
    EXPECT_TRUE(flat()->isVisible() && grouped()->isHidden());
    click(flat(), 0);
    EXPECT_TRUE(grouped()->isVisible() && flat()->isHidden());
    // The view button's hover part is a second way to swap from the grouped to the flat view.
    panel.view.over->clicked();
    EXPECT_TRUE(flat()->isVisible());
    // Each of the three skin buttons needs a tooltip on its hover part.
    for (skin::SkinButton* button : {&panel.add, &panel.remove, &panel.view})
        EXPECT_FALSE(button->over->toolTip().isEmpty());
}

// Two favourites of one name in two groups: every line keeps its own row.
TEST_F(Favourites, EachLineActsOnItsOwnRow)
{
    server.page("/a", "A");
    server.page("/b", "B");
    putRows({group(1, "Home Pages"), group(2, "News"), group(3, "Sport"),
             favourite(4, "News", "Daily", server.url("/a")), favourite(5, "Sport", "Daily", server.url("/b"))});
    showWithPanel();

    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News", "Sport"}));
    // Clicking "News" unfolds its one favourite right below it. Clicking a favourite line puts its
    // address in both the text box and the combo.
    click(grouped(), 2);
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News", "  - Daily", "Sport"}));
    click(grouped(), 3);
    EXPECT_EQ(web().txtAddress->text(), server.url("/a"));
    EXPECT_EQ(web().cmbAddress->currentText(), server.url("/a"));
    // Clicking "Sport" folds News and unfolds Sport's favourite at row 4.
    click(grouped(), 4);
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News", "Sport", "  - Daily"}));
    // Row 4 is now Sport's "Daily", and it gives /b, not /a: the line is bound to its own row, not
    // to its name.
    click(grouped(), 4);
    EXPECT_EQ(web().txtAddress->text(), server.url("/b"));

    // A double-click opens that one favourite in one new tab.
    const int before = tabCount();
    doubleClick(grouped(), 4);
    ASSERT_EQ(tabCount(), before + 1);
    EXPECT_EQ(web().page(before)->requestedUrl(), QUrl(server.url("/b")));
    EXPECT_TRUE(waitForTitle(before, "B"));

    // The flat view, in table order; Enter goes through the address bar.
    web().favs.imgViewOver_Click();
    // Table order puts id 4 (/a) at row 1 and id 5 (/b) at row 2.
    EXPECT_EQ(lines(flat()), QStringList({"  [Favourite Groups]", "  - Daily", "  - Daily"}));
    click(flat(), 1);
    EXPECT_EQ(web().txtAddress->text(), server.url("/a"));
    doubleClick(flat(), 2);
    ASSERT_EQ(tabCount(), before + 2);
    EXPECT_EQ(web().page(before + 1)->requestedUrl(), QUrl(server.url("/b")));
    flat()->setFocus();
    flat()->setCurrentRow(1);
    // Enter opens the current row, /a, in a third new tab.
    QTest::keyClick(flat(), Qt::Key_Return);
    ASSERT_EQ(tabCount(), before + 3);
    EXPECT_EQ(web().page(before + 2)->requestedUrl(), QUrl(server.url("/a")));
    // An arrow key moves as a click does.
    QTest::keyClick(flat(), Qt::Key_Down);
    EXPECT_EQ(web().txtAddress->text(), server.url("/b"));

    // Deleting one leaves the other.
    dialogs.answers.enqueue(platform::Msg::Yes);
    web().favourites.remove.over->clicked();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to delete the favourite?");
    EXPECT_EQ(dialogs.shown[0].title, "Delete Favourite");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
    EXPECT_EQ(rowsInFile(), QList<Row>({group(1, "Home Pages"), group(2, "News"), group(3, "Sport"),
                                        favourite(4, "News", "Daily", server.url("/a"))}));
    EXPECT_EQ(lines(flat()), QStringList({"  [Favourite Groups]", "  - Daily"}));
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News", "Sport"}))
        << "the grouped view is folded again";

    // "No" deletes nothing; with nothing selected the menu says so.
    dialogs.shown.clear();
    // "No" leaves the row count at 4.
    flat()->setCurrentRow(1);
    dialogs.answers.enqueue(platform::Msg::No);
    web().favs.mnuRemoveFav_Click();
    EXPECT_EQ(rowsInFile().size(), 4);
    dialogs.shown.clear();
    // This call finds no favourite selected, so only an OK message shows.
    web().favs.mnuRemoveFav_Click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "No favourite selected to delete");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
}

// Names with stars, "***", blanks, or the look of a favourite line are
// listed and reached like any other.
TEST_F(Favourites, AnyNameIsListedAndReached)
{
    // The names copy the heading and the favourite prefix, use stars, and "x***y " ends in a
    // blank.
    putRows({group(1, "Home Pages"), group(2, "A***B"), favourite(3, "A***B", "x***y ", "http://x.example/"),
             group(4, "Stars*"), favourite(5, "Stars*", "*star*", "http://star.example/"), group(6, "  - Trick"),
             favourite(7, "  - Trick", "inside", "http://inside.example/"), group(8, "  [All Favourites]")});
    showWithPanel();
    // Names that start with blanks sort before letters, but the real heading stays at row 0; the
    // group named like it comes at row 2.
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "  - Trick", "  [All Favourites]", "A***B",
                                             "Home Pages", "Stars*"}));
    const struct {
        QString groupLine;
        QString favouriteLine;
        QString url;
    } cases[] = {
        {"A***B", "  - x***y", "http://x.example/"},
        {"Stars*", "  - *star*", "http://star.example/"},
        {"  - Trick", "  - inside", "http://inside.example/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groupLine.toStdString());
        // indexOf takes the first line of that text, which for each group here is its group line.
        click(grouped(), static_cast<int>(lines(grouped()).indexOf(c.groupLine)));
        const int row = static_cast<int>(lines(grouped()).indexOf(c.favouriteLine));
        // Asserting row > 0 shows the group opened and makes row - 1 a valid line.
        ASSERT_GT(row, 0) << lines(grouped()).join('|').toStdString();
        EXPECT_EQ(lines(grouped()).value(row - 1), c.groupLine) << "the group's favourites follow it";
        click(grouped(), row);
        EXPECT_EQ(web().txtAddress->text(), c.url);
    }
    // A group called like the heading is a group; the heading switches views.
    click(grouped(), 2);
    EXPECT_TRUE(grouped()->isVisible());
    click(grouped(), 0);
    EXPECT_TRUE(flat()->isVisible());
    EXPECT_EQ(lines(flat()),
              QStringList({"  [Favourite Groups]", "  - x***y ", "  - *star*", "  - inside"}));
    // Row 2 of the flat view is "  - *star*".
    click(flat(), 2);
    EXPECT_EQ(web().txtAddress->text(), "http://star.example/");

    // With a group's line chosen, the remove button opens the group dialog.
    web().favs.imgViewOver_Click();
    // With no favourite selected in the flat view and a group line current in the grouped view,
    // remove opens the group dialog instead of asking about a favourite.
    flat()->clearSelection();
    grouped()->setCurrentRow(1);
    web().favourites.remove.over->clicked();
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle(), "Delete Group");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "no favourite was asked about";
}

TEST_F(Favourites, GroupsAreSortedWithoutRegardToCase)
{
    putRows({group(1, "Home Pages"), group(2, "beta"), group(3, "Alpha"), group(4, "alpha"), group(5, "Beta"),
             group(6, "Alpha"), group(7, "gamma"), favourite(8, "alpha", "small", "http://small.example/"),
             favourite(9, "Alpha", "big", "http://big.example/"), favourite(10, "Alpha", "Bigger", "http://b2.example/"),
             favourite(11, "Alpha", "aardvark", "http://a.example/")});
    showWithPanel();
    // Groups are sorted with case ignored, and names equal apart from case put the capital first:
    // both "Alpha" rows (ids 3 and 6) come before "alpha" (id 4), and "Beta" (id 5) before "beta"
    // (id 2).
    const QStringList groups = {"Alpha", "Alpha", "alpha", "Beta", "beta", "gamma", "Home Pages"};
    EXPECT_EQ(lines(grouped()), QStringList{"  [All Favourites]"} + groups);
    web().imgAddOver_Click();
    // The dialog's group list uses the same order, with no heading.
    EXPECT_EQ(lines(dialog().lstGroup), groups);
    dialog().cmdCancel_Click();

    // Only "small" opens under "alpha", so group names are matched with case.
    click(grouped(), 3); // "alpha"
    EXPECT_EQ(lines(grouped()).mid(1, 4), QStringList({"Alpha", "Alpha", "alpha", "  - small"}));
    click(grouped(), 1); // "Alpha": its favourites in name order, after its last line
    // Under "Alpha" the favourites sort with case ignored: aardvark, big, Bigger.
    EXPECT_EQ(lines(grouped()).mid(1, 6),
              QStringList({"Alpha", "Alpha", "  - aardvark", "  - big", "  - Bigger", "alpha"}));
}

TEST_F(Favourites, TheAddDialog)
{
    server.page("/page", "The Page");
    putRows({group(1, "Home Pages"), group(2, "News"), favourite(3, "News", "Old", "http://old.example/")});
    app::frmBrowser& main = showWithPanel();
    const int tab = open(server.url("/page"));
    ASSERT_TRUE(waitForTitle(tab, "The Page"));
    // The spy counts resets of the library's track model, to show that adding a favourite does not
    // reload it.
    QAbstractItemModel* tracks = main.library().lists.lstTracks->model();
    QSignalSpy reloads(tracks, &QAbstractItemModel::modelReset);

    main.menuTree().action("mnuAddToFavourites")->trigger();
    web::frmAdd& add = dialog();
    ASSERT_TRUE(add.isVisible());
    EXPECT_EQ(add.windowTitle(), "Add Favourite");
    EXPECT_EQ(main.menuTree().action("mnuAddToFavourites")->text(), "Site to Favoruite");
    // The name and the address come from the current page's title and URL.
    EXPECT_EQ(add.txtName->text(), "The Page");
    EXPECT_EQ(add.txtURL->text(), server.url("/page"));
    EXPECT_EQ(lines(add.lstGroup), QStringList({"Home Pages", "News"}));
    // The two delete-mode buttons are hidden while the dialog adds.
    EXPECT_TRUE(add.cmdCancel2->isHidden() && add.cmdDelete2->isHidden());
    // The main window is blocked but keeps its look.
    EXPECT_EQ(add.windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &add);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(main.web().favourites.add.over->isEnabled());

    // Anything empty or blank: the message, and nothing else.
    const struct {
        const char* what;
        QString name;
        std::optional<QString> group;
        QString url;
    } missing[] = {
        {"no name", "", "News", "http://x.example/"},
        {"a blank name", "   ", "News", "http://x.example/"},
        {"no group", "X", std::nullopt, "http://x.example/"},
        {"no address", "X", "News", ""},
        {"a blank address", "X", "News", "  "},
    };
    for (const auto& c : missing) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        // Clearing the selection first keeps a group picked in an earlier case out of the "no
        // group" case.
        add.lstGroup->clearSelection();
        if (c.group)
            pickGroup(*c.group);
        add.txtName->setText(c.name);
        add.txtURL->setText(c.url);
        add.cmdAdd->click();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, "Please select a group, name and URL");
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
        EXPECT_EQ(dialogs.shown[0].title, "");
        EXPECT_TRUE(add.isVisible());
        EXPECT_EQ(add.txtName->text(), c.name);
        // Three is the number of rows put in at the start: nothing was written.
        EXPECT_EQ(rowsInFile().size(), 3);
    }

    // A refused row: the rows stay as they were, the dialog with its text.
    test::execOnFile(favsFile(), "CREATE TRIGGER refuse BEFORE INSERT ON tblFavs BEGIN "
                                 "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
    dialogs.shown.clear();
    pickGroup("News");
    add.txtName->setText("  Kept as typed ");
    add.txtURL->setText(server.url("/page"));
    add.cmdAdd->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "The favourite was not added: the favourites file dbFavs.mdb could not be written.");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::Exclamation | platform::Msg::OKOnly);
    EXPECT_EQ(rowsInFile(), QList<Row>({group(1, "Home Pages"), group(2, "News"),
                                        favourite(3, "News", "Old", "http://old.example/")}));
    EXPECT_TRUE(add.isVisible());
    // Dropping the trigger lets the next add succeed.
    test::execOnFile(favsFile(), "DROP TRIGGER refuse");

    // Enter in the name box adds: one row after the last, the name and
    // address as typed; the dialog goes, the lists are folded, the library
    // is not reloaded.
    dialogs.shown.clear();
    add.txtName->setFocus();
    // Return in the name box acts as Add. The new row gets id 4, one past the highest id, 3, and
    // the name keeps its outer blanks.
    QTest::keyClick(add.txtName, Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(rowsInFile().value(3), favourite(4, "News", "  Kept as typed ", server.url("/page")));
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(lines(grouped()), QStringList({"  [All Favourites]", "Home Pages", "News"}));
    // The flat line is the prefix followed by the typed name, blanks included.
    EXPECT_EQ(lines(flat()).value(2), "  -   Kept as typed ");
    EXPECT_EQ(reloads.count(), 0) << "adding a favourite reloads no library list";
    // Command1 reloads the library, which shows the spy can see a reload, so the 0 above means
    // something.
    main.library().Command1();
    EXPECT_GT(reloads.count(), 0) << "what a reload of the library would have shown";

    // An empty table gives the first row the key 1.
    putRows({});
    web().imgAddOver_Click();
    add.cmdNew->click(); // no answer: nothing
    dialogs.inputs.enqueue(QString("Mine"));
    add.cmdNew->click();
    pickGroup("Mine");
    add.txtName->setText("First");
    add.cmdAdd->click();
    EXPECT_EQ(rowsInFile(), QList<Row>({group(1, "Mine"), favourite(2, "Mine", "First", server.url("/page"))}));
}

TEST_F(Favourites, NewGroupsAndDeletingGroups)
{
    putRows({group(1, "Home Pages"), group(2, "News"), favourite(3, "News", "Daily", "http://a.example/"),
             group(4, "Sport"), favourite(5, "Sport", "Daily", "http://b.example/"),
             favourite(6, "Home Pages", "Start", "http://start.example/")});
    app::frmBrowser& main = showWithPanel();
    web().imgAddOver_Click();
    web::frmAdd& add = dialog();

    // New Group: empty, blank or cancelled answers make nothing.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("   ")}) {
        dialogs.inputs.enqueue(answer);
        add.cmdNew->click();
    }
    EXPECT_EQ(rowsInFile().size(), 6);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].prompt, "What would you like to call the new group?");
    EXPECT_EQ(dialogs.shown[0].title, "New Group");
    // offered records the default text proposed in the input box.
    EXPECT_EQ(dialogs.offered[0], "New_Group");
    dialogs.inputs.enqueue(QString(" Travel "));
    add.cmdNew->click();
    dialogs.inputs.enqueue(QString("News"));
    add.cmdNew->click();
    // " Travel " keeps its blanks, and a second "News" is allowed; they take ids 7 and 8, after 6.
    EXPECT_EQ(rowsInFile().mid(6), QList<Row>({group(7, " Travel "), group(8, "News")}));
    // The leading blank sorts " Travel " first, and both "News" lines are listed.
    EXPECT_EQ(lines(add.lstGroup), QStringList({" Travel ", "Home Pages", "News", "News", "Sport"}));
    EXPECT_TRUE(add.isVisible());

    // Delete Group: the dialog's upper part, for the group chosen.
    add.cmdCancel->click();
    web().favourites.remove.over->clicked(); // nothing chosen: the group dialog
    ASSERT_TRUE(add.isVisible());
    EXPECT_EQ(add.windowTitle(), "Delete Group");
    EXPECT_TRUE(add.cmdCancel2->isVisible() && add.cmdDelete2->isVisible());
    // In delete mode the dialog ends above the top of the address box.
    EXPECT_LT(add.height(), add.txtURL->geometry().top()) << "only the group list and its buttons show";
    // The menu item opens the same delete mode.
    main.menuTree().action("mnuRemoveFavGroup")->trigger();
    EXPECT_EQ(add.windowTitle(), "Delete Group");

    dialogs.shown.clear();
    // The "Home Pages" group is refused with an OK message, and all 8 rows stay.
    pickGroup("Home Pages");
    add.cmdDelete2->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "You can not delete this favourites group.");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly);
    EXPECT_EQ(rowsInFile().size(), 8);

    dialogs.shown.clear();
    // This selects the first of the two "News" lines; "No" then deletes nothing.
    pickGroup("News");
    dialogs.answers.enqueue(platform::Msg::No);
    add.cmdDelete2->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Are you sure you want to delete this group of favourites?\r\n"
                                       "All the favourites in the group will also be lost.");
    EXPECT_EQ(dialogs.shown[0].title, "Delete Group");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
    EXPECT_EQ(rowsInFile().size(), 8);

    // Enter in the group list deletes in this mode: the group's rows go, a
    // favourite of the same name elsewhere stays.
    dialogs.answers.enqueue(platform::Msg::Yes);
    add.lstGroup->setFocus();
    QTest::keyClick(add.lstGroup, Qt::Key_Return);
    // Both group rows named News (ids 2 and 8) and News's favourite (id 3) are gone, while Sport's
    // "Daily" (id 5) stays.
    EXPECT_EQ(rowsInFile(), QList<Row>({group(1, "Home Pages"), group(4, "Sport"),
                                        favourite(5, "Sport", "Daily", "http://b.example/"),
                                        favourite(6, "Home Pages", "Start", "http://start.example/"),
                                        group(7, " Travel ")}));
    EXPECT_EQ(lines(add.lstGroup), QStringList({" Travel ", "Home Pages", "Sport"}));
    EXPECT_TRUE(add.isVisible()) << "the dialog stays for more";

    // Its close box unloads it; the next use makes it anew, in add mode.
    add.close();
    // processEvents lets the events queued by close run before dialogLoaded is checked.
    QApplication::processEvents();
    EXPECT_FALSE(web().favs.dialogLoaded());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    web().imgAddOver_Click();
    EXPECT_EQ(dialog().windowTitle(), "Add Favourite");
    // Enter in the group list adds in that mode.
    dialogs.shown.clear();
    dialog().lstGroup->setFocus();
    // In add mode, Enter in the group list acts as Add; with no name filled in, it gives the
    // missing-field message.
    QTest::keyClick(dialog().lstGroup, Qt::Key_Return);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Please select a group, name and URL");
}

TEST_F(Favourites, SlashesAtTheEndOfTheAddressAreCutToTwo)
{
    showWithPanel();
    web().imgAddOver_Click();
    QLineEdit* url = dialog().txtURL;
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {"http:///", "http://"},
        {"http:" + QString(10000, '/'), "http://"}, // once one call per slash, and a crash
        {"a///b", "a///b"},
        {"file:////", "file://"},
        {"x//", "x//"},
    };
    for (const auto& c : cases) {
        url->setText(c.typed);
        // left(20) keeps the failure text short for the 10000-slash case.
        EXPECT_EQ(url->text(), c.kept) << c.typed.left(20).toStdString();
    }
    url->clear();
    url->setFocus();
    // Typing one key at a time also ends with two slashes, so the cut happens on each change, not
    // only on setText.
    QTest::keyClicks(url, "http:////");
    EXPECT_EQ(url->text(), "http://");
}

// A favourite opens as a typed address does: a script address runs nothing
// and an address of another program is handed to none.
TEST_F(Favourites, AFavouriteOpensByTheAddressBarsRules)
{
    test::DesktopOpener desktop;
    // The handler records any corvanetest address handed to the desktop, so opened stays empty if
    // none was.
    QDesktopServices::setUrlHandler("corvanetest", &desktop, "open");
    // /hit counts its fetches, and the script address would fetch it through location.replace.
    server.serve("/hit", test::HttpFixture::Response("hit", "text/plain"));
    server.page("/fine", "Fine");
    putRows({group(1, "Home Pages"), favourite(2, "Home Pages", "script",
                                               "javascript:location.replace('" + server.url("/hit") + "')"),
             favourite(3, "Home Pages", "other", "corvanetest://open/this"),
             favourite(4, "Home Pages", "fine", server.url("/fine"))});
    showWithPanel();
    web().favs.imgViewOver_Click();
    const int first = tabCount();
    // Flat rows 1 to 3 are script, other and fine, and each double-click opens one new tab.
    for (int row : {1, 2, 3})
        doubleClick(flat(), row);
    ASSERT_EQ(tabCount(), first + 3);
    // The test's first page starts the page engine's renderer: on a busy
    // machine that alone has taken 12 s.
    ASSERT_TRUE(waitForTitle(first + 2, "Fine", 60000));
    // The short wait gives a script time to run before /hit's count is read.
    QTest::qWait(300);
    EXPECT_EQ(server.count("/hit"), 0) << "the script ran";
    // The script's tab loaded nothing, so its URL is empty.
    EXPECT_TRUE(web().page(first)->url().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
    // Typed, the script runs no more than from a favourite.
    open("javascript:location.replace('" + server.url("/hit") + "')");
    open(server.url("/fine"));
    // Waiting for the later page, then pausing, gives the typed script the same chance to run.
    ASSERT_TRUE(waitForTitle(tabCount() - 1, "Fine"));
    QTest::qWait(300);
    EXPECT_EQ(server.count("/hit"), 0);
    // Removing the handler keeps later tests from routing this scheme here.
    QDesktopServices::unsetUrlHandler("corvanetest");
}

TEST_F(Favourites, DroppedPicturesAndPagesOpenTheDialog)
{
    QTemporaryDir dir;
    // Creates an empty file in the temporary folder and returns its path; the folder and its files
    // go when dir does.
    const auto file = [&](const QString& name) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        return f.fileName();
    };
    showWithPanel();
    // Neither an mp3 nor a txt file is a picture or a page, so the dialog does not show.
    drop(grouped()->viewport(), {file("song.mp3"), file("notes.txt")});
    EXPECT_FALSE(web().favs.dialogLoaded() && dialog().isVisible()) << "no picture or page";
    // The png and the HTML file both count, and the extension's case is ignored; each fills the
    // address box in turn.
    drop(grouped()->viewport(), {file("a.png"), file("song.mp3"), file("b.HTML")});
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().txtURL->text(), dir.filePath("b.HTML")) << "the last one stays";
    dialog().cmdCancel_Click();
    web().favs.imgViewOver_Click();
    // The flat view takes drops the same way.
    drop(flat()->viewport(), {file("c.jpeg")});
    EXPECT_EQ(dialog().txtURL->text(), dir.filePath("c.jpeg"));
}

TEST_F(Favourites, TheHomePagesGroupOpensAtLogIn)
{
    server.page("/home", "Home");
    app::frmBrowser& main = showWithPanel();
    web().imgAddOver_Click();
    // Adds a favourite to "Home Pages" through the dialog. OpenHomePages then opens it in one new
    // tab, labelled with its stored, prefixed name.
    pickGroup("Home Pages");
    dialog().txtName->setText("My start");
    dialog().txtURL->setText(server.url("/home"));
    dialog().cmdAdd->click();
    const int before = tabCount();
    main.settings().OpenHomePages();
    ASSERT_EQ(tabCount(), before + 1);
    EXPECT_EQ(web().page(before)->requestedUrl(), QUrl(server.url("/home")));
    EXPECT_EQ(web().strip.tabLabel[before]->text(), "  - My start");
}

} // namespace
