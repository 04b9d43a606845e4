/*
 * Runs the search box. Each text change resets a tick count and starts tmrSearch; on the 20th tick
 * the ticked menu mode runs SearchSongs, which fills the track list, lstMaybe and the artist list
 * from the search index. The mode entries form an exclusive-optional action group, so at most one
 * is ticked and none may be. Key presses in the box pass through the event filter to the window's
 * KeyDown link and still reach the box.
 */
#include "library/page/LibrarySearch.h"

#include "core/KeyShift.h"
#include "core/MenuEntry.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "library/views/ListOrder.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace corvane::library {

namespace {
// Inserted into the found artists at its sorted place under listLess, leading spaces included.
const QString kAllArtists = QStringLiteral("  [All Artists]");
// With tmrSearch's 10 ms interval, 20 ticks is about 200 ms after the last change.
constexpr int kSearchDelay = 20; // ticks of tmrSearch
} // namespace

LibrarySearch::LibrarySearch(LibraryPart& library) : library_(library)
{
    MusicLists& lists = library_.lists;
    tmrSearch.onTick(this, [this] { tmrSearch_Timer(); });
    core::connectAtEdge(lists.txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    core::connectAtEdge(lists.cmdSearchOptions, &QPushButton::clicked, this, [this] { cmdSearchOptions_Click(); });
    // Lets eventFilter see the box's key presses before the box does.
    lists.txtSearch->installEventFilter(this);
}

void LibrarySearch::connectMenus(const LibraryMenus& entries)
{
    menus_ = entries;
    // A second call starts with a fresh group.
    delete modes_;
    modes_ = new QActionGroup(this);
    // Exclusive-optional lets the ticked entry be unticked, leaving no mode.
    modes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::pair<QAction*, void (LibrarySearch::*)()> handlers[] = {
        {menus_.mnuSearchArtist, &LibrarySearch::mnuSearchArtist_Click},
        {menus_.mnuSearchTitle, &LibrarySearch::mnuSearchTitle_Click},
        {menus_.mnuSearchFilename, &LibrarySearch::mnuSearchFilename_Click},
        {menus_.mnuSearchBroad, &LibrarySearch::mnuSearchBroad_Click},
    };
    for (const auto& [entry, handler] : handlers) {
        // A missing entry gets no handler and joins no group.
        if (!entry)
            continue;
        // The group unticks the others whenever one is ticked, the settings'
        // load included; one ticked before (two at most) keeps the first.
        if (modes_->checkedAction())
            entry->setChecked(false);
        modes_->addAction(entry);
        // The member-function pointer is copied into the handler, so the array may go once the
        // loop ends.
        core::connectMenuEntry(entry, [this, h = handler] { (this->*h)(); }, this);
    }
}

void LibrarySearch::cmdSearchOptions_Click()
{
    if (menus_.mnuSongSearch)
        menus_.mnuSongSearch->popup(QCursor::pos());
}

void LibrarySearch::chooseMode(QAction* entry)
{
    UnCheckSongSearch();
    // A null entry leaves every mode unticked.
    if (entry)
        entry->setChecked(true);
    // An empty box gives no new search; otherwise the new mode applies after the usual delay.
    if (!library_.lists.txtSearch->text().isEmpty())
        txtSearch_Change();
}

void LibrarySearch::mnuSearchArtist_Click()
{
    chooseMode(menus_.mnuSearchArtist);
}

void LibrarySearch::mnuSearchTitle_Click()
{
    chooseMode(menus_.mnuSearchTitle);
}

void LibrarySearch::mnuSearchFilename_Click()
{
    chooseMode(menus_.mnuSearchFilename);
}

void LibrarySearch::mnuSearchBroad_Click()
{
    chooseMode(menus_.mnuSearchBroad);
}

void LibrarySearch::UnCheckSongSearch()
{
    for (QAction* entry : {menus_.mnuSearchArtist, menus_.mnuSearchTitle, menus_.mnuSearchBroad, menus_.mnuSearchFilename})
        if (entry)
            entry->setChecked(false);
}

void LibrarySearch::txtSearch_Change()
{
    // Each change restarts the count, so the search runs only 20 ticks after the last keystroke.
    SearchTicks = 0;
    library_.SearchShown = true;
    tmrSearch.start();
}

void LibrarySearch::txtSearch_KeyDown(int KeyCode, int Shift)
{
    core::call(library_.window.KeyDown, KeyCode, Shift);
}

// A search that fails leaves the timer running: it is tried again 20 ticks
// later.
void LibrarySearch::tmrSearch_Timer()
{
    try {
        // Ticks 1 to 19 return at once; the 20th searches.
        if (++SearchTicks != kSearchDelay)
            return;
        library_.SearchShown = true;
        const std::pair<QAction*, const char*> modes[] = {{menus_.mnuSearchBroad, "Broad"},
                                                          {menus_.mnuSearchArtist, "Artist"},
                                                          {menus_.mnuSearchTitle, "Title"},
                                                          {menus_.mnuSearchFilename, "Filename"}};
        // Broad is checked first; with no mode ticked no search runs, yet the timer still stops
        // below.
        for (const auto& [entry, mode] : modes)
            if (entry && entry->isChecked()) {
                SearchSongs(QLatin1String(mode), library_.lists.txtSearch->text());
                break;
            }
        SearchTicks = 0;
        tmrSearch.stop();
    } catch (const std::exception&) {
        // The timer keeps running, so the count starting again from 0 gives another 20-tick delay
        // before the next try.
        SearchTicks = 0;
    }
}

void LibrarySearch::SearchSongs(const QString& SearchType, const QString& SearchText)
{
    MusicLists& lists = library_.lists;
    library_.lstMusicTest.clear();
    const std::optional<SearchMode> mode = searchModeOf(SearchType);
    // An unknown mode empties the tracks and lstMaybe and leaves only "[All Artists]".
    if (!mode) {
        setListItems(lists.lstTracks, {});
        library_.lstMaybe.Clear();
        setListItems(lists.lstArtists, {kAllArtists});
        library_.ListMaybeChanged = true;
        return;
    }
    LibraryStore& store = library_.store();
    ViewIndexes& views = library_.views();
    const SongRows found = index_.find(store, *mode, SearchText);
    QStringList artists = index_.artistsOf(store, views, found);
    // lower_bound keeps the list in listLess order, provided artistsOf returns it in that order.
    artists.insert(std::lower_bound(artists.cbegin(), artists.cend(), kAllArtists, listLess), kAllArtists);
    setTrackItems(lists.lstTracks, found, SongText::AsStored);
    library_.lstMaybe.Clear();
    // lstMaybe's references follow the rows of found, one per track at the same index.
    library_.lstMaybe.items = views.trackRefs(found); // shared with the views' own
    setListItems(lists.lstArtists, artists);
    library_.ListMaybeChanged = true;
}

bool LibrarySearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == library_.lists.txtSearch && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // Both Enter keys are reported as 13; every other key passes its Qt key code.
        core::atQtEdge([&] { txtSearch_KeyDown(enter ? 13 : key.key(), core::shiftOf(key.modifiers())); });
    }
    // Returning false lets the key still reach the line edit.
    return false;
}

} // namespace corvane::library
