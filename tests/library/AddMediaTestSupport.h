#pragma once

#include "data/Schema.h"
#include "library/import/SongWriter.h"
#include "library/addmedia/frmAddMedia.h"
#include "support/FakeDialogs.h"
#include "support/MediaTree.h"
#include "support/SongRows.h"
#include "support/TempProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace corvane::test {

// The "Add Media" window on a program folder of its own, with a folder of
// music to walk, and what it asks of the main window counted.
class AddMediaFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    FakeDialogs dialogs;
    QTemporaryDir music;
    std::shared_ptr<library::SongWriter> songs = library::openSongWriter(folder.file(data::kMediaFile));
    int mainShown = 0;
    int mainEnabled = 0;
    int reloads = 0;
    bool includeSubFolders = true;
    bool subFoldersTicked = false;
    bool closing = false;
    std::unique_ptr<library::frmAddMedia> dialog;

    void SetUp() override
    {
        library::frmAddMedia::Hooks hooks;
        hooks.showMainWindow = [this] { ++mainShown; };
        hooks.enableMainWindow = [this] { ++mainEnabled; };
        hooks.reloadLists = [this] { ++reloads; };
        hooks.includeSubFolders = [this] { return includeSubFolders; };
        hooks.subFoldersTicked = [this] { return subFoldersTicked; };
        hooks.closing = [this] { return closing; };
        dialog = std::make_unique<library::frmAddMedia>(songs, folder.file(data::kMediaFile), std::move(hooks));
        dialog->Form_Load();
        dialog->setDir1Path(music.path());
    }

    void TearDown() override
    {
        closing = true;
        dialog.reset();
        removeTree(music.path());
    }

    // "Get Files In Directory", then the walk timer's ticks by hand; the
    // timer itself never runs.
    void getFiles()
    {
        dialog->cmdGetFiles_Click();
        ASSERT_TRUE(dialog->tmrSearch.isActive());
        dialog->tmrSearch.stop();
        for (int tick = 1; tick <= 5; ++tick) {
            EXPECT_EQ(dialog->busy(), true) << tick;
            dialog->tmrSearch_Timer();
        }
    }

    // The listed entries, below the music folder.
    QStringList listed() const
    {
        QStringList entries;
        for (const QString& entry : dialog->files.items())
            entries << (entry.startsWith(music.path()) ? entry.mid(music.path().size() + 1) : entry);
        return entries;
    }

    // Every song as SongID, path below the music folder, artist and title.
    QStringList stored() const
    {
        QStringList rows = songRows(folder.file(data::kMediaFile), {"SongID", "FilePath", "artist", "title"});
        return rows.replaceInStrings(music.path() + '/', QString());
    }
};

} // namespace corvane::test
