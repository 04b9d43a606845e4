// Playlists on the music page, on a real media file: new playlists from the
// menu and from drops on the view chooser, the add-to-playlist panel, the
// remove-song button in each view, deleting a playlist, and the import of a
// playlist file with its progress frame.
#include "library/MusicPageFixture.h"

#include "library/store/LibraryStore.h"
#include "support/FakeDialogs.h"
#include "support/QtPrinters.h"
#include "support/SongRows.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

using namespace corvane;

namespace {

// The fixed views carry two leading blanks in the view chooser, and the tests find them by exact
// text, so the blanks are part of each name.
const QString kAllMedia = "  [All Media]";
const QString kLast20 = "  [Last 20]";
const QString kTop20 = "  [Top 20]";
// The question text of the name box; its title is "New Play List", while the box saying a name is
// taken is titled "New Playlist".
const QString kAskName = "What would you like to call the new play list?";
const QString kNameTaken = "You already have a playlist with that name, please state another.";

// Each test starts from the six playlist rows and three songs that SetUp writes. The fake dialogs
// record every box shown and answer from queues the test fills beforehand.
class PlayLists : public test::MusicPage {
protected:
    // Three songs, the third a video; "Rock" holds songs 1, 2 and 1 again,
    // its case twin "rock" song 2.
    void SetUp() override
    {
        // The rows are written straight into the media file inside one begin/commit pair, and
        // Command1 runs only after the commit, so every row is already in the file by then.
        test::OtherProgram other(mediaFile());
        other.begin();
        other.addSong(1, "/m/Abba - Waterloo.mp3", "Abba", "Waterloo", 3);
        other.addSong(2, "/m/Queen - Bohemian Rhapsody.mp3", "Queen", "Bohemian Rhapsody", 5);
        other.addSong(3, "/m/Blur - Song 2.avi", "Blur", "Song 2 [Video]");
        // A row with SongID 0 and no artist or title is a playlist's header; the others are its
        // entries. "Rock" holds Waterloo twice (rows 2 and 4), so removing a song can show which
        // of the two entries goes.
        other.addPlayListRow(1, "Rock", 0);
        other.addPlayListRow(2, "Rock", 1, "Abba", "Waterloo");
        other.addPlayListRow(3, "Rock", 2, "Queen", "Bohemian Rhapsody");
        other.addPlayListRow(4, "Rock", 1, "Abba", "Waterloo");
        other.addPlayListRow(5, "rock", 0);
        other.addPlayListRow(6, "rock", 2, "Queen", "Bohemian Rhapsody");
        other.commit();
        library.Command1();
    }

    // The library as SetUp made it.
    void restore()
    {
        // Both tables are emptied before SetUp runs again, and addSong gives explicit SongIDs, so
        // the songs come back under the same keys 1 to 3.
        test::OtherProgram(mediaFile()).exec("DELETE FROM tblSong");
        test::OtherProgram(mediaFile()).exec("DELETE FROM tblPlayList");
        SetUp();
    }

