// The cue list on a real media file: its buttons, double-click and drops,
// step by step with both flags after each step, and the drops on the track
// list and on the now-playing title.
#include "library/MusicPageFixture.h"

#include "library/store/LibraryStore.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <functional>

using namespace corvane;
using library::CueListHandlers;
using library::listItems;

namespace {

// Each path becomes a local-file URL, and text is added only when given, so a drop can carry files
// alone or files with text beside them, as a file manager's drag does. The caller owns the
// returned object: drop() and sendDrop() delete it after use.
QMimeData* filesData(const QStringList& paths, const QString& text = QString())
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

// Text only and no URLs, so a handler that looks for files finds none.
QMimeData* textData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// The four songs are committed through a separate writer before library.Command1() runs.
// focusAddress is then replaced by a counter, so the test can count how often the address box
// would take the keyboard.
class CueList : public test::MusicPage {
protected:
    void SetUp() override
    {
        test::OtherProgram other(mediaFile());
        other.begin();
        other.addSong(1, "/m/Abba - One.mp3", "Abba", "One");
        // The artist and title are stored with their spaces. The expected caption "Blur - Two"
        // shows they are trimmed for display.
        other.addSong(2, "/m/Blur - Two.mp3", " Blur", "Two ");
        other.addSong(3, "/m/Cher - Three.mp3", "Cher", "Three");
        // A nine-digit key. The steps use it to show that a long numeric ref is still a song:
        // double-clicking it plays "#123456789".
        other.addSong(123456789, "/m/Big - Number.mp3", "Big", "Number");
        other.commit();
        library.Command1();
        library.window.focusAddress = [this] { ++focused; };
    }

    player::CueList& cue() { return library.cue; }
    CueListHandlers& cueing() { return library.cueing; }
    QListWidget* cued() { return library.lists.lstCuedSongs; }

    // Visible captions in row order. The steps compare them alongside lstCuedSongsPath.items,
    // which holds refs: a SongID in digits or a file path.
    QStringList cuedTexts()
    {
        QStringList texts;
        for (int i = 0; i < cued()->count(); ++i)
            texts << cued()->item(i)->text();
        return texts;
    }

    // Selects the cue entry (-1: none).
    void selectCued(int row)
    {
        // Both the current item and the selection are cleared, so a handler reading either one
        // finds nothing selected.
        if (row < 0) {
            cued()->setCurrentItem(nullptr);
            cued()->clearSelection();
        } else {
            cued()->setCurrentRow(row);
        }
    }

    // Row -1 leaves no track selected. The cue button is clicked in every case, and each click
    // counts once in focused.
    void cueTrackRow(int row)
    {
        library::setListIndex(library.lists.lstTracks, row);
        cueing().imgCueSongOver_Click();
    }

    // Hands the data straight to the drop handler, skipping the drag-enter check that sendDrop()
    // performs. The handler only reads it by reference, so it is deleted here.
    void drop(QMimeData* data)
    {
        cueing().lstCuedSongs_OLEDragDrop(*data);
        delete data;
    }

