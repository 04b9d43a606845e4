// The "Add Media" window's buttons: "add folder" adds every listed file in
// one transaction and reloads the lists once, "add file" one typed path;
// refusals are reported. Then closing, the layout, the hover images and keys.
#include "library/AddMediaTestSupport.h"
#include "app/keys/KeyDispatcher.h"
#include "platform/files/FileNames.h"
#include "skin/Twips.h"
#include "support/MediaTree.h"
#include "support/MouseMoves.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QUuid>
#include <limits>

using namespace corvane;

namespace {

class AddMedia : public test::AddMediaFixture {
protected:
    // The path is given as bytes, so names that are not UTF-8 can be created.
    void touch(const QByteArray& relative) { test::touchFile(music.path(), relative); }

    // Songs in the file as another program reading it sees them.
    int committedSongs()
    {
        // A fresh connection name each call keeps Qt's named connections apart. The inner block
        // destroys db and q before removeDatabase, which expects no open handle. The result stays
        // -1 if the query gives no row.
        const QString name = QUuid::createUuid().toString();
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(folder.file(data::kMediaFile));
            db.open();
            QSqlQuery q("SELECT COUNT(*) FROM tblSong", db);
            if (q.next())
                count = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }

    // Visibility is measured relative to the dialog, and the order is always addAll, add, back.
    QStringList shownHovers() const
    {
        QStringList shown;
        for (skin::SkinImage* over : {dialog->addAll.over, dialog->add.over, dialog->back.over})
            if (over->isVisibleTo(dialog.get()))
                shown << over->objectName();
        return shown;
    }
};

TEST_F(AddMedia, AddFolderAddsEveryListedFileAfterTheLastSongAndReloadsOnce)
{
    // SongID 41 exists beforehand, so the added songs are numbered 42 to 46.
    test::putSong(folder.file(data::kMediaFile), 41, "/elsewhere/old.mp3", "Old", "Song");
    touch("AC&DC - Rock.N.Roll!.mpg");
    touch("Abba/Abba - Waterloo.mp3");
    touch("Abba/Abba - Waterloo.mp3.txt");
    touch("Caf\xe9/Caf\xe9 - Cr\xe8me.wav"); // no UTF-8
    touch("Unicode/Björk - Jóga.wma");
    touch("Unicode/宇多田ヒカル - First Love.mp3");
    // Titles over 80 characters are refused, as the report below says.
    touch("long/Artist - " + QByteArray(81, 'a') + ".mp3"); // an 81-character title
    touch("untitled/Art - .mp3");                           // no title in the name
    // A link to the parent folder inside Abba. The count of 7 shows the walk neither loops nor
    // lists anything twice, and that the .txt file is not listed.
    ASSERT_EQ(::symlink("..", QFile::encodeName(music.path() + "/Abba/loop").constData()), 0);
    getFiles();
    ASSERT_EQ(dialog->files.ListCount(), 7);
    dialog->show();

    dialog->imgAddAllOver_Click();
    // The non-UTF-8 row is built through fileNameFromBytes so it matches the stored path. Seven
    // listed files minus the two refused ones gives five new rows after 41.
    EXPECT_EQ(stored(), QStringList({"41|/elsewhere/old.mp3|Old|Song", "42|AC&DC - Rock.N.Roll!.mpg|Ac+dc|Rock N Roll [Video]",
                                     "43|Abba/Abba - Waterloo.mp3|Abba|Waterloo",
                                     platform::fileNameFromBytes("44|Caf\xe9/Caf\xe9 - Cr\xe8me.wav|Caf\xe9|Cr\xe8me"),
                                     "45|Unicode/Björk - Jóga.wma|Björk|Jóga",
                                     "46|Unicode/宇多田ヒカル - First Love.mp3|宇多田ヒカル|First Love"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(mainShown, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->files.ListCount(), 0);
    EXPECT_EQ(dialog->lblTotalFiles->text(), "0");
    // Both refusal reasons come in one message box, one line each.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "1 file was not added: the path is longer than 255 characters, or the artist or title longer than 80.\n"
              "1 file was not added: no title could be read from the name.");
    EXPECT_EQ(dialogs.shown[0].title, "Adding Media");
}

TEST_F(AddMedia, AddFolderIsOneTransactionThatCannotBeStartedTwice)
{
    test::makeMediaTree(music.path(), 200);
    getFiles();
    dialog->setPaceInterval(0);
    QList<int> seenByOthers;
    int enabledWhileAdding = 0;
    QTimer probe; // runs whenever the import lets events run
    probe.setInterval(0);
    // While the import is busy, the probe reads the file over another connection, counts the start
    // controls that are enabled, and clicks both of them again. The expectations below show that
    // nothing was committed before the end and that the clicks had no effect.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!dialog->busy())
            return;
        seenByOthers << committedSongs();
        enabledWhileAdding += dialog->cmdGetFiles->isEnabled() + dialog->addAll.over->isEnabled();
        dialog->imgAddAllOver_Click();
        dialog->cmdGetFiles_Click();
    });
    probe.start();
    dialog->imgAddAllOver_Click();
    probe.stop();
    ASSERT_FALSE(seenByOthers.isEmpty());
    // Every sample is zero: the 200 rows appear only when the single transaction commits.
    EXPECT_EQ(seenByOthers, QList<int>(seenByOthers.size(), 0));
    EXPECT_EQ(enabledWhileAdding, 0);
    // 200 and not more, and one reload, so the repeated clicks started nothing.
    EXPECT_EQ(committedSongs(), 200);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(dialog->tmrSearch.isActive());
}

// Closing the program during "add folder" kept the rows written, then showed
// the main window again and reloaded its lists in the close-down.
TEST_F(AddMedia, TheProgramClosingStopsAddFolderWhichKeepsWhatItWroteAndLogsTheRest)
{
    test::makeMediaTree(music.path(), 200);
    getFiles();
    dialog->show();
    dialog->setPaceInterval(0);
    QTimer closer; // the program's close comes in while the import lets events run
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The close is raised only after the list's current row reaches 50, with nothing committed
        // yet. A kept count of at least 50 therefore shows that the rows written so far were
        // committed when the program closed.
        if (dialog->busy() && committedSongs() == 0 && dialog->lstFiles->currentIndex().row() >= 50)
            closing = true;
    });
    // Static, because qInstallMessageHandler takes a plain function pointer, so the lambda cannot
    // capture. It is cleared because the static outlives each run, and the previous handler is
    // restored afterwards.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    closer.start();
    dialog->imgAddAllOver_Click();
    closer.stop();
    qInstallMessageHandler(before);

    const int kept = committedSongs();
    EXPECT_GE(kept, 50);
    EXPECT_LT(kept, 200);
    EXPECT_EQ(mainShown, 0) << "the main window is not shown again";
    EXPECT_EQ(reloads, 0) << "no reload in the close-down";
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The warning counts the files not reached: with 57 kept, it says 143.
    EXPECT_EQ(warnings, QStringList({QStringLiteral("Corvane: adding media stopped as the program closed: %1 files were "
                                                    "not reached")
                                         .arg(200 - kept)}));
    EXPECT_FALSE(dialog->busy());
}

