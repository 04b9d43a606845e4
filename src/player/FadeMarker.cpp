#include "player/FadeMarker.h"

#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/SongTitle.h"
#include "player/ThumbMouse.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>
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

namespace {
// A fade moves the volumes by 2 of 100 a tick: 50 ticks from silence to full.
constexpr int kFadeTicks = 50;
constexpr int kSpeedOffset = 3; // the speed thumb's place plus 3 is the speed in percent
} // namespace

double FadeMarker::markerFromEnd() const
{
    const double atEnd = unitsWide(*c_.picSongProgress, *c_.lblStartFade);
    if (s_.MarkerAtEnd)
        return atEnd;
    // The next song starts only once this one has faded in and the one
    // before it has gone, or the fades would overlap and cut a song off: a
    // song too short for the whole cross-fade has it shortened to what is
    // left after its own fade-in, and one no longer than that plays to its
    // end, as with "Off".
    const double length = c_.picSongProgress->ScaleWidth();
    const double fromEnd = std::min<double>(s_.CrossfadeSeconds, length - fadeInSeconds());
    return std::max(fromEnd, atEnd);
}

// How long a song takes to fade in, in seconds of the song (the fade's
// ticks at the preset's pace, the song at its speed), and at most the
// cross-fade: the song before has ended by then.
double FadeMarker::fadeInSeconds() const
{
    const double seconds = kFadeTicks * s_.tmrFade.interval() / 1000.0 * (s_.SpeedPosition + kSpeedOffset) / 100.0;
    return std::min<double>(seconds, s_.CrossfadeSeconds);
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
