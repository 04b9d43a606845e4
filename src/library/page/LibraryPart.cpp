/*
 * Builds the music page's library part. The constructor wires the lists' clicks, keys and splitter
 * drags to the page's handlers, creates the maintenance object and fills the player's links to the
 * cue list, song paths, play counts and cueing; the destructor empties those links again. The
 * store and its view indexes are opened together on first use and closed together. rebuild runs
 * list rebuilds one after another: work asked for while one runs is queued and run after it, and
 * queued reloads are merged into one.
 */
#include "library/page/LibraryPart.h"

#include "core/AppPaths.h"
#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "data/Schema.h"
#include "library/page/LibraryMaintenance.h"
#include "library/store/LibraryStore.h"
#include "library/views/ListModels.h"
#include "player/PlayerPart.h"
#include "skin/Twips.h"

#include <QListWidget>

namespace corvane::library {

namespace {

// A list's Click: a mouse click on an entry, or a change of the selected
// entry by the keyboard.
void onListClick(ListBox* list, const std::function<void()>& click)
{
    // A mouse click and a keyboard move run the same handler, each through core::skipOnError.
    QObject::connect(list, &QListView::clicked, list, [click] { core::skipOnError(click); });
    QObject::connect(list, &ListBox::movedByKey, list, [click] { core::skipOnError(click); });
}

// Keys pressed in a list go to its handler before the list moves.
void onListKey(ListBox* list, const std::function<void(int, int)>& keyDown)
{
    QObject::connect(list, &ListBox::keyPressed, list,
                     [keyDown](int code, int shift) { core::skipOnError([&] { keyDown(code, shift); }); });
}

} // namespace

LibraryPart::LibraryPart(QWidget* surface, QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                         const std::function<void()>& reset, player::PlayerPart& player, bool& listMaybeChanged,
                         LibraryWindow links)
    : lists(fraMusicTab, fraSearch, fraControls, reset),
      playlists(surface, reset),
      window(std::move(links)),
      ListMaybeChanged(listMaybeChanged),
      player_(player),
      fraControls_(fraControls)
{
    cue.lstCuedSongs = lists.lstCuedSongs;
    // It holds references to this part and the player, so it is created only once both exist.
    maintenance_ = std::make_unique<LibraryMaintenance>(*this, player);
    connectLists();
    // The end of a song takes the cue list and finds a SongID's file here;
    // a song that starts counts its play here, as the program's own write,
    // so the next reload keeps the rows it holds.
    player.order.cue = &cue;
    // An unknown SongID gives an empty path; the call opens the store if it is still closed.
    player.order.GetSongPath = [this](qint64 SongID) {
        const Song* song = store().song(SongID);
        return song ? song->FilePath : QString();
    };
    player.window.AddPlayCount = [this](const QString& filename) { store().AddPlayCount(filename); };
    // Files dropped on the now-playing title are cued here.
    player.window.CueFile = [this](const QString& path, const QString& caption) { CueFile(path, caption); };
}

LibraryPart::~LibraryPart()
{
    // The player may still call its links after this part goes, so each one set by the constructor
    // is emptied; clearing *self_ makes a SongWriter still held elsewhere throw "The library is
    // closed." instead of reaching this part.
    player_.order.cue = nullptr;
    player_.order.GetSongPath = nullptr;
    *self_ = nullptr;
    player_.window.AddPlayCount = nullptr;
    player_.window.CueFile = nullptr;
}

void LibraryPart::connectLists()
{
    onListClick(lists.lstPlayLists, [this] { lstPlayLists_Click(); });
    onListClick(lists.lstArtists, [this] { lstArtists_Click(); });
    onListClick(lists.lstTracks, [this] { lstTracks_Click(); });
    QObject::connect(lists.lstTracks, &QListView::doubleClicked, lists.lstTracks,
                     [this] { core::skipOnError([&] { lstTracks_DblClick(); }); });
    onListKey(lists.lstPlayLists, [this](int code, int shift) { lstPlayLists_KeyDown(code, shift); });
    onListKey(lists.lstArtists, [this](int code, int shift) { lstArtists_KeyDown(code, shift); });
    onListKey(lists.lstTracks, [this](int code, int shift) { lstTracks_KeyDown(code, shift); });

    skin::SkinImage* slider = lists.lblSlider;
    QObject::connect(slider, &skin::SkinImage::mousePressed, slider, [this] { lblSlider_MouseDown(); });
    QObject::connect(slider, &skin::SkinImage::mouseMoved, slider, [this](Qt::MouseButtons, QPoint at) {
        core::skipOnError([&] { lblSlider_MouseMove(at.y() * skin::kTwipsPerPixel); });
    });
    QObject::connect(slider, &skin::SkinImage::mouseReleased, slider, [this] { lblSlider_MouseUp(); });
}

LibraryStore& LibraryPart::store()
{
    if (!store_) {
        // The store is opened and refreshed before it is kept, so if either throws, store_ stays
        // empty and the next call tries again.
        auto opened = std::make_shared<LibraryStore>(core::inApplicationFolder(data::kMediaFile));
        opened->refresh();
        store_ = std::move(opened);
        views_ = std::make_unique<ViewIndexes>(*store_);
    }
    return *store_;
}

ViewIndexes& LibraryPart::views()
{
    // Called for its side effect: views_ is built together with the store.
    store();
    return *views_;
}

void LibraryPart::closeStore()
{
    // The indexes are built over the store, so they go first.
    views_.reset();
    store_.reset();
}

void LibraryPart::rebuild(bool reload, std::function<void()> work)
{
    // During a rebuild, two Command1 calls and one other work item queue the reload once, ignore
    // the second reload and then append the work item.
    if (rebuilding_) {
        if (!reload)
            asked_.push_back(std::move(work));
        else if (!reloadAsked_) {
            reloadAsked_ = true;
            asked_.push_back([this] {
                // The flag is cleared before the reload runs, so a reload asked for during it is
                // queued again rather than lost.
                reloadAsked_ = false;
                reloadSteps();
            });
        }
        return;
    }
    rebuilding_ = true;
    // An error in the work does not stop the queued items from running.
    core::skipOnError(work);
    // Items queued while the queue drains are appended and run in this same loop.
    while (!asked_.empty()) {
        const std::function<void()> next = std::move(asked_.front());
        asked_.pop_front();
        core::skipOnError(next);
    }
    rebuilding_ = false;
}

void LibraryPart::CueFile(const QString& path, const QString& caption)
{
    cue.AddFile(path, caption);
}

QStringList LibraryPart::CuedPaths() const
{
    // A copy of the hidden list's paths, so the caller cannot change the cue list through it.
    return cue.lstCuedSongsPath.items;
}

void LibraryPart::txtSearch_Change()
{
    search.txtSearch_Change();
}

void LibraryPart::fillEditPlayList(const QStringList& names)
{
    core::call(window.fillEditPlayList, names);
}

} // namespace corvane::library
