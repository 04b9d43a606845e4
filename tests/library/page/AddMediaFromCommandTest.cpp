// Files handed to the program: added unless the library holds them, which
// then counts one more play; LibraryChanged tells the caller to reload.
#include "app/startup/Forms.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "library/addmedia/frmAddMedia.h"
#include "platform/files/FileNames.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/MusicPageParts.h"
#include "support/SongRows.h"
#include "support/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

class HandedOver : public ::testing::Test, protected test::MusicPageParts {
protected:
    test::TempProgramFolder folder;

    QStringList songs()
    {
        return test::songRows(folder.file(data::kMediaFile), {"SongID", "FilePath", "artist", "title", "PlayCount"});
    }
};

TEST_F(HandedOver, TheSamePathTwiceGivesOneSongThatCountsAPlay)
{
    library.AddMediaFromCommand("/music/Abba - Waterloo.mp3");
    EXPECT_TRUE(library.LibraryChanged);
    library.AddMediaFromCommand("/music/Abba - Waterloo.mp3");
    EXPECT_FALSE(library.LibraryChanged);
    library.AddMediaFromCommand("/music/ABBA - Waterloo.mp3"); // another path
    EXPECT_TRUE(library.LibraryChanged);
    EXPECT_EQ(songs(), QStringList({"1|/music/Abba - Waterloo.mp3|Abba|Waterloo|1",
                                    "2|/music/ABBA - Waterloo.mp3|Abba|Waterloo|0"}));
}

TEST_F(HandedOver, WhatCannotBeStoredIsNewButNotWritten)
{
    library.AddMediaFromCommand("/music/Song.midi"); // no media extension here
    EXPECT_TRUE(library.LibraryChanged);
    library.AddMediaFromCommand("/music/Art - " + QString(81, 'x') + ".mp3");
    EXPECT_TRUE(library.LibraryChanged);
    EXPECT_TRUE(songs().isEmpty());
    // A title whose extension cannot be cut is kept whole, then cleaned.
    library.AddMediaFromCommand("/music/Art - .mp3");
    EXPECT_EQ(songs(), QStringList({"1|/music/Art - .mp3|Art|Mp3|0"}));
    // A name in another encoding is kept byte for byte.
    const QString latin1 = platform::fileNameFromBytes("/music/Caf\xe9 - Cr\xe8me.mp3");
    library.AddMediaFromCommand(latin1);
    library.AddMediaFromCommand(latin1);
    EXPECT_FALSE(library.LibraryChanged);
    EXPECT_EQ(songs().size(), 2);
}

TEST_F(HandedOver, AMissingMediaFileAddsNothing)
{
    folder.remove(data::kMediaFile);
    library.AddMediaFromCommand("/music/Abba - Waterloo.mp3");
    EXPECT_TRUE(library.LibraryChanged);
    EXPECT_FALSE(QFile::exists(folder.file(data::kMediaFile)));
}

class MediaToLibrary : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    test::FakeDialogs dialogs;
    test::MemorySecrets secrets;
    void TearDown() override { app::Forms::unloadAll(); }
};

TEST_F(MediaToLibrary, TheMenuEntryShowsTheAddMediaWindow)
{
    app::frmLogin& login = test::startAtLogin();
    test::createUser(login, "Ann", "pa");
    test::logIn(login, "Ann", "pa");
    app::frmBrowser& main = app::Forms::Browser();
    QAction* entry = main.menuTree().action("mnuAddToLibrary");
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_FALSE(app::Forms::isAddMediaLoaded());
    entry->trigger();
    ASSERT_TRUE(app::Forms::isAddMediaLoaded());
    library::frmAddMedia& dialog = app::Forms::AddMedia();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Add Media");
    // The window and the main window write through one writer.
    dialog.addfile("/music/Abba - Waterloo.mp3", "Abba ", "Waterloo");
    main.library().AddMediaFromCommand("/music/Abba - Waterloo.mp3");
    EXPECT_FALSE(main.library().LibraryChanged);
    // Closing hides it; the next choice shows the same window.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    entry->trigger();
    EXPECT_EQ(&app::Forms::AddMedia(), &dialog);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
