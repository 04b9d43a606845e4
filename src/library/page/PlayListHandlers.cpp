/*
 * Runs the playlist actions of the music page for LibraryPart: the add-to-playlist panel, named
 * new playlists, drops on the view chooser, the remove-song button, and the import of playlist
 * files with its progress frame. The constructor connects the skin images' clicks to the handler
 * methods and makes this object the event filter of the panel's list and of the view chooser's
 * viewport, so key presses and drops reach the handlers. Store writes go through library_.store(),
 * and the delete and remove actions end with library_.Command1(). The name prompt leaves its
 * result in NewPlayListName, NamePromptDone and NamePromptCancelled, which the drop handling reads
 * after asking.
 */
#include "library/page/PlayListHandlers.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "core/TrackRef.h"
#include "core/Useful.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "library/views/TrackText.h"
#include "platform/desktop/Dialogs.h"
#include "skin/Twips.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QScopeGuard>

namespace corvane::library {

namespace {

// The code the KeyDown handlers take for Enter; eventFilter turns both Qt's Return and Enter keys
// into it.
constexpr int kEnter = 13;
// The panel's width in twips, turned into pixels by skin::toPixels each time the panel opens.
constexpr int kPanelWidthTwips = 7935;

// These carry the two leading blanks of the view chooser's entries, because
// imgRemoveSongOver_Click compares them with the untrimmed list text.
const QString kAllMedia = QStringLiteral("  [All Media]");
const QString kLast20 = QStringLiteral("  [Last 20]");
const QString kTop20 = QStringLiteral("  [Top 20]");
const QString kAllArtists = QStringLiteral("  [All Artists]");
const QString kNewPlaylist = QStringLiteral("New_Playlist");

// Only the Yes button counts; any other answer is taken as no.
bool yes(const QString& prompt, const QString& title, QWidget* parent)
{
    return platform::MsgBox(prompt, platform::Msg::YesNo, title, parent) == platform::Msg::Yes;
}

} // namespace

// The import gets the store through a getter and reports back through three callbacks: progress,
// the wait cursor, and its end, which hides the task frame and clears the address bar only when
// the outcome is Added.
PlayListHandlers::PlayListHandlers(LibraryPart& library)
    : library_(library),
      import_([&library]() -> LibraryStore& { return library.store(); },
              {[this](const ImportProgress& progress) { showProgress(progress); },
               [this](bool on) { hourglass(on); },
               [this](const ImportResult& result) {
                   library_.playlists.fraTask->hide();
                   if (result.outcome == ImportOutcome::Added)
                       core::call(library_.window.clearAddress);
               },
               library.playlists.fraTask})
{
    PlaylistPanel& panel = library_.playlists;
    MusicLists& lists = library_.lists;
    // Each click runs its member handler inside core::atQtEdge.
    const auto on = [this](skin::SkinImage* image, void (PlayListHandlers::*handler)()) {
        QObject::connect(image, &skin::SkinImage::clicked, this, [this, handler] { core::atQtEdge([&] { (this->*handler)(); }); });
    };
    on(lists.addSong.over, &PlayListHandlers::imgAddSongOver_Click);
    on(lists.removeSong.over, &PlayListHandlers::imgRemoveSongOver_Click);
    on(panel.ok.over, &PlayListHandlers::imgOkOver_Click);
    on(panel.cancel.over, &PlayListHandlers::imgCancelOver_Click);
    on(panel.deletePlayList.over, &PlayListHandlers::imgDeletePlayListOver_Click);
    // Drops are watched on the viewport and not on the view, since a list view receives its drag
    // and drop events through its viewport.
    panel.lstAddToPlaylist->installEventFilter(this);
    lists.lstPlayLists->setAcceptDrops(true);
    lists.lstPlayLists->viewport()->setAcceptDrops(true);
    lists.lstPlayLists->viewport()->installEventFilter(this);
}

// ---- the add-to-playlist panel ----

void PlayListHandlers::imgAddSongOver_Click()
{
    // With no track text only the focus moves back to the address box.
    if (!trimBlanks(listText(library_.lists.lstTracks)).isEmpty()) {
        PlaylistPanel& panel = library_.playlists;
        // A file dropped into the track list is no song of the library.
        if (!core::isSongId(panel.lblAddPlayListSongID->text())) {
            platform::MsgBox(QStringLiteral("This track has been dragged from an outside source and so can't be added "
                                            "to a play list. Please use the search to find this track."),
                             platform::Msg::OKOnly | platform::Msg::Information,
                             QStringLiteral("Can not add to play list"), panel.fraAddToPlaylist->window());
            return;
        }
        // A failing reload is passed over so that the panel still opens.
        core::skipOnError([&] { library_.DisplayPlayLists(); });
        panel.fraAddToPlaylist->show();
        panel.fraAddToPlaylist->raise();
        panel.fraAddToPlaylist->resize(skin::toPixels(kPanelWidthTwips), panel.fraAddToPlaylist->height());
        panel.txtSongToAdd->setText(listText(library_.lists.lstTracks));
        panel.txtSongToAdd->setEnabled(false);
        core::call(library_.window.Form_Resize);
    }
    focusAddress();
}

void PlayListHandlers::mnuEditPlaylists_Click()
{
    PlaylistPanel& panel = library_.playlists;
    core::skipOnError([&] { library_.DisplayPlayLists(); });
    panel.fraAddToPlaylist->show();
    panel.fraAddToPlaylist->raise();
    panel.fraAddToPlaylist->resize(skin::toPixels(kPanelWidthTwips), panel.fraAddToPlaylist->height());
    core::call(library_.window.Form_Resize);
    panel.txtSongToAdd->setText(QString());
    panel.txtSongToAdd->setEnabled(false);
}

// An item that is current but no longer selected gives "", and OK and delete then do nothing.
QString PlayListHandlers::chosenPlayList() const
{
    const QListWidgetItem* item = library_.playlists.lstAddToPlaylist->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Any failure ends the action silently; a row that was not stored is not kept.
void PlayListHandlers::imgOkOver_Click()
{
    PlaylistPanel& panel = library_.playlists;
    const QString name = chosenPlayList();
    // When the panel was opened from the menu, txtSongToAdd is empty and OK adds nothing.
    if (trimBlanks(name).isEmpty() || trimBlanks(panel.txtSongToAdd->text()).isEmpty())
        return;
    const QString ref = panel.lblAddPlayListSongID->text();
    if (!core::isSongId(ref))
        return;
    try {
        LibraryStore& store = library_.store();
        const qint64 SongID = core::songIdOf(ref);
        const Song* song = store.song(SongID);
        // A SongID the store lacks still gets its row, with empty artist and title. The panel
        // hides only after the write; a throw leaves it open.
        store.AddPlayListEntry(name, SongID, song ? song->artist : QString(), song ? song->title : QString());
        panel.fraAddToPlaylist->hide();
    } catch (const std::exception&) {
    }
}

void PlayListHandlers::imgCancelOver_Click()
{
    library_.playlists.fraAddToPlaylist->hide();
}

void PlayListHandlers::imgDeletePlayListOver_Click()
{
    const QString name = chosenPlayList();
    if (trimBlanks(name).isEmpty())
        return;
    if (yes(QStringLiteral("Are you sure you want to delete the playlist ") + name + QLatin1Char('?'),
            QStringLiteral("Delete Playlist"), library_.playlists.fraAddToPlaylist->window()))
        core::skipOnError([&] { library_.store().DeletePlayList(name); });
    // The lists are reloaded whether or not the playlist was deleted.
    library_.Command1();
}

void PlayListHandlers::lstAddToPlaylist_KeyDown(int KeyCode, int /*Shift*/)
{
    if (KeyCode == kEnter)
        imgOkOver_Click();
}

// ---- new playlists ----

void PlayListHandlers::AddingPlayList()
{
    QWidget* parent = library_.lists.lstPlayLists->window();
    const std::optional<QString> answer =
        platform::dialogs().InputBox(QStringLiteral("What would you like to call the new play list?"),
                                     QStringLiteral("New Play List"), kNewPlaylist, parent);
    // A name of blanks only would be invisible in the lists: as cancel.
    if (!answer || trimBlanks(*answer).isEmpty()) {
        // Cancel and a blank name both end askName's loop as cancelled.
        NamePromptDone = true;
        NamePromptCancelled = true;
        return;
    }
    // The name is kept as typed, while the taken check uses it trimmed.
    NewPlayListName = *answer;
    // NamePromptDone stays false here, so askName puts the first question again.
    if (playListNameTaken(library_.store(), trimBlanks(*answer))) {
        // Whatever is answered here is passed over: the first question comes again.
        platform::dialogs().InputBox(QStringLiteral("You already have a playlist with that name, please state another."),
                                     QStringLiteral("New Playlist"), kNewPlaylist, parent);
        return;
    }
    NamePromptDone = true;
}

bool PlayListHandlers::askName()
{
    // AddingPlayList runs until it sets NamePromptDone, so the prompt repeats for as long as taken
    // names are given.
    NamePromptDone = false;
    NamePromptCancelled = false;
    while (!NamePromptDone)
        AddingPlayList();
    return !NamePromptCancelled;
}

void PlayListHandlers::mnuNewPlayList_Click()
{
    // The header is written only for an accepted name; the lists are reloaded either way.
    if (askName())
        core::skipOnError([&] { library_.store().AddPlayListHeader(NewPlayListName); });
    core::skipOnError([&] { library_.DisplayPlayLists(); });
}

bool PlayListHandlers::playlistfromole()
{
    if (!askName())
        return false;
    // A store failure here reaches the caller, unlike in mnuNewPlayList_Click.
    library_.store().AddPlayListHeader(NewPlayListName);
    return true;
}

// ---- removing a song ----

std::optional<qint64> PlayListHandlers::selectedSongId()
{
    // The track list's index is copied into lstMaybe, whose items are the references
    // trackListChanged stored for the rows shown, so row i gives reference i.
    library_.lstMaybe.ListIndex = listIndex(library_.lists.lstTracks);
    const QString ref = library_.lstMaybe.Text();
    if (!core::isSongId(ref))
        return std::nullopt;
    return core::songIdOf(ref);
}

void PlayListHandlers::imgRemoveSongOver_Click()
{
    MusicLists& lists = library_.lists;
    if (listText(lists.lstTracks).isEmpty())
        return;
    const QString view = listText(lists.lstPlayLists);
    const QString artist = listText(lists.lstArtists);
    // The checks run in this order: with playlist "Road" shown and artist "Ann" selected, the song
    // is deleted from the library rather than taken from "Road".
    if (view == kTop20)
        resetPlayCount();
    else if (view.isEmpty() || view == kAllMedia || view == kLast20)
        DeleteTrackAllMedia(); // the views of library songs
    else if ((!artist.isEmpty() && artist != kAllArtists) || library_.SearchShown)
        DeleteTrackAllMedia(); // an artist or a search shows songs of the whole library
    else
        removeFromPlayList(view);
    focusAddress();
}

void PlayListHandlers::removeFromPlayList(const QString& view)
{
    if (!yes(QStringLiteral("Are you sure you want to delete this song from the play list?"),
             QStringLiteral("Delete song from Play list"), library_.lists.lstTracks->window()))
        return;
    core::skipOnError([&] {
        const std::optional<qint64> SongID = selectedSongId();
        if (!SongID)
            return;
        LibraryStore& store = library_.store();
        // Reloaded first so the rows scanned are the store's present ones; the name is matched
        // against the view's untrimmed text.
        store.refresh();
        for (const PlayListRow& row : store.playListRows())
            if (row.Name == view && row.SongID == *SongID) {
                store.DeletePlayListRow(row.PlayListID); // the first occurrence only
                break;
            }
    });
    library_.Command1();
}

void PlayListHandlers::resetPlayCount()
{
    if (!yes(QStringLiteral("This is the top 20 playlist, would you like to reset this songs play count?"),
             QStringLiteral("Reset Play Count"), library_.lists.lstTracks->window()))
        return;
    core::skipOnError([&] {
        const std::optional<qint64> SongID = selectedSongId();
        // A reference to a song no longer in the store changes nothing.
        if (SongID && library_.store().song(*SongID))
            library_.store().SetPlayCount(*SongID, 0);
    });
    library_.Command1();
}

void PlayListHandlers::DeleteTrackAllMedia()
{
    if (!yes(QStringLiteral("Are you sure you want to delete this file from the media library?"),
             QStringLiteral("Delete from Media Library"), library_.lists.lstTracks->window()))
        return;
    // The file and the song's playlist entries stay.
    core::skipOnError([&] {
        const std::optional<qint64> SongID = selectedSongId();
        // Only a song still in the store is deleted.
        if (SongID && library_.store().song(*SongID))
            library_.store().DeleteSong(*SongID);
    });
    library_.Command1();
}

void PlayListHandlers::focusAddress()
{
    // A missing or failing link is passed over.
    core::skipOnError([&] { core::call(library_.window.focusAddress); });
}

// ---- the import of playlist files ----

ImportResult PlayListHandlers::AddPlayList(const QString& path)
{
    return import_.AddPlayList(path);
}

void PlayListHandlers::showProgress(const ImportProgress& progress)
{
    PlaylistPanel& panel = library_.playlists;
    // The labels are set on every report, and processEvents lets them paint while the import keeps
    // the event loop busy.
    panel.lblTask->setText(QStringLiteral("Adding play list in progress, please wait..."));
    panel.lblStatus->setText(progress.name);
    panel.lblFound->setText(QStringLiteral("Tracks found:"));
    panel.lblFoundNo->setText(QString::number(progress.found));
    panel.lblDuplicatesRemoved->setText(QStringLiteral("Tracks missing:"));
    panel.lblDuplicatesNoRemoved->setText(QString::number(progress.missing));
    if (!panel.fraTask->isVisible()) {
        panel.fraTask->show();
        panel.fraTask->raise();
    }
    QApplication::processEvents();
}

void PlayListHandlers::hourglass(bool on)
{
    // Qt stacks override cursors, so a repeated "on" would need two restores; hourglass_ keeps one
    // push for each pop.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool PlayListHandlers::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses on the panel's list are passed on (false) so the list still moves its selection.
    if (watched == library_.playlists.lstAddToPlaylist) {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Return and the keypad's Enter both become 13; any other key goes as Qt's key code.
            const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            core::atQtEdge([&] { lstAddToPlaylist_KeyDown(enter ? kEnter : key.key(), 0); });
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        // Only URLs or text are accepted; the event is consumed either way.
        if (drag.mimeData()->hasUrls() || drag.mimeData()->hasText())
            drag.acceptProposedAction();
        else
            drag.ignore();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        // The files and the text are read out before the handler runs, as the handler may open
        // dialogs.
        const QStringList files = core::droppedFiles(*drop.mimeData());
        const QString text = drop.mimeData()->text();
        drop.acceptProposedAction();
        core::atQtEdge([&] { lstPlayLists_OLEDragDrop(files, text); });
        return true;
    }
    default:
        return false;
    }
}

// The import's result is dropped here.
void LibraryPart::AddPlayList(const QString& path)
{
    playListing.AddPlayList(path);
}

} // namespace corvane::library
