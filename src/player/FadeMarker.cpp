#include "player/FadeMarker.h"

#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/SongTitle.h"
#include "player/ThumbMouse.h"

#include <QCursor>
#include <QMenu>
#include <cmath>

namespace corvane::player {

FadeMarker::FadeMarker(PlayerState& state, PlayerControls& controls, PlayerMenus& menus,
                       const PlayerWindow& window)
    : s_(state), c_(controls), menus_(menus), window_(window)
{
    new ThumbMouse(c_.lblStartFade, c_.picSongProgress,
                   {[this](int b, double x) { lblStartFade_MouseDown(b, x); },
                    [this](int b, double x) { lblStartFade_MouseMove(b, x); },
                    [this](int b, double x) { lblStartFade_MouseUp(b, x); }});
}

double FadeMarker::markerFromEnd() const
{
    // A song no longer than the cross-fade plays to its end, as with "Off":
    // a marker before the bar's start would end it at once.
    if (s_.MarkerAtEnd || s_.CrossfadeSeconds >= c_.picSongProgress->ScaleWidth())
        return unitsWide(*c_.picSongProgress, *c_.lblStartFade);
    return s_.CrossfadeSeconds;
}

void FadeMarker::place()
{
    c_.picSongProgress->setScaleLeft(c_.lblStartFade, c_.picSongProgress->ScaleWidth() - markerFromEnd());
}

double FadeMarker::left() const
{
    return c_.picSongProgress->scaleLeft(c_.lblStartFade);
}

void FadeMarker::lblStartFade_MouseDown(int, double X)
{
    s_.FadeMarkerDragging = true;
    FadeMarkerDragStartX = static_cast<int>(std::nearbyint(X));
}

void FadeMarker::lblStartFade_MouseMove(int, double X)
{
    if (!s_.FadeMarkerDragging) {
        c_.lblStartFade->setToolTip(QStringLiteral("Cross fade at: ") + minutesSeconds(left()));
        return;
    }
    c_.picSongProgress->setScaleLeft(
        c_.lblStartFade, draggedLeft(left(), X, FadeMarkerDragStartX, unitsWide(*c_.picSongProgress, *c_.lblStartFade),
                                     c_.picSongProgress->ScaleWidth()));
}

void FadeMarker::lblStartFade_MouseUp(int Button, double)
{
    s_.FadeMarkerDragging = false;
    if (Button == 2)
        menus_.mnuCrossfade->popup(QCursor::pos());
    s_.CrossfadeSeconds = static_cast<int>(std::nearbyint(c_.picSongProgress->ScaleWidth() - left()));
    s_.MarkerAtEnd = false;
    core::call(window_.focusAddress);
}

} // namespace corvane::player