    // Each row comes out as "PlayListID|Name|SongID|artist|title"; a header row looks like
    // "7|Pop|0||".
    QStringList rows() const { return test::playListRows(mediaFile(), {"PlayListID", "Name", "SongID", "artist", "title"}); }
    QStringList songs() const { return test::songRows(mediaFile(), {"SongID", "FilePath", "artist", "title", "PlayCount"}); }
    // One entry per box shown, in the order shown, as "title: prompt".
    QStringList prompts() const
    {
        QStringList texts;
        for (const auto& box : dialogs.shown)
            texts << box.title + ": " + box.prompt;
        return texts;
    }
    // The click handler is called here in the test, after the index is set, as a user's click on
    // that row would call it.
    void selectTrack(int row)
    {
        library::setListIndex(library.lists.lstTracks, row);
        library.lstTracks_Click();
    }
    // A file in a folder of the test's own (its content does not matter).
    QString mediaFileNamed(const QString& name)
    {
        // mkpath does nothing once the folder exists. Calling this twice with the same name
        // rewrites the same one-byte file and returns the same path.
        QDir(folder.path()).mkpath("drop");
        QFile file(folder.file("drop/" + name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return file.fileName();
    }

    // Text answers are queued in inputs (std::nullopt stands for Cancel), answers to message boxes
    // in answers; shown records every box.
    test::FakeDialogs dialogs;
    library::PlayListHandlers& handlers = library.playListing;
};

TEST_F(PlayLists, TheMenuCreatesAnEmptyPlaylistUnderAFreeName)
{
    // The six SetUp rows; every case expects these plus at most one new header.
    const QStringList before = rows();
    struct Case {
        const char* what;
        QList<std::optional<QString>> answers;
        QStringList asked;  // the boxes shown, "title: prompt"
        QString created;    // the new header row's name, or none
    } cases[] = {
        {"a free name, stored as typed", {QString(" Pop ")}, {"New Play List: " + kAskName}, " Pop "},
        {"a name differing only in case", {QString("ROCK")}, {"New Play List: " + kAskName}, "ROCK"},
        {"cancelled", {std::nullopt}, {"New Play List: " + kAskName}, {}},
        {"an empty answer", {QString()}, {"New Play List: " + kAskName}, {}},
        {"blanks only", {QString("   ")}, {"New Play List: " + kAskName}, {}},
        {"taken, then the first question again",
         {QString(" Rock"), QString("Jazz"), QString("Metal")},
         {"New Play List: " + kAskName, "New Playlist: " + kNameTaken, "New Play List: " + kAskName},
         "Metal"},
        {"a fixed view's name", {QString("[Top 20] "), std::nullopt, std::nullopt},
         {"New Play List: " + kAskName, "New Playlist: " + kNameTaken, "New Play List: " + kAskName}, {}},
    };
    // Each case first deletes every row above key 6, so a created header always gets key 7 and the
    // cases stay independent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::OtherProgram(mediaFile()).exec("DELETE FROM tblPlayList WHERE PlayListID > 6");
        dialogs.shown.clear();
        for (const auto& answer : c.answers)
            dialogs.inputs.enqueue(answer);
        // " Rock" is refused as taken while " Pop " is stored with its blanks, so the taken check
        // ignores outer blanks. "ROCK" is accepted, so it is case-sensitive. The answer to the
        // taken box ("Jazz") is dropped and the first question comes back.
        handlers.mnuNewPlayList_Click();
        EXPECT_EQ(prompts(), c.asked);
        // Every case, a cancelled one too, ends with "New_Playlist" as the last entry of
        // dialogs.offered.
        EXPECT_EQ(dialogs.offered.last(), "New_Playlist");
        QStringList expected = before;
        if (!c.created.isEmpty()) {
            // The new header goes at the end of the table, with SongID 0 and no artist or title.
            expected << "7|" + c.created + "|0||";
            EXPECT_TRUE(items(library.lists.lstPlayLists).contains(c.created));
            // The name must appear exactly once in the panel's list, so the list is refilled, not
            // appended to twice.
            EXPECT_TRUE(library.playlists.lstAddToPlaylist->findItems(c.created, Qt::MatchExactly).size() == 1);
        }
        EXPECT_EQ(rows(), expected);
        // Answers a case did not use would otherwise feed the next case's question.
        dialogs.inputs.clear();
    }
}

// The next key is the largest PlayListID in the whole table plus one, whatever the playlist: with
// an empty table that is 1, and after a row with key 40000 it is 40001, above the 32767 that a
// signed 16-bit key could hold.
TEST_F(PlayLists, KeysAreRunningNumbersOverTheWholeTableAndDoNotStopAt16Bits)
{
    test::OtherProgram(mediaFile()).exec("DELETE FROM tblPlayList");
    dialogs.inputs.enqueue(QString("First"));
    handlers.mnuNewPlayList_Click();
    EXPECT_EQ(rows(), QStringList{"1|First|0||"});

    test::OtherProgram(mediaFile()).addPlayListRow(40000, "First", 2, "Queen", "Bohemian Rhapsody");
    dialogs.inputs.enqueue(QString("Second"));
    handlers.mnuNewPlayList_Click();
    EXPECT_EQ(rows().last(), "40001|Second|0||");
}

TEST_F(PlayLists, ThePanelAddsTheSelectedSongToTheChosenPlaylist)
{
    choose(library.lists.lstPlayLists, kAllMedia);
    selectTrack(1); // Queen - Bohemian Rhapsody
    // The panel shows the selected track as "artist - title" in a disabled box, so the song cannot
    // be edited there.
    handlers.imgAddSongOver_Click();
    library::PlaylistPanel& panel = library.playlists;
    EXPECT_FALSE(panel.fraAddToPlaylist->isHidden());
    EXPECT_EQ(panel.txtSongToAdd->text(), "Queen - Bohemian Rhapsody");
    EXPECT_FALSE(panel.txtSongToAdd->isEnabled());
    EXPECT_EQ(panel.ok.over->toolTip(), "confirm add");
    EXPECT_EQ(panel.cancel.over->toolTip(), "cancel add");
    EXPECT_EQ(panel.deletePlayList.over->toolTip(), "delete playlist");

    // No playlist chosen: nothing happens and the panel stays.
    handlers.imgOkOver_Click();
    EXPECT_EQ(rows().size(), 6);
    EXPECT_FALSE(panel.fraAddToPlaylist->isHidden());

    // Enter in the list adds, as the OK button does.
    panel.lstAddToPlaylist->setCurrentItem(panel.lstAddToPlaylist->findItems("rock", Qt::MatchExactly).first());
    // Key code 13 is Enter. The choice is the lower-case "rock", found by exact match, so the
    // entry is stored under "rock" with the next free key, 7.
    handlers.lstAddToPlaylist_KeyDown(13, 0);
    EXPECT_EQ(rows().last(), "7|rock|2|Queen|Bohemian Rhapsody");
    EXPECT_TRUE(panel.fraAddToPlaylist->isHidden());

    // Opened from the menu there is no song: OK does nothing.
    handlers.mnuEditPlaylists_Click();
    EXPECT_FALSE(panel.fraAddToPlaylist->isHidden());
    EXPECT_EQ(panel.txtSongToAdd->text(), "");
    handlers.imgOkOver_Click();
    EXPECT_EQ(rows().size(), 7);
    handlers.imgCancelOver_Click();
    EXPECT_TRUE(panel.fraAddToPlaylist->isHidden());
    // Nothing in this test shows a message box.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(PlayLists, ATrackDroppedFromOutsideCannotBeAdded)
{
    choose(library.lists.lstPlayLists, kAllMedia);
    selectTrack(0);
    // A track reference is a SongID only when it is all digits, whatever its length.
    library.playlists.lblAddPlayListSongID->setText("/a.mp3");
    handlers.imgAddSongOver_Click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Can not add to play list");
    EXPECT_EQ(dialogs.shown[0].prompt, "This track has been dragged from an outside source and so can't be added to "
                                       "a play list. Please use the search to find this track.");
    EXPECT_EQ(dialogs.shown[0].style, platform::Msg::OKOnly | platform::Msg::Information);
    EXPECT_TRUE(library.playlists.fraAddToPlaylist->isHidden());

    // Twelve digits are too many for a 32-bit int, yet still count as a SongID: the panel opens
    // and no second box is shown.
    library.playlists.lblAddPlayListSongID->setText("123456789012");
    handlers.imgAddSongOver_Click();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(library.playlists.fraAddToPlaylist->isHidden());
}

TEST_F(PlayLists, DeletingAPlaylistKeepsItsCaseTwin)
{
    handlers.mnuEditPlaylists_Click();
    QListWidget* list = library.playlists.lstAddToPlaylist;
    list->setCurrentItem(list->findItems("Rock", Qt::MatchExactly).first());
    // The first question is answered No, so all six rows stay.
    dialogs.answers.enqueue(platform::Msg::No);
    handlers.imgDeletePlayListOver_Click();
    EXPECT_EQ(rows().size(), 6);
    list->setCurrentItem(list->findItems("Rock", Qt::MatchExactly).first());
    // The second question gets no queued answer, and the rows still go.
    handlers.imgDeletePlayListOver_Click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].title, "Delete Playlist");
    EXPECT_EQ(dialogs.shown[1].prompt, "Are you sure you want to delete the playlist Rock?");
    // Only the exact name "Rock" goes, its header and three entries (keys 1 to 4). Its case twin
    // "rock" keeps keys 5 and 6.
    EXPECT_EQ(rows(), (QStringList{"5|rock|0||", "6|rock|2|Queen|Bohemian Rhapsody"}));
    EXPECT_FALSE(items(library.lists.lstPlayLists).contains("Rock"));
    EXPECT_TRUE(items(library.lists.lstPlayLists).contains("rock"));
    EXPECT_FALSE(library.playlists.fraAddToPlaylist->isHidden());
}

TEST_F(PlayLists, TheRemoveButtonActsByTheViewShown)
{
    struct Case {
        const char* what;
        QString view;
        QString artist; // chosen after the view, or none
        int track;
        QString title;  // of the question
        QString prompt;
        QStringList playLists; // the rows' keys after Yes
        QStringList songs;     // "SongID|PlayCount" after Yes
    } cases[] = {
        {"a playlist: its first entry of the song goes", "Rock", {}, 2, "Delete song from Play list",
         "Are you sure you want to delete this song from the play list?", {"1", "3", "4", "5", "6"},
         {"1|3", "2|5", "3|0"}},
        {"the top 20: the play count", kTop20, {}, 0, "Reset Play Count",
         "This is the top 20 playlist, would you like to reset this songs play count?",
         {"1", "2", "3", "4", "5", "6"}, {"1|3", "2|0", "3|0"}},
        {"a playlist with an artist chosen: the library song", "Rock", "Abba", 0, "Delete from Media Library",
         "Are you sure you want to delete this file from the media library?", {"1", "2", "3", "4", "5", "6"},
         {"2|5", "3|0"}},
        {"all media", kAllMedia, {}, 2, "Delete from Media Library",
         "Are you sure you want to delete this file from the media library?", {"1", "2", "3", "4", "5", "6"},
         {"1|3", "2|5"}},
    };
    // Without connecting the menus, triggering mnuRemoveSong would not reach the page's handler.
    library.connectMenus(app::libraryMenus(menus));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A Yes changes the tables, so each case starts from the SetUp library again.
        restore();
        // Each case asks twice: the No must leave everything as it was, and the Yes that follows
        // makes the change, so the tables checked after the loop show the Yes alone.
        for (const int answer : {int(platform::Msg::No), int(platform::Msg::Yes)}) {
            choose(library.lists.lstPlayLists, c.view);
            if (!c.artist.isEmpty())
                choose(library.lists.lstArtists, c.artist);
            selectTrack(c.track);
            dialogs.shown.clear();
            dialogs.answers.enqueue(answer);
            library.menus.mnuRemoveSong->trigger(); // as the remove-song button
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.shown[0].title, c.title);
            EXPECT_EQ(dialogs.shown[0].prompt, c.prompt);
            EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
        }
        // Only the keys are compared: in the "Rock" case key 2, the first Waterloo entry, goes
        // although track 2 was selected.
        QStringList keys;
        for (const QString& row : rows())
            keys << row.section('|', 0, 0);
        EXPECT_EQ(keys, c.playLists);
        // In the Top 20 view track 0 is Queen, the highest play count (5), and Yes sets it to 0.
        // With an artist chosen, or in All Media, the SongID leaves tblSong, while the playlist
        // rows stay.
        EXPECT_EQ(test::songRows(mediaFile(), {"SongID", "PlayCount"}), c.songs);
    }
}

