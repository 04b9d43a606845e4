// The library search on a real media file: what each mode finds, the delay
// after typing, the mode menu, and the lists a search leaves.
#include "library/MusicPageFixture.h"

#include "library/store/LibraryStore.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using namespace corvane;
using library::listItems;

namespace {

// Every artist list the cases expect begins with this entry, even when a search finds no song.
const QString kAllArtists = "  [All Artists]";

// SetUp has another program write nine songs into the media file and commit them. It then connects
// the menus and calls Command1, so the page reads those songs before any test runs.
class Search : public test::MusicPage {
protected:
    void SetUp() override
    {
        test::OtherProgram other(mediaFile());
        other.begin();
        // The songs pair near-duplicates on purpose: ABBA and abba, Björk and Bjork, padded "
        // ABBA" and "Mamma Mia ", and punctuated names such as Guns N' Roses, Jay-Z and Fields &
        // Gold.
        other.addSong(1, "/m/ABBA/ABBA - Waterloo.mp3", "ABBA", "Waterloo");
        other.addSong(2, "/m/Guns N' Roses/Guns N' Roses - Paradise City.mp3", "Guns N' Roses", "Paradise City");
        other.addSong(3, "/m/Jay-Z/Jay-Z - Empire State.mp3", "Jay-Z", "Empire State");
        other.addSong(4, "/m/abba/abba - Waterloo (Live).mp3", "abba", "Waterloo (Live)");
        other.addSong(5, "/m/Björk/Björk - Jóga.mp3", "Björk", "Jóga");
        other.addSong(6, "/m/Bjork/Bjork - Army of Me.mp3", "Bjork", "Army of Me");
        // This is the only song outside the /m folder, so a filename search for "other" can find
        // it and nothing else.
        other.addSong(7, "/other/Sting - Fields & Gold.mp3", "Sting", "Fields & Gold");
        other.addSong(8, "/m/ABBA/ABBA - Mamma Mia.mp3", " ABBA", "Mamma Mia ");
        other.addSong(9, "/m/Dont Stop.mp3", "Unknown", "Dont Stop");
        other.commit();
        // The mode entries that entry() looks up are the actions of the menus connected here.
        library.connectMenus(app::libraryMenus(menus));
        library.Command1();
    }

    library::LibrarySearch& search() { return library.search; }
    QLineEdit* box() { return library.lists.txtSearch; }
    // This looks up a menu action by its object name, such as "mnuSearchTitle".
    QAction* entry(const char* name) { return menus.action(QLatin1String(name)); }

    // This returns the names of the checked mode entries, always in this fixed order. It is empty
    // when no mode is ticked.
    QStringList ticked()
    {
        QStringList names;
        for (const char* name : {"mnuSearchArtist", "mnuSearchTitle", "mnuSearchFilename", "mnuSearchBroad"})
            if (entry(name)->isChecked())
                names << name;
        return names;
    }

    // Ticks the timer until its 20th tick after the last change.
    void waitOutTheDelay()
    {
        // The loop starts from the search's own tick count, so it only makes up the ticks still
        // missing. Right after a change SearchTicks is 0, so this makes 20 calls; at 20 or more it
        // makes none.
        for (int tick = search().SearchTicks; tick < 20; ++tick)
            search().tmrSearch_Timer();
    }

