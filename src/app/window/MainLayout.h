#pragma once

#include "skin/Twips.h"

#include <QString>
#include <map>
#include <optional>

namespace corvane::app {

// The main window's layout, worked out in twips from the window's size and
// what it shows. Rectangles are keyed by control name and relative to each
// control's container; "Browser" stands for every web browser.
using Rects = std::map<QString, skin::TwipRect>;

// The window's frame as the layout counts it: a 2 pixel border on each side
// and 52 pixels above the client area (border, caption and menu bar), so the
// outer size is the client area plus 60 x 810 twips.
constexpr int kFrameWidthTwips = 4 * skin::kTwipsPerPixel;
constexpr int kFrameHeightTwips = 54 * skin::kTwipsPerPixel;
// The smallest outer size of the window.
constexpr int kMinimumWidthTwips = 9225;
constexpr int kMinimumHeightTwips = 7590;

struct LayoutState {
    int Width = kMinimumWidthTwips; // the window's outer size
    int Height = kMinimumHeightTwips;
    bool minimised = false;
    bool sidePanelOpen = true;         // cmdFavs reads "<"
    bool musicTabVisible = true;       // fraMusicTab shown
    bool videoDocked = false;          // picVideo shown for a video or a visualisation
    bool playListsHidden = false;      // "Just Show Tracks"
    std::optional<double> songSeconds; // the song's length, when it has one
    double progressScale = 1;          // picSongProgress's scale as it stands
    double markerFromEnd = 5;          // the cross-fade marker's distance from the end
    int SpeedPosition = 100;
};

struct Layout {
    Rects rects;
    bool laidOut = true;   // false while minimised: only the background was sized
    bool musicPage = true; // the music page was laid out (it is shown)
    bool speedLabelsShown = true;
    int linRightX2 = 0;
    int linCenterX = 0; // within fraControls
    double progressScale = 1;
    double startFadeLeft = 0;
    double speedScale = 200;
    int speedThumbLeft = 100;
};

// Every control's design rectangle.
const Rects& designRects();

// Lays the window out from `current` (each control's rectangle as it stands:
// what the layout does not set keeps its place).
Layout computeLayout(const LayoutState& state, Rects current);

} // namespace corvane::app
