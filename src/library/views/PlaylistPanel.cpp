/*
 * Builds the add-to-playlist panel and the task progress frame on the given surface, and both
 * start hidden. The panel nests: fraAddToPlaylist holds a background image and the centre frame,
 * which in turn holds the captions, the playlist list, the song box, a hidden label and three skin
 * buttons that share the reset callback. The progress frame places its labels in a grid whose
 * stretching first and last rows keep the lines centred vertically. Its two counts start at "0".
 */
#include "library/views/PlaylistPanel.h"

#include "skin/Frames.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>

namespace corvane::library {

PlaylistPanel::PlaylistPanel(QWidget* surface, const std::function<void()>& reset)
    : fraAddToPlaylist(skin::makeFrame(surface, "fraAddToPlaylist")),
      imgBG2(new skin::SkinImage(fraAddToPlaylist, QStringLiteral("imgBG2"), QStringLiteral("bg2.png"))),
      fraPlayListCenter(skin::makeFrame(fraAddToPlaylist, "fraPlayListCenter")),
      imgAddToPlaylist(new skin::SkinImage(fraPlayListCenter, QStringLiteral("imgAddToPlaylist"),
                                           QStringLiteral("addtoplaylist_bg.png"))),
      lblAddToPlaylistCaption(skin::makeLabel(fraPlayListCenter, "lblAddToPlaylistCaption", QStringLiteral("Add to playlist:"))),
      lstAddToPlaylist(new QListWidget(fraPlayListCenter)),
      lblSongCaption(skin::makeLabel(fraPlayListCenter, "lblSongCaption", QStringLiteral("Song:"))),
      txtSongToAdd(new QLineEdit(fraPlayListCenter)),
      lblAddPlayListSongID(skin::makeLabel(fraPlayListCenter, "lblAddPlayListSongID")),
      ok(fraPlayListCenter, QStringLiteral("imgOk"), QStringLiteral("imgOkOver"), QStringLiteral("ok"),
         skin::Hover::ResetFirst, reset, QStringLiteral("confirm add")),
      cancel(fraPlayListCenter, QStringLiteral("imgCancel"), QStringLiteral("imgCancelOver"), QStringLiteral("cancel"),
             skin::Hover::ResetFirst, reset, QStringLiteral("cancel add")),
      deletePlayList(fraPlayListCenter, QStringLiteral("imgDeletePlayList"), QStringLiteral("imgDeletePlayListOver"),
                     QStringLiteral("deleteplaylist"), skin::Hover::ShowOnly, reset, QStringLiteral("delete playlist")),
      fraTask(skin::makeFrame(surface, "fraTask")),
      lblTask(skin::makeLabel(fraTask, "lblTask")),
      lblStatus(skin::makeLabel(fraTask, "lblStatus")),
      lblFound(skin::makeLabel(fraTask, "lblFound")),
      lblFoundNo(skin::makeLabel(fraTask, "lblFoundNo", QStringLiteral("0"))),
      lblDuplicatesRemoved(skin::makeLabel(fraTask, "lblDuplicatesRemoved")),
      lblDuplicatesNoRemoved(skin::makeLabel(fraTask, "lblDuplicatesNoRemoved", QStringLiteral("0")))
{
    // The whole panel, with every child in it, starts hidden.
    fraAddToPlaylist->hide();
    lstAddToPlaylist->setObjectName(QStringLiteral("lstAddToPlaylist"));
    // Filled in the library lists' order (case-blind) by the playlists' reload.
    lblAddPlayListSongID->hide();
    txtSongToAdd->setObjectName(QStringLiteral("txtSongToAdd"));
    // Disabled, so the user cannot edit the song box, though code can still set its text.
    txtSongToAdd->setEnabled(false);

    // The progress frame centres its lines; it is shown only while a task runs.
    fraTask->hide();
    fraTask->setProperty("skinRole", QStringLiteral("task"));
    auto* grid = new QGridLayout(fraTask);
    // Rows 0 and 5 hold no widgets and share all spare height equally, which centres rows 1 to 4
    // vertically.
    grid->setRowStretch(0, 1);
    // The task and status lines span both columns. Each count row puts its caption right-aligned
    // in column 0 and its number left-aligned in column 1, so each pair meets at the column line.
    grid->addWidget(lblTask, 1, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(lblStatus, 2, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(lblFound, 3, 0, Qt::AlignRight);
    grid->addWidget(lblFoundNo, 3, 1, Qt::AlignLeft);
    grid->addWidget(lblDuplicatesRemoved, 4, 0, Qt::AlignRight);
    grid->addWidget(lblDuplicatesNoRemoved, 4, 1, Qt::AlignLeft);
    grid->setRowStretch(5, 1);
}

} // namespace corvane::library