TEST_F(PlayLists, RemovingInTheLast20ViewDeletesTheSongFromTheLibrary)
{
    // The Last 20 view is found by its text, since its position in the chooser depends on the
    // playlists listed.
    library::setListIndex(library.lists.lstPlayLists, static_cast<int>(items(library.lists.lstPlayLists).indexOf(kLast20)));
    library.ShowMusicHistory({"/m/Queen - Bohemian Rhapsody.mp3"});
    ASSERT_EQ(items(library.lists.lstTracks), QStringList{"Queen - Bohemian Rhapsody"});
    selectTrack(0);
    handlers.imgRemoveSongOver_Click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, "Delete from Media Library");
    EXPECT_EQ(test::songRows(mediaFile(), {"SongID"}), (QStringList{"1", "3"}));
    // The song leaves tblSong, and all six playlist rows stay, Rock's entries for song 2 among
    // them.
    EXPECT_EQ(rows().size(), 6); // the playlists keep their entries
}

TEST_F(PlayLists, ADroppedTrackMakesAPlaylistOfItsSong)
{
    struct Case {
        const char* what;
        QString text;
        std::optional<QString> name;
        int boxes;
        QStringList added;
    } cases[] = {
        {"a SongID", "2", QString("Mine"), 1, {"7|Mine|0||", "8|Mine|2|Queen|Bohemian Rhapsody"}},
        {"leading digits only", "2 - Queen", QString("Mine"), 0, {}},
        {"a path", "/m/Abba - Waterloo.mp3", QString("Mine"), 0, {}},
        {"no such song", "99", QString("Mine"), 0, {}},
        {"the prompt cancelled", "1", std::nullopt, 1, {}},
    };
    const QStringList before = rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::OtherProgram(mediaFile()).exec("DELETE FROM tblPlayList WHERE PlayListID > 6");
        dialogs.shown.clear();
        dialogs.inputs.clear();
        dialogs.inputs.enqueue(c.name);
        // The empty first argument means no files were dropped, only the text.
        handlers.lstPlayLists_OLEDragDrop({}, c.text);
        EXPECT_EQ(dialogs.shown.size(), c.boxes);
        // "99" is all digits but names no song, and no box is shown, so the song is looked up
        // before the name is asked. "2 - Queen" and a path fail earlier, also without a box.
        EXPECT_EQ(rows(), before + c.added);
        // A drop of a track never adds or removes a library song.
        EXPECT_EQ(songs().size(), 3);
    }
}

