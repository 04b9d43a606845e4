/*
 * Connects the cue list's buttons, double-click and keys, and the drag and drop on the track list
 * and the cue list, to LibraryPart's lists. Every drag and drop event and every key press on the
 * cue list comes through eventFilter. acceptsDrag decides per target and then hands the drop to
 * that list's handler. The track list, lstMaybe and the now-playing list grow row for row
 * together, so a track-list row number also picks its reference in lstMaybe when cueing or
 * dragging.
 */
#include "library/page/CueListHandlers.h"

#include "core/DroppedFiles.h"
#include "core/ErrorStyle.h"
#include "core/KeyShift.h"
#include "core/Useful.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "library/import/SongWriter.h"
#include "library/views/TrackText.h"
#include "player/PlayerPart.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <optional>

namespace corvane::library {

namespace {

// This code is passed to the window's KeyDown for Return and Enter alike.
constexpr int kEnter = 13;

// The file types each drop target takes.
const QStringList kCueListTypes = {QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("mp3"),
                                   QStringLiteral("mid"), QStringLiteral("wav"),  QStringLiteral("wma"),
                                   QStringLiteral("wmv"), QStringLiteral("avi"),  QStringLiteral("midi"),
                                   QStringLiteral("peg")};
const QStringList kTrackListTypes = {QStringLiteral("mpg"), QStringLiteral("peg"), QStringLiteral("mid"),
                                 QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("wma"),
                                 QStringLiteral("wmv"), QStringLiteral("avi")};
const QStringList kVideoTypes = {QStringLiteral("mpg"), QStringLiteral("peg"), QStringLiteral("wmv"),
                                 QStringLiteral("avi")};

bool hasType(const QStringList& types, const QString& path)
{
    const QString type = core::dropType(path);
    // A path with no type matches no list.
    return !type.isEmpty() && types.contains(type);
}

// A file's line in a list: its name less the last four characters (".mp3").
QString fileCaption(const QString& path)
{
    const QString name = Useful::GetFileName(path);
    // Exactly four characters are cut: "song.mp3" gives "song", "track.mpeg" gives "track.", and a
    // name shorter than four gives an empty line.
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

} // namespace

const QString CueListHandlers::kTrackRefFormat = QStringLiteral("application/x-corvane-trackref");
const QString CueListHandlers::kTrackTextFormat = QStringLiteral("application/x-corvane-tracktext");

CueListHandlers::CueListHandlers(LibraryPart& library) : library_(library)
{
    MusicLists& lists = library_.lists;
    // This wraps a click handler so that it runs at the Qt edge through connectAtEdge.
    const auto on = [this](skin::SkinImage* image, void (CueListHandlers::*handler)()) {
        core::connectAtEdge(image, &skin::SkinImage::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(lists.cueSong.over, &CueListHandlers::imgCueSongOver_Click);
    on(lists.unCue.over, &CueListHandlers::imgUnCueOver_Click);
    core::connectAtEdge(lists.lstCuedSongs, &QListWidget::itemDoubleClicked, this, [this] { lstCuedSongs_DblClick(); });
    // Key presses are filtered on the list itself, while drag events are filtered on each
    // viewport, where Qt delivers them.
    lists.lstCuedSongs->installEventFilter(this);
    for (QAbstractItemView* target : {static_cast<QAbstractItemView*>(lists.lstCuedSongs),
                                      static_cast<QAbstractItemView*>(lists.lstTracks)}) {
        target->setAcceptDrops(true);
        target->viewport()->setAcceptDrops(true);
        target->viewport()->installEventFilter(this);
    }
    lists.lstTracks->setDragEnabled(true);
    lists.lstTracks->dragData = [this] { return lstTracks_OLEStartDrag(); };
}

void CueListHandlers::imgCueSongOver_Click()
{
    const QString text = listText(library_.lists.lstTracks);
    if (!text.isEmpty()) {
        // lstMaybe is row-aligned with the track list, so its Text becomes the selected row's
        // reference and the row's caption is shown in the cue list.
        library_.lstMaybe.ListIndex = listIndex(library_.lists.lstTracks);
        cueEntry(library_.lstMaybe.Text(), text);
    }
    focusAddress();
}

void CueListHandlers::imgUnCueOver_Click()
{
    player::CueList& cue = library_.cue;
    if (cue.ListCount() > 0) {
        const int selected = selectedCueEntry();
        // With no selection the head of the cue list goes.
        cue.RemoveEntry(selected >= 0 ? selected : 0);
    }
    library_.cue.FlagsFromHead();
    focusAddress();
}

// The entry leaves the list before it plays: a file the player refuses
// moves on to what is cued after it, never to the entry itself.
void CueListHandlers::lstCuedSongs_DblClick()
{
    player::CueList& cue = library_.cue;
    const int index = selectedCueEntry();
    // An entry with an empty caption is neither played nor removed.
    if (index < 0 || cue.lstCuedSongs->item(index)->text().isEmpty())
        return;
    // The reference is read before RemoveEntry, because it is lost once the row goes.
    cue.lstCuedSongsPath.ListIndex = index;
    const QString ref = cue.lstCuedSongsPath.Text();
    cue.RemoveEntry(index);
    library_.cue.FlagsFromHead();
    if (!ref.isEmpty())
        library_.player().order.PlayChosen(ref);
}

void CueListHandlers::lstCuedSongs_KeyDown(int KeyCode, int Shift)
{
    core::call(library_.window.KeyDown, KeyCode, Shift);
}

// Files come as URLs, usually with their text as well: files are looked at
// before any text. A dropped text is only compared, never run.
void CueListHandlers::lstCuedSongs_OLEDragDrop(const QMimeData& Data)
{
    if (Data.hasFormat(kTrackRefFormat)) {
        // A track row from the track list: cued as the cue button cues it.
        const QString ref = QString::fromUtf8(Data.data(kTrackRefFormat));
        // A track row with an empty reference cues nothing and still skips the file and text
        // checks.
        if (!ref.isEmpty())
            cueEntry(ref, QString::fromUtf8(Data.data(kTrackTextFormat)));
        return;
    }
    // Files win over text, because a file drop usually carries its paths as text too.
    const QStringList files = core::droppedFiles(Data);
    if (!files.isEmpty())
        cueFiles(files);
    else if (Data.hasText())
        cueTrackText(Data.text());
}

void CueListHandlers::cueFiles(const QStringList& files)
{
    // The new songs of one drop are written in one transaction; a library
    // that cannot be written still cues the files.
    std::optional<ImportScope> batch;
    // If the writer or its transaction cannot be opened, batch stays empty and the files are still
    // added and cued. The scope commits when the function returns.
    core::skipOnError([&] { batch.emplace(*library_.songs()); });
    // Files of other types are skipped without notice.
    for (const QString& path : files)
        if (hasType(kCueListTypes, path)) {
            library_.AddMediaFromCommand(path);
            library_.cue.AddFile(path, fileCaption(path));
        }
}

// The first song in table order whose TrackText is exactly the text.
void CueListHandlers::cueTrackText(const QString& text)
{
    // When no song's text matches, nothing is cued.
    for (const Song& song : library_.store().songs())
        if (TrackText(song.artist, song.title) == text) {
            cueEntry(QString::number(song.SongID), text);
            return;
        }
}

void CueListHandlers::lstTracks_OLEDragDrop(const QMimeData& Data)
{
    player::PlayerPart& player = library_.player();
    for (const QString& path : core::droppedFiles(Data)) {
        if (!hasType(kTrackListTypes, path))
            continue;
        // Row i of the track list, of the now-playing list and of lstMaybe all grow together, so
        // the row numbers stay aligned across the three.
        library_.ListMaybeChanged = true;
        const bool video = hasType(kVideoTypes, path);
        addListItem(library_.lists.lstTracks, fileCaption(path) + (video ? QStringLiteral(" [Video]") : QString()));
        player.lstNowPlaying.AddItem(path);
        library_.lstMaybe.AddItem(path);
    }
}

QMimeData* CueListHandlers::lstTracks_OLEStartDrag()
{
    const int row = listIndex(library_.lists.lstTracks);
    library_.lstMaybe.ListIndex = row;
    const QString ref = library_.lstMaybe.Text();
    // A selected row with an empty reference starts no drag either.
    if (row < 0 || ref.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(ref);
    data->setData(kTrackRefFormat, ref.toUtf8());
    data->setData(kTrackTextFormat, listText(library_.lists.lstTracks).toUtf8());
    return data;
}

void CueListHandlers::cueEntry(const QString& ref, const QString& caption)
{
    library_.cue.AddFile(ref, caption);
}

int CueListHandlers::selectedCueEntry() const
{
    const QListWidget* list = library_.cue.lstCuedSongs;
    const QListWidgetItem* current = list->currentItem();
    // The current item counts only while it is selected, so a list that merely has focus answers
    // -1.
    return current && current->isSelected() ? list->row(current) : -1;
}

void CueListHandlers::focusAddress()
{
    core::skipOnError([&] { core::call(library_.window.focusAddress); });
}

bool CueListHandlers::acceptsDrag(QObject* target, const QMimeData& data) const
{
    // The track list refuses its own dragged rows and takes only file drops. Files of the wrong
    // type are accepted here and filtered out in the drop handler.
    if (target == library_.lists.lstTracks->viewport())
        return !data.hasFormat(kTrackRefFormat) && !core::droppedFiles(data).isEmpty();
    // The cue list takes a track row, files or any text, because text is only matched against the
    // songs.
    return data.hasFormat(kTrackRefFormat) || !core::droppedFiles(data).isEmpty() || data.hasText();
}

bool CueListHandlers::eventFilter(QObject* watched, QEvent* event)
{
    MusicLists& lists = library_.lists;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == lists.lstCuedSongs) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            core::atQtEdge([&] { lstCuedSongs_KeyDown(enter ? kEnter : key.key(), core::shiftOf(key.modifiers())); });
        }
        // false lets the list handle the key as well.
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDragMoveEvent&>(*event);
        if (acceptsDrag(watched, *drag.mimeData()))
            drag.acceptProposedAction();
        else
            drag.ignore();
        // Drag events are always consumed, so the list's own drag handling never runs.
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        // A refused drop is consumed as well, and nothing is added.
        if (!acceptsDrag(watched, *drop.mimeData()))
            return true;
        // The action is accepted before the handler runs, so an exception inside the handler does
        // not change what the drag source is told.
        drop.acceptProposedAction();
        if (watched == lists.lstTracks->viewport())
            core::atQtEdge([&] { lstTracks_OLEDragDrop(*drop.mimeData()); });
        else
            core::atQtEdge([&] { lstCuedSongs_OLEDragDrop(*drop.mimeData()); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace corvane::library