    QStringList tracks() { return items(library.lists.lstTracks); }
    QStringList artists() { return items(library.lists.lstArtists); }
};

// The cases call SearchSongs directly, bypassing the typing delay, so each search runs at once.
TEST_F(Search, EachModeFindsItsSongs)
{
    const QStringList everyTrack = {"ABBA - Waterloo", "Guns N' Roses - Paradise City", "Jay-Z - Empire State",
                                    "abba - Waterloo (Live)", "Björk - Jóga", "Bjork - Army of Me",
                                    "Sting - Fields & Gold", " ABBA - Mamma Mia ", "Unknown - Dont Stop"};
    // The artist list is sorted as the expectations show: " ABBA" before "ABBA" before "abba", and
    // "Bjork" before "Björk".
    const QStringList everyArtist = {kAllArtists, " ABBA",  "ABBA",  "abba",   "Bjork",
                                     "Björk",     "Guns N' Roses", "Jay-Z", "Sting", "Unknown"};
    // The cases show the matching rules. Artist mode ignores case, spaces and hyphens ("A-BBA",
    // "jayz"). Broad mode matches across artist and title ("baWater"). Case is ignored but accents
    // are not ("bj" finds both Björks, "BJÖRK" finds one). Filename mode drops apostrophes and
    // punctuation ("don't" finds "Dont"). An unknown mode ("Everything") finds nothing.
    struct Case {
        const char* mode;
        QString text;
        QStringList refs; // the songs found, in table order
        QStringList artists;
    } cases[] = {
        {"Artist", "aBbA", {"1", "4", "8"}, {kAllArtists, " ABBA", "ABBA", "abba"}},
        {"Artist", "ab ba", {"1", "4", "8"}, {kAllArtists, " ABBA", "ABBA", "abba"}},
        {"Artist", "A-BBA", {"1", "4", "8"}, {kAllArtists, " ABBA", "ABBA", "abba"}},
        {"Artist", "jayz", {"3"}, {kAllArtists, "Jay-Z"}},
        {"Artist", "waterloo", {}, {kAllArtists}},
        // The end of an artist and the start of one of its titles.
        {"Broad", "baWater", {"1", "4"}, {kAllArtists, "ABBA", "abba"}},
        {"Broad", "bj", {"5", "6"}, {kAllArtists, "Bjork", "Björk"}},
        {"Broad", "BJÖRK", {"5"}, {kAllArtists, "Björk"}},
        {"Broad", "", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, everyArtist},
        {"Broad", "  - ", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, everyArtist},
        {"Title", "waterloo", {"1", "4"}, {kAllArtists, "ABBA", "abba"}},
        {"Title", "(live)", {"4"}, {kAllArtists, "abba"}},
        {"Title", "abba", {}, {kAllArtists}},
        // A folder's name finds every song stored under it, in any case.
        {"Filename", "/M/Abba/", {"1", "4", "8"}, {kAllArtists, " ABBA", "ABBA", "abba"}},
        {"Filename", "guns n roses", {"2"}, {kAllArtists, "Guns N' Roses"}},
        {"Filename", "Guns N' Roses", {"2"}, {kAllArtists, "Guns N' Roses"}},
        {"Filename", "don't", {"9"}, {kAllArtists, "Unknown"}},
        {"Filename", "(fields & gold!)", {"7"}, {kAllArtists, "Sting"}},
        {"Filename", "other", {"7"}, {kAllArtists, "Sting"}},
        {"Title", "fields & gold", {"7"}, {kAllArtists, "Sting"}},
        {"Title", "fields gold", {}, {kAllArtists}},
        {"Broad", "zzz", {}, {kAllArtists}},
        {"Everything", "abba", {}, {kAllArtists}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " \"" + c.text.toStdString() + "\"");
        ListMaybeChanged = false;
        search().SearchSongs(c.mode, c.text);
        QStringList texts;
        for (const QString& ref : c.refs)
            texts << everyTrack.at(ref.toInt() - 1);
        EXPECT_EQ(tracks(), texts) << "artist, \" - \" and title as stored";
        EXPECT_EQ(library.lstMaybe.items, c.refs);
        EXPECT_EQ(artists(), c.artists);
        EXPECT_TRUE(ListMaybeChanged);
    }
}

// Typing restarts the delay: one search, 20 ticks after the last change,
// in the ticked mode; each list is set once.
TEST_F(Search, FourQuickKeystrokesRunOneSearch)
{
    entry("mnuSearchTitle")->trigger();
    // The spies count model resets, so they show each list is filled exactly once rather than once
    // per keystroke.
    QSignalSpy trackResets(library.lists.lstTracks->model(), &QAbstractItemModel::modelReset);
    QSignalSpy artistResets(library.lists.lstArtists->model(), &QAbstractItemModel::modelReset);
    // Each setText restarts the timer and resets SearchTicks to 0. Five ticks between keys never
    // reach the 20 a search needs.
    for (const char* text : {"w", "wa", "wat", "wate"}) {
        box()->setText(text);
        EXPECT_TRUE(search().tmrSearch.isActive());
        EXPECT_EQ(search().SearchTicks, 0);
        for (int tick = 0; tick < 5; ++tick)
            search().tmrSearch_Timer();
    }
    // The search view is shown as soon as the text changes, before any search has run.
    EXPECT_TRUE(library.SearchShown);
    for (int tick = 5; tick < 19; ++tick)
        search().tmrSearch_Timer();
    EXPECT_EQ(trackResets.size(), 0) << "nothing before the 20th tick";
    search().tmrSearch_Timer();
    EXPECT_EQ(trackResets.size(), 1);
    EXPECT_EQ(artistResets.size(), 1);
    EXPECT_EQ(tracks(), QStringList({"ABBA - Waterloo", "abba - Waterloo (Live)"}));
    // After the search, the timer stops and the tick count is back at 0.
    EXPECT_FALSE(search().tmrSearch.isActive());
    EXPECT_EQ(search().SearchTicks, 0);

    // Clearing the box lists the whole library in table order, and its artists.
    box()->clear();
    waitOutTheDelay();
    EXPECT_EQ(library.lstMaybe.items, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Ten entries are the nine distinct artists plus kAllArtists.
    EXPECT_EQ(artists().size(), 10);
}

TEST_F(Search, AnotherModeSearchesAgainOnlyWithAText)
{
    entry("mnuSearchArtist")->trigger();
    box()->setText("abba");
    waitOutTheDelay();
    EXPECT_EQ(library.lstMaybe.items, QStringList({"1", "4", "8"}));

    // With text: the search runs again in the new mode, after the delay.
    entry("mnuSearchTitle")->trigger();
    // Choosing another mode unticks the one before it.
    EXPECT_EQ(ticked(), QStringList({"mnuSearchTitle"}));
    EXPECT_TRUE(search().tmrSearch.isActive());
    waitOutTheDelay();
    // Title mode finds no "abba", so the search that ran again left the track list empty.
    EXPECT_TRUE(tracks().isEmpty());

    // Without text: only the tick moves.
    box()->clear();
    waitOutTheDelay();
    library.lstMaybe.items.clear();
    entry("mnuSearchBroad")->trigger();
    EXPECT_EQ(ticked(), QStringList({"mnuSearchBroad"}));
    EXPECT_FALSE(search().tmrSearch.isActive());
    EXPECT_TRUE(library.lstMaybe.items.isEmpty());

    // The ticked entry stays ticked when chosen again.
    entry("mnuSearchBroad")->trigger();
    // Triggering the checked entry of the group again does not uncheck it.
    EXPECT_EQ(ticked(), QStringList({"mnuSearchBroad"}));
}

TEST_F(Search, AtMostOneModeIsTicked)
{
    // As a settings load or anything else ticks them: the group keeps one.
    entry("mnuSearchArtist")->setChecked(true);
    // Ticking a second entry unticks the first, whatever does the ticking.
    entry("mnuSearchFilename")->setChecked(true);
    EXPECT_EQ(ticked(), QStringList({"mnuSearchFilename"}));
    // UnCheckSongSearch leaves the group with no entry ticked at all.
    search().UnCheckSongSearch();
    EXPECT_TRUE(ticked().isEmpty());

    // No mode ticked: the delay runs out and nothing is searched.
    box()->setText("abba");
    // The search view shows on typing even with no mode ticked.
    EXPECT_TRUE(library.SearchShown);
    waitOutTheDelay();
    EXPECT_FALSE(search().tmrSearch.isActive());
    // These are the nine tracks from SetUp's reload, untouched by the delay running out.
    EXPECT_EQ(tracks().size(), 9) << "the lists are as they were";
}

TEST_F(Search, AllArtistsSearchesAgainAndTheViewChooserEndsTheSearch)
{
    entry("mnuSearchBroad")->trigger();
    box()->setText("water");
    waitOutTheDelay();
    // Choosing one artist shows its tracks from the whole library, not from the search result, so
    // only the live Waterloo remains.
    choose(library.lists.lstArtists, "abba");
    EXPECT_EQ(tracks(), QStringList({"abba - Waterloo (Live)"})) << "an artist of the whole library";
    // Choosing kAllArtists while the search view shows restarts the delay rather than listing
    // everything.
    choose(library.lists.lstArtists, kAllArtists);
    EXPECT_TRUE(search().tmrSearch.isActive()) << "the search runs again";
    waitOutTheDelay();
    EXPECT_EQ(tracks(), QStringList({"ABBA - Waterloo", "abba - Waterloo (Live)"}));

    // Choosing a playlist entry ends the search view. After that, kAllArtists just shows the view
    // again without starting the timer.
    choose(library.lists.lstPlayLists, "  [Top 20]");
    EXPECT_FALSE(library.SearchShown);
    choose(library.lists.lstArtists, kAllArtists);
    EXPECT_FALSE(search().tmrSearch.isActive()) << "the view is shown again, no search";
}

// Songs added to the library are found at once; a longer text looks only
// at what the shorter one found, unless the songs changed in between.
TEST_F(Search, TheKeysFollowTheLibrary)
{
    entry("mnuSearchTitle")->trigger();
    search().SearchSongs("Title", "wat");
    EXPECT_EQ(library.lstMaybe.items, QStringList({"1", "4"}));
    library::LibraryStore& store = library.store();
    // AddSong returns the new SongID, which the next search must already list.
    const qint64 added = store.AddSong("/n/Waterfall.mp3", "TLC", "Waterfall");
    search().SearchSongs("Title", "water");
    EXPECT_EQ(library.lstMaybe.items, QStringList({"1", "4", QString::number(added)}));
    // The longer text "waterl" no longer matches "Waterfall", so that song drops out.
    search().SearchSongs("Title", "waterl");
    EXPECT_EQ(library.lstMaybe.items, QStringList({"1", "4"}));
    // The deleted song must not appear in the next search, even though the text only grew.
    store.DeleteSong(1);
    search().SearchSongs("Title", "waterlo");
    EXPECT_EQ(library.lstMaybe.items, QStringList({"4"}));
    EXPECT_EQ(tracks(), QStringList({"abba - Waterloo (Live)"}));
    // Another program's change is read at the next reload.
    test::OtherProgram(mediaFile()).addSong(50, "/n/Waterloo Sunset.mp3", "Kinks", "Waterloo Sunset");
    // The row written by the other program is only seen after this reload.
    library.Command1();
    search().SearchSongs("Title", "waterloo");
    EXPECT_EQ(library.lstMaybe.items, QStringList({"4", "50"}));
}

// An empty library gives empty results, and the delay does not run on.
TEST_F(Search, AnEmptyLibraryGivesAnEmptyResult)
{
    // Every song row is removed through the other program, and the reload on the next line makes
    // the page see an empty library.
    test::OtherProgram(mediaFile()).exec("DELETE FROM tblSong");
    library.Command1();
    entry("mnuSearchBroad")->trigger();
    for (const char* text : {"abba", ""}) {
        SCOPED_TRACE(text);
        // Setting "x" first makes the following setText a real change even for "", since the box
        // may already be empty and an unchanged text starts nothing.
        box()->setText("x");
        box()->setText(text);
        waitOutTheDelay();
        EXPECT_FALSE(search().tmrSearch.isActive());
        EXPECT_TRUE(tracks().isEmpty());
        EXPECT_TRUE(library.lstMaybe.items.isEmpty());
        // With no songs, the artist list still holds its leading entry.
        EXPECT_EQ(artists(), QStringList({kAllArtists}));
    }
}

TEST_F(Search, TheOptionsButtonShowsTheModeMenu)
{
    QPushButton* button = library.lists.cmdSearchOptions;
    EXPECT_EQ(button->text(), "V");
    EXPECT_EQ(button->toolTip(), "search options");
    QMenu* menu = menus.menu("mnuSongSearch");
    QStringList captions;
    // Separators are recorded as "-" so the expected list shows where they sit.
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(captions, QStringList({"Artist", "Title", "-", "Filename", "-", "Broad Search"}));
    button->click();
    EXPECT_TRUE(menu->isVisible());
    // Hiding the menu keeps it from staying open after the test.
    menu->hide();
}

} // namespace