    // Incremented by the replaced focusAddress.
    int focused = 0;
};

TEST_F(CueList, EachStepLeavesBothListsAndBothFlags)
{
    // One row per action, holding the complete expected state after it. The rows run in order, and
    // each depends on the state the row before it left.
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList texts;
        QStringList refs;
        // The two flags are not recomputed from the list. After the middle double-click the list
        // still holds song 3, yet CuePending is false, so each row pins exactly what the
        // operations set.
        bool CuePending;
        bool CueHeadIsPath;
        QStringList played; // what the step played
    };
    const Step steps[] = {
        {"cue the first track", [&] { cueTrackRow(0); }, {"Abba - One"}, {"1"}, true, false, {}},
        {"cue the second track", [&] { cueTrackRow(1); }, {"Abba - One", "Blur - Two"}, {"1", "2"}, true, false, {}},
        {"the cue button without a selected track", [&] { cueTrackRow(-1); }, {"Abba - One", "Blur - Two"},
         {"1", "2"}, true, false, {}},
        {"un-cue with nothing selected takes the first", [&] { selectCued(-1), cueing().imgUnCueOver_Click(); },
         {"Blur - Two"}, {"2"}, true, false, {}},
        {"files dropped: one without a dot is passed over, .mpeg is taken",
         [&] { drop(filesData({"/d/x - y.mp3", "/d/noext", "/d/clip.mpeg"})); },
         {"Blur - Two", "x - y", "clip."}, {"2", "/d/x - y.mp3", "/d/clip.mpeg"}, true, false, {}},
        {"un-cue the selected first entry: the head is a path now",
         [&] { selectCued(0), cueing().imgUnCueOver_Click(); }, {"x - y", "clip."},
         {"/d/x - y.mp3", "/d/clip.mpeg"}, false, true, {}},
        {"a text equal to a track's text cues that song", [&] { drop(textData("Cher - Three")); },
         {"x - y", "clip.", "Cher - Three"}, {"/d/x - y.mp3", "/d/clip.mpeg", "3"}, true, true, {}},
        {"a text that differs in case cues nothing", [&] { drop(textData("cher - three")); },
         {"x - y", "clip.", "Cher - Three"}, {"/d/x - y.mp3", "/d/clip.mpeg", "3"}, true, true, {}},
        {"double-click the middle of three: it plays, the head stays a path",
         [&] { selectCued(1), cueing().lstCuedSongs_DblClick(); }, {"x - y", "Cher - Three"},
         {"/d/x - y.mp3", "3"}, false, true, {"/d/clip.mpeg"}},
        {"double-click the head: the new head is a song, not a path",
         [&] { selectCued(0), cueing().lstCuedSongs_DblClick(); }, {"Cher - Three"}, {"3"}, true, false,
         {"/d/x - y.mp3"}},
        {"a short path is a path", [&] { drop(filesData({"/a.mp3"})); }, {"Cher - Three", "a"}, {"3", "/a.mp3"},
         true, false, {}},
        {"un-cue the song: the short path heads as a path", [&] { selectCued(0), cueing().imgUnCueOver_Click(); },
         {"a"}, {"/a.mp3"}, false, true, {}},
        {"a SongID of nine digits is a song", [&] { cueTrackRow(3); }, {"a", "Big - Number"},
         {"/a.mp3", "123456789"}, true, true, {}},
        {"double-click it", [&] { selectCued(1), cueing().lstCuedSongs_DblClick(); }, {"a"}, {"/a.mp3"}, false,
         true, {"#123456789"}},
        {"double-click with nothing selected does nothing", [&] { selectCued(-1), cueing().lstCuedSongs_DblClick(); },
         {"a"}, {"/a.mp3"}, false, true, {}},
        {"un-cue the last entry", [&] { selectCued(-1), cueing().imgUnCueOver_Click(); }, {}, {}, false, false, {}},
        {"un-cue an empty list", [&] { cueing().imgUnCueOver_Click(); }, {}, {}, false, false, {}},
        {"a track row dragged from the track list cues its song",
         [&] {
             // Row 1 is "Blur - Two". The drag data produced for the selected row is fed back as a
             // drop, and drop() deletes it.
             library::setListIndex(library.lists.lstTracks, 1);
             drop(cueing().lstTracks_OLEStartDrag());
         },
         {"Blur - Two"}, {"2"}, true, false, {}},
    };
    // SCOPED_TRACE tags any failure with the step's description.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared before each step, so played holds only what that step started.
        played.clear();
        step.act();
        EXPECT_EQ(cuedTexts(), step.texts);
        EXPECT_EQ(cue().lstCuedSongsPath.items, step.refs);
        EXPECT_EQ(cue().CuePending, step.CuePending);
        EXPECT_EQ(cue().CueHeadIsPath, step.CueHeadIsPath);
        EXPECT_EQ(played, step.played);
    }
    // 9 = four clicks through cueTrackRow (rows 0, 1, -1 and 3) plus five un-cue clicks, including
    // those with nothing selected and on an empty list. Drops and double-clicks do not count.
    EXPECT_EQ(focused, 9) << "the cue and un-cue buttons give the address box the keyboard";
    // Files dropped on the cue list join the library; the one without a dot does not.
    library::LibraryStore& store = library.store();
    // Files dropped on the cue list are added to the store. The path without a dot is not.
    EXPECT_NE(store.songByPath("/d/x - y.mp3"), nullptr);
    EXPECT_NE(store.songByPath("/d/clip.mpeg"), nullptr);
    EXPECT_EQ(store.songByPath("/d/noext"), nullptr);
}

// The end of a song takes the head by the flags: after a double-click on the
// head the new head, a song, plays as a song and not as a path named "3".
TEST_F(CueList, TheEndOfASongPlaysTheHeadTheFlagsName)
{
    // Trace: the file drop gives {path}, and cueing row 2 adds "3". Double-clicking the head plays
    // the path and leaves "3" at the head. The end of the song must then play song 3's stored
    // file.
    drop(filesData({"/d/first.mp3"}));
    cueTrackRow(2);
    selectCued(0);
    cueing().lstCuedSongs_DblClick();
    played.clear();
    player.order.EndOfSongCode();
    EXPECT_EQ(played, QStringList({"/m/Cher - Three.mp3"}));
    EXPECT_EQ(cue().ListCount(), 0);
    EXPECT_FALSE(cue().CuePending || cue().CueHeadIsPath);
}

