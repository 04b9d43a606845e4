// The preferences' "Back Up" page on real database files: the playlist
// list, the folder, "Back up", "Back Up All" with the date of settings row 6,
// and Enter in the folder box.
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "support/OtherProgram.h"
#include "support/QtPrinters.h"
#include "support/SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using app::Forms;

namespace {

// Exact prompt a single-playlist back-up shows when no playlist is selected; nothing is written in
// that case.
const QString kChooseFirst =
    "Please make sure you have selected a back up folder path and a play list to back up.";

class BackUpPage : public test::SettingsFixture {
protected:
    // Playlists in table order: "Rock", "AC/DC", "../../evil", and "Empty"
    // without songs; the last back-up ten days ago.
    void SetUp() override
    {
        // Writes the rows straight into dbMedia.mdb in the fixture folder. A playlist's rows with
        // 0 carry no song: "Empty" has only that row and gets no back-up file.
        test::OtherProgram other(folder.file("dbMedia.mdb"));
        other.begin();
        other.addSong(1, "/m/Abba - Waterloo.mp3", "Abba", "Waterloo");
        other.addSong(2, "/m/Queen - Bohemian Rhapsody.mp3", "Queen", "Bohemian Rhapsody");
        other.addPlayListRow(1, "Rock", 0);
        other.addPlayListRow(2, "Rock", 2);
        other.addPlayListRow(3, "AC/DC", 0);
        other.addPlayListRow(4, "AC/DC", 1);
        other.addPlayListRow(5, "AC/DC", 2);
        other.addPlayListRow(6, "../../evil", 0);
        other.addPlayListRow(7, "../../evil", 1);
        other.addPlayListRow(8, "Empty", 0);
        other.commit();
        // Settings row 6 holds the day of the last back-up in yyyymmdd form; the fixture's today
        // is ten days later.
        setRows({{6, QString("20240122")}});
    }

    app::frmInfo& openPage()
    {
        // Command1 on the library part runs first, then the dialog is shown and switched to its
        // back-up page.
        loadedWindow().library().Command1();
        app::frmInfo& info = Forms::Info();
        info.show();
        info.cmdBackingUp->click();
        return info;
    }

    QStringList filesIn(const QString& path) const
    {
        // QDir::Hidden is needed because ".._.._evil.mpl" starts with a dot and is hidden on Unix.
        // Sorting by name puts it first.
        return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString backUpFolder() const { return folder.file("BackUp"); }
};

TEST_F(BackUpPage, OpensWithThePlaylistsInTableOrderTheFolderAndTheAge)
{
    app::frmInfo& info = openPage();
    EXPECT_FALSE(info.fraBackUp->isHidden());
    QStringList listed;
    for (int i = 0; i < info.lstEditPlayList->count(); ++i)
        listed << info.lstEditPlayList->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"Rock", "AC/DC", "../../evil", "Empty"}));
    // The box is filled with the default folder plus a trailing "/".
    EXPECT_EQ(info.txtBackFolder->text(), backUpFolder() + "/");
    EXPECT_EQ(info.lblLastBackup->text(), "10 days ago.");
    // cmdBackUpAll is captioned "Back up" and backs up one playlist; cmdBackUp is captioned "Back
    // Up All".
    EXPECT_EQ(info.cmdBackUpAll->text(), "Back up");
    EXPECT_EQ(info.cmdBackUp->text(), "Back Up All");
}

TEST_F(BackUpPage, BackUpAllWritesEveryPlaylistInsideTheFolderAndDatesIt)
{
    app::frmInfo& info = openPage();
    // The folder is set without its trailing "/" and does not exist yet. Back Up All must create
    // it and put the "/" back.
    info.txtBackFolder->setText(backUpFolder()); // no "/" at its end, and missing
    info.cmdBackUp->click();
    EXPECT_EQ(info.txtBackFolder->text(), backUpFolder() + "/");
    // Each "/" in a playlist name becomes "_", so "../../evil" stays inside the folder as
    // ".._.._evil.mpl". "Empty" writes no file.
    EXPECT_EQ(filesIn(backUpFolder()), (QStringList{".._.._evil.mpl", "AC_DC.mpl", "Rock.mpl"}));
    // Neither the fixture folder nor its parent may receive a back-up, which proves the "../" in
    // the name led nowhere.
    for (const QString& outside : {folder.path(), folder.path() + "/.."})
        EXPECT_TRUE(QDir(outside).entryList({"*.mpl", "evil*"}, QDir::Files | QDir::Hidden).isEmpty()) << outside.toStdString();
    QFile acdc(backUpFolder() + "/AC_DC.mpl");
    ASSERT_TRUE(acdc.open(QIODevice::ReadOnly));
    // One CRLF line per song in row order, then one empty CRLF line.
    EXPECT_EQ(acdc.readAll(), "Abba - Waterloo\r\nQueen - Bohemian Rhapsody\r\n\r\n");
    // Row 6 becomes the fixture's today, so the label resets to zero days.
    EXPECT_EQ(row(6), "20240201");
    EXPECT_EQ(info.lblLastBackup->text(), "0 days ago.");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(BackUpPage, BackUpWritesTheSelectedPlaylistOnly)
{
    app::frmInfo& info = openPage();
    QDir().mkpath(backUpFolder());
    info.cmdBackUpAll->click(); // nothing selected
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, kChooseFirst);
    EXPECT_TRUE(filesIn(backUpFolder()).isEmpty());

    // Row 2 is "../../evil".
    info.lstEditPlayList->setCurrentRow(2);
    info.cmdBackUpAll->click();
    EXPECT_EQ(filesIn(backUpFolder()), QStringList{".._.._evil.mpl"});
    // A single-playlist back-up leaves row 6 and the label alone.
    EXPECT_EQ(row(6), "20240122") << "only a back-up of every playlist is dated";
    EXPECT_EQ(info.lblLastBackup->text(), "10 days ago.");
}

TEST_F(BackUpPage, EnterInTheFolderBoxBacksUpEveryPlaylist)
{
    app::frmInfo& info = openPage();
    // Even with "Rock" selected, Enter backs up all three playlists that have songs, and it dates
    // the back-up.
    info.lstEditPlayList->setCurrentRow(0);
    info.txtBackFolder->setFocus();
    QTest::keyClick(info.txtBackFolder, Qt::Key_Return);
    EXPECT_EQ(filesIn(backUpFolder()).size(), 3);
    EXPECT_EQ(row(6), "20240201");
}

TEST_F(BackUpPage, AFolderThatCannotBeMadeSaysSoAndKeepsTheDate)
{
    // A plain file named "blocker" makes "blocker/BackUp/" impossible to create.
    QFile blocker(folder.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app::frmInfo& info = openPage();
    info.txtBackFolder->setText(folder.file("blocker/BackUp/"));
    info.cmdBackUp->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "Application must be stored on a hard drive e.g. 'C:\\' not a server");
    // A failed back-up leaves the date unchanged.
    EXPECT_EQ(row(6), "20240122");
}

} // namespace
