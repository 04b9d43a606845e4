// The splitter between the upper lists and the track list, and "Just Show
// Tracks". Rectangles in twips.
#include "library/MusicPageFixture.h"

#include "skin/Twips.h"

#include <QAction>
#include <QTest>

using namespace corvane;
using skin::TwipRect;

namespace {

class Splitter : public test::MusicPage {
protected:
    Splitter()
    {
        // The 600 by 400 pixel tab is 9000 by 6000 twips at 15 twips per pixel. The controls start
        // at twip 3360.
        surface.resize(800, 600);
        fraMusicTab->setGeometry(0, 0, 600, 400);
        skin::setTwipRect(fraControls, {120, 3360, 5775, 1695});
        place(1500);
    }

    // The lists as the layout leaves them around a splitter at `top`.
    void place(int top)
    {
        // For top 1500 the upper lists are 1380 tall, and the track list runs from 1635 with a
        // height of 3120 − 1500 = 1620. Its foot is therefore always 3255, whatever `top` is.
        skin::setTwipRect(lists().lstPlayLists, {120, 120, 1695, top - 120});
        skin::setTwipRect(lists().lstArtists, {1920, 120, 1695, top - 120});
        skin::setTwipRect(lists().lblSlider, {120, top, 3495, 135});
        skin::setTwipRect(lists().lstTracks, {120, top + 135, 3495, 3360 - (top - 120 + 360)});
    }

    library::MusicLists& lists() { return library.lists; }
    TwipRect rect(QWidget* w) const { return skin::twipRect(w); }
};

TEST_F(Splitter, TheListsFollowTheSplitterAndTheTrackListKeepsItsFoot)
{
    struct Case {
        const char* what;
        int top;             // where the splitter is put
        int expectedTop;     // where MoveSlider leaves it
    } cases[] = {
        {"in the middle", 1500, 1500},
        {"up to the top", 300, 400},
        {"just below the top", 401, 401},
        {"down to the controls", 3000, 3360 - 635},
    };
    // The foot is taken once: MoveSlider may move the track list's top, never its foot.
    const int foot = rect(lists().lstTracks).bottom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(1500);
        TwipRect slider = rect(lists().lblSlider);
        // Only the splitter's top is moved, as a drag would leave it, and MoveSlider then places
        // the three lists.
        slider.top = c.top;
        skin::setTwipRect(lists().lblSlider, slider);
        // The top is clamped between 400 and 2725 (3360 − 635). 300 becomes 400, 401 stays, and
        // 3000 becomes 2725, leaving the track list 3255 − 2860 = 395 tall.
        library.MoveSlider();
        EXPECT_EQ(rect(lists().lblSlider).top, c.expectedTop);
        EXPECT_EQ(rect(lists().lstArtists).height, c.expectedTop - 120);
        EXPECT_EQ(rect(lists().lstPlayLists).height, c.expectedTop - 120);
        EXPECT_EQ(rect(lists().lstTracks).top, c.expectedTop + 135);
        EXPECT_EQ(rect(lists().lstTracks).bottom(), foot);
    }
}

TEST_F(Splitter, AListGrownTooSmallOnlyGetsItsHeightBack)
{
    TwipRect tracks = rect(lists().lstTracks);
    // A track list of 500 twips is raised to 540 by changing its height alone, with the top kept,
    // and the artists list is not touched.
    tracks.height = 500;
    skin::setTwipRect(lists().lstTracks, tracks);
    const TwipRect artists = rect(lists().lstArtists);
    library.MoveSlider();
    EXPECT_EQ(rect(lists().lstTracks).height, 540);
    EXPECT_EQ(rect(lists().lstTracks).top, tracks.top);
    EXPECT_EQ(rect(lists().lstArtists), artists);

    TwipRect small = artists;
    // An artists list of 299 is raised to the minimum of 300, and the track list is left as the
    // first call made it.
    small.height = 299;
    skin::setTwipRect(lists().lstArtists, small);
    library.MoveSlider();
    EXPECT_EQ(rect(lists().lstArtists).height, 300);
    EXPECT_EQ(rect(lists().lstTracks).height, 540) << "nothing else moves";
}

TEST_F(Splitter, DraggingFollowsAThirdOfThePointer)
{
    surface.show();
    skin::SkinImage* slider = lists().lblSlider;
    QTest::mouseMove(slider, QPoint(10, 2));
    // Without a press the move handler leaves the splitter where it is.
    library.lblSlider_MouseMove(900);
    EXPECT_EQ(rect(slider).top, 1500) << "no drag without a press";

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_TRUE(library.SplitterDragging);
    QTest::mouseMove(slider, QPoint(10, 32)); // 30 pixels, 450 twips below its top
    // The splitter moves by a third of the pointer's offset from its top in twips. The press was 2
    // pixels down and the move 30 more, so 32 × 15 / 3 = 160 and the top becomes 1660.
    EXPECT_EQ(rect(slider).top, 1500 + 30 * 15 / 3 + 2 * 15 / 3);
    EXPECT_EQ(rect(lists().lstTracks).top, rect(slider).bottom());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(10, 32));
    EXPECT_FALSE(library.SplitterDragging);
}

TEST_F(Splitter, JustShowTracksHidesTheUpperListsAndLaysOutAgain)
{
    // The test makes the action itself and checks it, so its checked state can be read after each
    // click.
    QAction mnuMusicJustTracks;
    mnuMusicJustTracks.setCheckable(true);
    library.menus.mnuMusicJustTracks = &mnuMusicJustTracks;
    int layouts = 0;
    // Each layout pass is counted, to check that each click lays out exactly once.
    library.window.Form_Resize = [&] { ++layouts; };
    surface.show();
    const TwipRect playLists = rect(lists().lstPlayLists);

    library.mnuMusicJustTracks_Click();
    EXPECT_TRUE(mnuMusicJustTracks.isChecked());
    EXPECT_TRUE(lists().lstPlayLists->isHidden());
    EXPECT_TRUE(lists().lstArtists->isHidden());
    EXPECT_EQ(rect(lists().lstTracks).top, playLists.top);
    // The track list takes the space of the hidden lists: its top becomes theirs, and its height
    // twice their height.
    EXPECT_EQ(rect(lists().lstTracks).height, 2 * playLists.height);
    EXPECT_EQ(layouts, 1);

    library.mnuMusicJustTracks_Click();
    EXPECT_FALSE(mnuMusicJustTracks.isChecked());
    EXPECT_FALSE(lists().lstPlayLists->isHidden());
    EXPECT_FALSE(lists().lstArtists->isHidden());
    // After the second click the track list is as tall as the upper list was before the first.
    EXPECT_EQ(rect(lists().lstTracks).height, playLists.height);
    EXPECT_EQ(layouts, 2);
}

} // namespace
