#pragma once

#include "skin/SkinButton.h"

#include <QFrame>
#include <functional>

class QLineEdit;
class QListWidget;

namespace corvane::library {

// The add-to-playlist panel laid over the music page, and the progress
// frame of long library tasks laid over the page area.
class PlaylistPanel {
public:
    PlaylistPanel(QWidget* surface, const std::function<void()>& reset);

    QFrame* fraAddToPlaylist;
    skin::SkinImage* imgBG2;
    QFrame* fraPlayListCenter;
    skin::SkinImage* imgAddToPlaylist;
    QLabel* lblAddToPlaylistCaption;
    QListWidget* lstAddToPlaylist;
    QLabel* lblSongCaption;
    QLineEdit* txtSongToAdd;
    QLabel* lblAddPlayListSongID; // hidden: the selected track's reference
    skin::SkinButton ok;             // imgOk / imgOkOver
    skin::SkinButton cancel;         // imgCancel / imgCancelOver
    skin::SkinButton deletePlayList; // imgDeletePlayList / imgDeletePlayListOver

    QFrame* fraTask;
    QLabel* lblTask;
    QLabel* lblStatus;
    QLabel* lblFound;
    QLabel* lblFoundNo;
    QLabel* lblDuplicatesRemoved;
    QLabel* lblDuplicatesNoRemoved;
};

} // namespace corvane::library
