// The rectangle a docked picture takes of the main window, worked out
// without cutting anything out of the window.
#include "player/WindowShape.h"

#include <gtest/gtest.h>

using namespace corvane::player;

TEST(WindowShape, TheHoleOverTheVideoAreaAndNoHole)
{
    EXPECT_EQ(MakeHole(QRect(10, 20, 300, 200)), (Hole{12, 72, 312, 270}));
    EXPECT_EQ(MakeHole(QRect(8, 400, 169, 129)), (Hole{10, 452, 179, 579}));
    EXPECT_EQ(CloseHole(), Hole{});
    EXPECT_TRUE(CloseHole().isEmpty()) << "the whole window shows";
    EXPECT_EQ(SetWindowShape("RectAngle", {1, 2, 3, 4, 50, 50}), (Hole{1, 2, 3, 4}));
    EXPECT_EQ(SetWindowShape("Ellipse", {1, 2, 3, 4, 50, 50}), std::nullopt) << "only a rectangle is known";
}
