#pragma once

#include "library/views/ListModels.h"
#include "support/MusicPageParts.h"
#include "support/OtherProgram.h"
#include "support/TempProgramFolder.h"

#include <QListView>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvane::test {

// The music page's library and player parts on a program folder of their
// own, without the rest of the window. The player is asked to play through
// its seams, which record what it was asked for ("#12" for SongID 12).
class MusicPage : public ::testing::Test, protected MusicPageParts {
protected:
    MusicPage()
    {
        fraMusicTab->setGeometry(0, 0, 400, 345);
        fraControls->setGeometry(8, 224, 385, 113);
        player.progress.tmrPlay.stop(); // the tests tick it themselves
        player.order.PlaySong = [this](const QString& filename) {
            played << filename;
            return player::PlayOutcome::Played;
        };
        player.order.GetSongInfo = [this](qint64 SongID) {
            played << QStringLiteral("#%1").arg(SongID);
            return player::PlayOutcome::Played;
        };
    }

    QString mediaFile() const { return folder.file(QStringLiteral("dbMedia.mdb")); }

    static QStringList items(const QListView* list) { return library::listItems(list); }

    // Selects the entry of that text and clicks it.
    void choose(QListView* list, const QString& entry)
    {
        const int index = static_cast<int>(items(list).indexOf(entry));
        ASSERT_GE(index, 0) << entry.toStdString();
        library::setListIndex(list, index);
        if (list == library.lists.lstPlayLists)
            library.lstPlayLists_Click();
        else if (list == library.lists.lstArtists)
            library.lstArtists_Click();
    }

    void doubleClickTrack(int row)
    {
        library::setListIndex(library.lists.lstTracks, row);
        library.lstTracks_DblClick();
    }

    TempProgramFolder folder;
    QStringList played;
};

} // namespace corvane::test