TEST_F(PlayLists, DroppedFilesGoIntoOneNewPlaylistInOneTransaction)
{
    // An artist of 81 characters. The library refuses that song, yet the playlist keeps an entry
    // with SongID 0 and the names from the file name.
    const QString tooLong = QString(81, 'x');
    const QStringList files = {
        mediaFileNamed("abba - waterloo.MP3"),          // in the library by name
        mediaFileNamed("Blur - Song 2.avi"),             // the library's video
        mediaFileNamed("notes.txt"),                     // skipped
        mediaFileNamed("New - Song.wav"),                // added to the library
        mediaFileNamed(tooLong + " - Refused.mp3"),      // refused by the library
        mediaFileNamed("New - Song.wav").replace("drop/", "drop/../drop/"), // the new song again
    };
    // One name for the whole drop: the question is asked once, not once per file.
    dialogs.inputs.enqueue(QString("Dropped"));
    handlers.lstPlayLists_OLEDragDrop(files, {});
    EXPECT_EQ(prompts(), QStringList{"New Play List: " + kAskName});
    // "abba - waterloo.MP3" finds song 1 whatever the case, and the entry keeps the names as
    // written in the file name. The .avi finds the video but is stored as "Song 2". notes.txt gets
    // no row. The second "New - Song.wav" path leads to the same file, so it reuses song 4.
    EXPECT_EQ(rows().mid(6), (QStringList{"7|Dropped|0||", "8|Dropped|1|abba|waterloo", "9|Dropped|3|Blur|Song 2",
                                           "10|Dropped|4|New|Song", "11|Dropped|0|" + tooLong + "|Refused",
                                           "12|Dropped|4|New|Song"}));
    EXPECT_EQ(songs().size(), 4);
    // Only the new .wav became a library song, stored under its dropped path with play count 0.
    EXPECT_EQ(songs().last(), "4|" + files[3] + "|New|Song|0");
    EXPECT_TRUE(items(library.lists.lstPlayLists).contains("Dropped")); // reloaded

    // Cancelled: no rows, no songs, and the reload runs all the same.
    dialogs.shown.clear();
    // This row is written behind the page's back, so finding "Late" in the chooser later shows
    // that the chooser was reloaded even after the cancel.
    test::OtherProgram(mediaFile()).exec("INSERT INTO tblPlayList (PlayListID, Name) VALUES (13, 'Late')");
    handlers.lstPlayLists_OLEDragDrop({mediaFileNamed("Other - One.mp3")}, {});
    EXPECT_EQ(dialogs.shown.size(), 1);
    // The twelve rows from before plus "Late": the cancelled drop wrote nothing.
    EXPECT_EQ(rows().size(), 13);
    EXPECT_EQ(songs().size(), 4);
    EXPECT_TRUE(items(library.lists.lstPlayLists).contains("Late"));
}