// Real drop events: local files come as URLs with their text beside them,
// and the files are what counts; a text dropped on the title is no file.
TEST_F(CueList, DropEventsTakeTheFilesBeforeTheirText)
{
    // Mirrors Qt's delivery: a drop is sent only if the drag-enter was accepted, and the result is
    // that acceptance. Both events share one mime object, which is deleted afterwards.
    const auto sendDrop = [](QWidget* target, QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        if (accepted)
            QCoreApplication::sendEvent(target, &dropped);
        delete data;
        return accepted;
    };
    // The data carries a file URL and also the text of song 3. Only the file is cued.
    EXPECT_TRUE(sendDrop(cued()->viewport(), filesData({"/d/x - y.mp3"}, "Cher - Three")));
    EXPECT_EQ(cue().lstCuedSongsPath.items, QStringList({"/d/x - y.mp3"}));

    // A text-only drag is refused at drag-enter by the now-playing title.
    EXPECT_FALSE(sendDrop(player.controls.picTrackTitle, textData("/d/c.mp3"))) << "a text is no file";

    // A .wmv file dropped on the track list gets the " [Video]" suffix, and its text is
    // disregarded.
    EXPECT_TRUE(sendDrop(library.lists.lstTracks->viewport(), filesData({"/d/v.wmv"}, "ignored")));
    EXPECT_EQ(items(library.lists.lstTracks).last(), "v [Video]");
    // A row of the track list is not dropped back onto it.
    library::setListIndex(library.lists.lstTracks, 0);
    // Drag data that came from the track list itself is refused by that list.
    EXPECT_FALSE(sendDrop(library.lists.lstTracks->viewport(), cueing().lstTracks_OLEStartDrag()));
}

TEST_F(CueList, FilesDroppedOnTheTrackListJoinTheViewAndTheQueue)
{
    ListMaybeChanged = false;
    // Of the five, "/d/noext" and "/d/clip.mpeg" do not appear in the expected rows. ".peg" is
    // shown as a video.
    QMimeData* data = filesData({"/d/song.mp3", "/d/film.wmv", "/d/noext", "/d/clip.mpeg", "/d/old.peg"});
    cueing().lstTracks_OLEDragDrop(*data);
    delete data;
    EXPECT_EQ(items(library.lists.lstTracks),
              QStringList({"Abba - One", "Blur - Two", "Cher - Three", "Big - Number", "song", "film [Video]",
                           "old [Video]"}));
    const QStringList paths = {"/d/song.mp3", "/d/film.wmv", "/d/old.peg"};
    // The first four entries belong to the library's own songs. The taken files follow them.
    EXPECT_EQ(library.lstMaybe.items.mid(4), paths);
    EXPECT_EQ(player.lstNowPlaying.items, paths);
    EXPECT_TRUE(ListMaybeChanged);
    EXPECT_EQ(library.store().songByPath("/d/song.mp3"), nullptr) << "not added to the library";
    // Row 5 counts from 0: the four songs, then "song", then "film [Video]". The now-playing queue
    // is then refilled from all seven rows of the view.
    doubleClickTrack(5);
    EXPECT_EQ(played, QStringList({"/d/film.wmv"}));
    EXPECT_EQ(player.lstNowPlaying.items.size(), 7) << "the queue taken from the view";
}

// The cue list is one row high: it shows one whole entry, never a part of
// the next one.
TEST_F(CueList, TheListShowsOneWholeEntry)
{
    surface.show();
    // A viewport 20 px high. The checks below require the first entry to fill it and the second to
    // start at or below its bottom edge.
    cued()->setGeometry(10, 10, 200, 20);
    cueTrackRow(0);
    cueTrackRow(1);
    // Lets the pending layout run before the item rectangles are read.
    QCoreApplication::processEvents();
    const int height = cued()->viewport()->height();
    EXPECT_GE(cued()->visualItemRect(cued()->item(0)).height(), height);
    EXPECT_GE(cued()->visualItemRect(cued()->item(1)).top(), height);
}

TEST_F(CueList, TheMenuEntriesCueAndUnCue)
{
    // The menus must be connected before their actions do anything here. Row 2 is "Cher - Three".
    library.connectMenus(app::libraryMenus(menus));
    library::setListIndex(library.lists.lstTracks, 2);
    library.menus.mnuCueSong->trigger();
    EXPECT_EQ(cuedTexts(), QStringList({"Cher - Three"}));
    EXPECT_TRUE(cue().CuePending);
    library.menus.mnuRemoveCueList->trigger();
    EXPECT_TRUE(cuedTexts().isEmpty());
    EXPECT_FALSE(cue().CuePending || cue().CueHeadIsPath);
}

} // namespace