// Another program wrote the largest SongID: the next would wrap.
TEST_F(AddMedia, NoSongIsAddedAfterTheLargestSongID)
{
    // No larger SongID exists, so the one file is refused and only the existing row remains.
    test::putSong(folder.file(data::kMediaFile), std::numeric_limits<qint64>::max(), "/elsewhere/last.mp3");
    touch("Abba - Waterloo.mp3");
    getFiles();
    dialog->imgAddAllOver_Click();
    EXPECT_EQ(stored().size(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "1 file was not added: the library could not be written.");
}

TEST_F(AddMedia, AnImportThatCannotWriteSaysSo)
{
    touch("a/Abba - Waterloo.mp3");
    touch("a/Band - Song.wma");
    // This path is never created. The dialog is rebuilt on it with empty hooks, and the last check
    // shows that the attempt left no file behind.
    const QString gone = folder.file("gone.mdb"); // the library's file is not there
    dialog = std::make_unique<library::frmAddMedia>(library::openSongWriter(gone), gone, library::frmAddMedia::Hooks{});
    dialog->Form_Load();
    dialog->setDir1Path(music.path());
    getFiles();
    dialog->imgAddAllOver_Click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "2 files were not added: the library could not be written.");
    EXPECT_FALSE(QFile::exists(gone));
}

