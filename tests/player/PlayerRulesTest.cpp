// The player's rules that need no device: titles from file names, times as
// m:ss, the choice of the alias a new song opens on, a dragged thumb.
#include "player/CrossFade.h"
#include "player/SongTitle.h"
#include "player/ThumbMouse.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

TEST(SongTitle, FromTheFileName)
{
    const struct Case {
        const char* path;
        bool video;
        const char* artist;
        const char* title;
        const char* caption;
    } cases[] = {
        {"/music/Song.mp3", false, "Unknown", "Song", "Unknown - Song"},
        {"/music/Abba - Waterloo.mp3", false, "Abba ", "Waterloo", "Abba - Waterloo"},
        {"/films/Clip - Live.avi", true, "Clip ", "Live [Video]", "Clip - Live [Video]"},
        {"/a - b/c - d - e.wma", false, "c ", "d - e", "c - d - e"},
        {"/music/mp3", false, "Unknown", "mp3", "Unknown - mp3"}, // too short to lose an extension
        {"/music/x - .mp3", false, "x ", "", "x - "},
        {"Plain.wav", false, "Unknown", "Plain", "Unknown - Plain"},
    };
    for (const Case& c : cases) {
        const player::SongTitle song = player::songTitleOf(c.path, c.video);
        EXPECT_EQ(song.artist, c.artist) << c.path;
        EXPECT_EQ(song.title, c.title) << c.path;
        EXPECT_EQ(song.caption(), c.caption) << c.path;
    }
}

TEST(SongTitle, MinutesAndSeconds)
{
    const struct Case {
        double seconds;
        const char* text;
    } cases[] = {{185, "3:05"}, {59.6, "1:00"}, {59.4, "0:59"}, {0, "0:00"},
                 {0.5, "0:00"}, {1.5, "0:02"}, {3600, "60:00"}, {61, "1:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(player::minutesSeconds(c.seconds), c.text) << c.seconds;
}

// The table of the two aliases: the new song takes the free one and fades
// in; with both playing it replaces the one fading out; with neither it
// opens on "a" and no fade runs.
TEST(AliasChoice, FromWhatPlays)
{
    const struct Case {
        bool a, b;
        const char* current;
        const char* alias;
        bool silent, fadeInIsB, fadeRuns;
    } cases[] = {
        {true, true, "b", "a", false, false, true},  {true, true, "a", "b", false, true, true},
        {true, true, "", "a", false, false, true},   {true, false, "a", "b", true, true, true},
        {false, true, "b", "a", true, false, true},  {false, false, "b", "a", false, false, false},
        {false, false, "", "a", false, false, false},
    };
    for (const Case& c : cases) {
        const player::AliasChoice choice = player::chooseAlias(c.a, c.b, c.current);
        SCOPED_TRACE(testing::Message() << "a " << c.a << ", b " << c.b << ", current " << c.current);
        EXPECT_EQ(choice.alias, c.alias);
        EXPECT_EQ(choice.silent, c.silent);
        EXPECT_EQ(choice.fadeRuns, c.fadeRuns);
        if (c.fadeRuns) {
            EXPECT_EQ(choice.fadeInIsB, c.fadeInIsB);
        }
    }
}

TEST(ThumbDrag, FollowsThePointerAndStaysOnTheBar)
{
    // Bar of 200 units, thumb 8 wide at 100, pressed 3 units into it.
    EXPECT_EQ(player::draggedLeft(100, 13, 3, 8, 200), 110);
    EXPECT_EQ(player::draggedLeft(100, -7, 3, 8, 200), 90);
    EXPECT_EQ(player::draggedLeft(100, -200, 3, 8, 200), 0);
    EXPECT_EQ(player::draggedLeft(100, 95, 3, 8, 200), 192);
    EXPECT_EQ(player::draggedLeft(0, 3, 3, 8, 200), 0);
}

} // namespace