TEST_F(PlayLists, ADropOnTheViewChooserReachesItsHandler)
{
    // A drop with URLs goes the files' way and a drop with text goes the track's way; the two
    // names are queued in the order of the drops.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(mediaFileNamed("Abba - Waterloo.mp3"))});
    QMimeData track;
    track.setText("2");
    dialogs.inputs.enqueue(QString("From files"));
    dialogs.inputs.enqueue(QString("From a track"));
    QWidget* viewport = library.lists.lstPlayLists->viewport();
    for (const QMimeData* data : {&files, &track}) {
        // The enter event must be accepted, or the drop event that follows would not count as a
        // drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
    }
    EXPECT_EQ(rows().mid(6), (QStringList{"7|From files|0||", "8|From files|1|Abba|Waterloo", "9|From a track|0||",
                                           "10|From a track|2|Queen|Bohemian Rhapsody"}));
}

TEST_F(PlayLists, APlaylistFileAmongDroppedFilesIsImportedAndTheMediaFilesAskOnce)
{
    const QString mpl = mediaFileNamed("Party.mpl");
    QFile out(mpl);
    out.open(QIODevice::WriteOnly);
    // CRLF lines, one song the library lacks and one empty line. Only the found song becomes an
    // entry, and the empty line gives neither an entry nor a missing name.
    out.write("Queen - Bohemian Rhapsody\r\nNobody - Nothing\r\n\r\n");
    out.close();
    dialogs.inputs.enqueue(QString("Mix"));
    // The .mpl file is imported as playlist "Party", named after its base name. Only the two media
    // files make a new playlist and are asked about.
    handlers.lstPlayLists_OLEDragDrop({mpl, mediaFileNamed("Abba - Waterloo.mp3"), mediaFileNamed("Queen - Bohemian Rhapsody.mp3")}, {});
    // The import's report comes first, with an empty title and the missing song listed, and only
    // then the single name question for the media files.
    EXPECT_EQ(prompts(), (QStringList{": The following songs could not be added to the playlist:\nNobody - Nothing\n",
                                      "New Play List: " + kAskName}));
    EXPECT_EQ(rows().mid(6), (QStringList{"7|Party|0||", "8|Party|2|Queen|Bohemian Rhapsody", "9|Mix|0||",
                                           "10|Mix|1|Abba|Waterloo", "11|Mix|2|Queen|Bohemian Rhapsody"}));
    // The progress frame is hidden again once the import is done.
    EXPECT_TRUE(library.playlists.fraTask->isHidden());
}