TEST_F(AddMedia, AddFileAddsTheTypedPathAndStaysOpen)
{
    touch("a/Abba - Waterloo.mp3");
    touch("a/Band - " + QByteArray(81, 'b') + ".mp3");
    touch("a/notes.txt");
    getFiles();
    dialog->show();
    const QString waterloo = music.path() + "/a/Abba - Waterloo.mp3";

    // Nothing chosen: the root of the program folder's drive is offered.
    dialogs.inputs.enqueue(std::nullopt);
    dialog->imgAddOver_Click();
    ASSERT_EQ(dialogs.offered.size(), 1);
    EXPECT_EQ(dialogs.offered[0], QStorageInfo(folder.path()).rootPath());
    EXPECT_EQ(dialogs.shown[0].prompt, "What is the path of the song you would like to add?");
    EXPECT_EQ(dialogs.shown[0].title, "Adding Media");

    // Answers that add nothing.
    for (const QString& answer : {QString(""), music.path() + "/a", music.path() + "/a/notes.txt",
                                  music.path() + "/a/gone.mp3"}) {
        dialogs.inputs.enqueue(answer);
        dialog->imgAddOver_Click();
    }
    EXPECT_TRUE(stored().isEmpty());

    // The chosen entry is offered; it is added and the window stays.
    dialog->lstFiles->setCurrentIndex(dialog->files.index(0));
    dialogs.offered.clear();
    dialogs.shown.clear();
    dialogs.inputs.enqueue(waterloo);
    dialog->imgAddOver_Click();
    EXPECT_EQ(dialogs.offered, QStringList({waterloo}));
    EXPECT_EQ(stored(), QStringList({"1|a/Abba - Waterloo.mp3|Abba|Waterloo"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reloads, 0);

    // A refused file is reported.
    dialogs.inputs.enqueue(dialog->files.List(1));
    dialog->imgAddOver_Click();
    EXPECT_EQ(stored().size(), 1);
    // The shown list was cleared before the Waterloo answer, so it holds that input box, this one,
    // and the report.
    ASSERT_EQ(dialogs.shown.size(), 3); // two input boxes, then the report
    EXPECT_TRUE(dialogs.shown[2].prompt.startsWith("1 file was not added: the path is longer"));

    // Closed by its close box: the lists show the added song.
    dialog->close();
    EXPECT_EQ(reloads, 1);
}

TEST_F(AddMedia, CancelAndTheCloseBoxHideTheWindowWhichKeepsItsList)
{
    touch("a.mp3");
    getFiles();
    dialog->show();
    dialog->imgBackOver_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(mainShown, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(listed(), QStringList({"a.mp3"}));

    dialog->show();
    // After the cancel and this close, the main window has been enabled twice. The close box with
    // nothing added leaves the reload count at 1.
    EXPECT_FALSE(dialog->close()); // hidden, not closed
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(mainEnabled, 2);
    EXPECT_EQ(reloads, 1);

    // With the closing hook true, close() is accepted.
    closing = true; // the program ends: the window closes
    dialog->show();
    EXPECT_TRUE(dialog->close());
}

TEST_F(AddMedia, TheWindowKeepsItsMinimumAndLaysItselfOut)
{
    // (7965 - 60) / 15 = 527 and (6345 - 510) / 15 = 389 pixels, the smallest size the window
    // keeps.
    dialog->resize(100, 100);
    EXPECT_EQ(dialog->width(), (7965 - 60) / 15);
    EXPECT_EQ(dialog->height(), (6345 - 510) / 15);

    dialog->resize(800, 600);
    dialog->Form_Resize(); // a hidden window gets its resize event when it is shown
    // 800 px is 12060 twips and 600 px is 9510 twips, including the border and caption.
    const int formWidth = 800 * 15 + 60;
    const int formHeight = 600 * 15 + 510;
    using skin::twipRect;
    EXPECT_EQ(twipRect(dialog->fraSearch).width, formWidth - 480);
    EXPECT_EQ(twipRect(dialog->lblDirectory).width, formWidth - 720);
    EXPECT_EQ(twipRect(dialog->lblFiles).top, twipRect(dialog->fraSearch).bottom() + 60);
    // The controls frame sits twice its own height above the bottom of the form, and the list
    // below fills the space down to it.
    EXPECT_EQ(twipRect(dialog->fraControls).top, formHeight - 2 * twipRect(dialog->fraControls).height);
    const skin::TwipRect list = twipRect(dialog->lstFiles);
    EXPECT_EQ(list.top, twipRect(dialog->lblFiles).bottom());
    EXPECT_EQ(list.width, formWidth - 480);
    EXPECT_EQ(list.bottom(), twipRect(dialog->fraControls).top);
    EXPECT_EQ(twipRect(dialog->imgBG), (skin::TwipRect{0, 0, formWidth, formHeight}));
}

TEST_F(AddMedia, HoverImagesComeAndGoAsTheMouseMoves)
{
    dialog->show();
    test::moveOver(dialog->addAll.plain);
    EXPECT_EQ(shownHovers(), QStringList({"imgAddAllOver"}));
    // The addAll hover is gone, so only one hover shows at a time.
    test::moveOver(dialog->back.plain); // every button resets first
    EXPECT_EQ(shownHovers(), QStringList({"imgBackOver"}));
    test::moveOver(dialog->lstFiles);
    EXPECT_TRUE(shownHovers().isEmpty());
    test::moveOver(dialog->add.plain);
    EXPECT_EQ(shownHovers(), QStringList({"imgAddOver"}));
    test::moveOver(dialog->imgControlsBG);
    EXPECT_TRUE(shownHovers().isEmpty());
    EXPECT_EQ(dialog->addAll.over->toolTip(), "add folder");
    EXPECT_EQ(dialog->add.over->toolTip(), "add file");
    EXPECT_EQ(dialog->back.over->toolTip(), "cancel");
}

TEST_F(AddMedia, EnterActsInEachListAndTheMediaKeysGoOnToTheMainWindow)
{
    std::vector<int> forwarded;
    QObject owner;
    // Owned by owner, so the forwarding ends with the test. It records each key code it passes on.
    new app::KeyForwarding([&](int code, int) { forwarded.push_back(code); }, &owner);
    const auto press = [](QWidget* control, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    };
    // Enter in the folder box starts the walk, and its five ticks are run by hand, as in
    // getFiles().
    press(dialog->Dir1, Qt::Key_Return); // Get Files In Directory
    EXPECT_TRUE(dialog->tmrSearch.isActive());
    dialog->tmrSearch.stop();
    for (int tick = 1; tick <= 5; ++tick)
        dialog->tmrSearch_Timer();
    press(dialog->lstFiles, Qt::Key_Enter); // add file
    EXPECT_EQ(dialogs.offered.size(), 1);
    press(dialog->lstPattern, Qt::Key_MediaNext);
    press(dialog->Drive1, Qt::Key_MediaTogglePlayPause);
    // The two media keys arrive once each, in the order pressed. Neither Enter press is forwarded.
    EXPECT_EQ(forwarded, std::vector<int>({176, 179})) << "each media key once; Enter stays here";
}

} // namespace
