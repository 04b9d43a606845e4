// Playlists in the real window: a playlist file typed into the address box
// and confirmed with Enter, and the playlist entries of the menus.
#include "app/startup/Forms.h"
#include "app/window/MainRegions.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "library/views/ListModels.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/OtherProgram.h"
#include "support/QtPrinters.h"
#include "support/SongRows.h"
#include "support/TempProgramFolder.h"
#include "web/WebPart.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;
using app::Forms;

namespace {

// SetUp writes the two songs into dbMedia.mdb through OtherProgram before any window loads. This
// gives the import songs to match by artist and title.
class PlayListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::OtherProgram other(mediaFile());
        other.addSong(1, "/m/Abba - Waterloo.mp3", "Abba", "Waterloo");
        other.addSong(2, "/m/Queen - Bohemian Rhapsody.mp3", "Queen", "Bohemian Rhapsody");
    }

    void TearDown() override { Forms::unloadAll(); }

    QString mediaFile() const { return folder.file("dbMedia.mdb"); }
    // Reads the playlist table with the listed columns, one string per row, fields joined by "|".
    // For example, "2|Party Mix|1|Abba|Waterloo" is playlist row 2 holding song 1.
    QStringList rows() const { return test::playListRows(mediaFile(), {"PlayListID", "Name", "SongID", "artist", "title"}); }

    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
};

TEST_F(PlayListWindow, APlaylistFileTypedIntoTheAddressBoxIsImportedOnEnter)
{
    const QString path = folder.file("Party Mix.mpl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file lists each line as title then artist, mixes CRLF and LF line ends, and includes a
    // blank line. It also has "Nobody - Nothing", which matches no song in the library.
    file.write("Waterloo - Abba\r\n\r\nNobody - Nothing\nQueen - Bohemian Rhapsody\r\n");
    file.close();

    app::frmBrowser& main = test::showMainWindowAsAnn();
    QLineEdit* box = main.web().txtAddress;
    // The box is emptied and focused before typing, so Return acts on exactly the typed path.
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, path);
    QTest::keyClick(box, Qt::Key_Return);

    // The row with song 0 and empty artist and title is the playlist's own entry. The blank line
    // and the unmatched line add no rows.
    EXPECT_EQ(rows(), (QStringList{"1|Party Mix|0||", "2|Party Mix|1|Abba|Waterloo",
                                   "3|Party Mix|2|Queen|Bohemian Rhapsody"}));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    // The unmatched line is named in the last dialog shown, after the fixed heading.
    EXPECT_EQ(dialogs.shown.last().prompt, "The following songs could not be added to the playlist:\nNobody - Nothing\n");
    EXPECT_TRUE(main.library().playlists.fraTask->isHidden());
    EXPECT_EQ(main.web().cmbAddress->currentText(), "");
    // The lists were reloaded: the playlist is in the view chooser.
    EXPECT_TRUE(library::listItems(main.library().lists.lstPlayLists).contains("Party Mix"));
}

TEST_F(PlayListWindow, TheMenusMakeAPlaylistAndOpenThePanel)
{
    app::frmBrowser& main = test::showMainWindowAsAnn();
    // The queued input answers the name prompt that mnuNewPlayList opens, so the playlist is
    // called "Road".
    dialogs.inputs.enqueue(QString("Road"));
    main.menuTree().action("mnuNewPlayList")->trigger();
    EXPECT_EQ(rows(), QStringList{"1|Road|0||"});
    EXPECT_EQ(dialogs.shown.last().title, "New Play List");

    main.menuTree().action("mnuEditPlaylists")->trigger();
    const library::PlaylistPanel& panel = main.library().playlists;
    EXPECT_TRUE(panel.fraAddToPlaylist->isVisible());
    EXPECT_EQ(panel.lstAddToPlaylist->count(), 1);
    EXPECT_EQ(panel.lstAddToPlaylist->item(0)->text(), "Road");
}

} // namespace