TEST_F(PlayLists, TheImportShowsItsCountersInTheProgressFrame)
{
    const QString mpl = mediaFileNamed("Party.mpl");
    QFile out(mpl);
    out.open(QIODevice::WriteOnly);
    out.write("Queen - Bohemian Rhapsody\r\nNobody - Nothing\r\nAbba - Waterloo\r\n");
    out.close();
    library::PlaylistPanel& panel = library.playlists;
    QStringList seen;
    // Any answer left from the fixture could otherwise meet a box of the import.
    dialogs.inputs.clear();
    // What the frame shows when the final message comes.
    struct Watch : test::FakeDialogs {
        library::PlaylistPanel* panel = nullptr;
        QStringList* seen = nullptr;
        // The frame's visibility and six labels are taken at the moment a box appears, joined with
        // "|", and only then is the box recorded as usual.
        int MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override
        {
            *seen << QStringList{panel->fraTask->isHidden() ? "hidden" : "shown", panel->lblTask->text(),
                                 panel->lblStatus->text(), panel->lblFound->text(), panel->lblFoundNo->text(),
                                 panel->lblDuplicatesRemoved->text(), panel->lblDuplicatesNoRemoved->text()}
                          .join('|');
            return FakeDialogs::MsgBox(prompt, style, title, parent);
        }
    } watch;
    watch.panel = &panel;
    watch.seen = &seen;
    library.AddPlayList(mpl);
    // One box in the whole import, and at that moment the frame is still shown: 2 songs found and
    // 1 missing, with the playlist's name in the status label.
    EXPECT_EQ(seen, QStringList{"shown|Adding play list in progress, please wait...|Party|Tracks found:|2|Tracks "
                                "missing:|1"});
    // The frame is hidden after that final message.
    EXPECT_TRUE(panel.fraTask->isHidden());
    // The entries follow the file's order, and the missing song is left out.
    EXPECT_EQ(rows().mid(6), (QStringList{"7|Party|0||", "8|Party|2|Queen|Bohemian Rhapsody", "9|Party|1|Abba|Waterloo"}));
}

} // namespace
