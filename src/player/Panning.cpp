/*
 * Runs the balance sweep. Each tick of tmrPanning adds one to PanCounter and sets the left and
 * right channel volumes of the current alias, either jumping between the speakers or sliding one
 * step at a time. A menu click ticks one pan item, starts the timer and sets its interval. Off
 * stops the timer and hands the volume back to SoundControls.
 */
#include "player/Panning.h"

#include "player/Media.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/SoundControls.h"

#include <QAction>

namespace corvane::player {

namespace {
// In instant mode, counts 1 to 9 put the sound fully left and counts 10 to 18 fully right. At 19
// the count drops to 0 with no change, so one swing of 50 ms ticks takes about 0.95 s.
constexpr int kInstantLeftTicks = 10;  // ticks 1 to 9: left
constexpr int kInstantRightTicks = 19; // ticks 10 to 18: right; 19 starts again
constexpr int kSweepTicks = 99;
} // namespace

Panning::Panning(PlayerState& state, PlayerMenus& menus, SoundControls& sound)
    : s_(state), menus_(menus), sound_(sound)
{
    QObject::connect(&s_.tmrPanning, &QTimer::timeout, &s_.tmrPanning, [this] { tmrPanning_Timer(); });
}

void Panning::setBalance(int left, int right)
{
    Media::MciSetVolume(s_.CurrentAlias, QStringLiteral("left"), left);
    Media::MciSetVolume(s_.CurrentAlias, QStringLiteral("right"), right);
}

void Panning::PanningOn()
{
    s_.tmrPanning.start();
    sound_.volchanged();
    // The count restarts at 0 after volchanged, and the sweep begins fully on the right speaker.
    PanCounter = 0;
    setBalance(0, 100);
}

void Panning::tmrPanning_Timer()
{
    try {
        ++PanCounter;
        // The count has already risen, so skipped ticks still move the position on.
        if (s_.tmrFade.isActive() || menus_.muted() || menus_.mnuPanOff->isChecked())
            return;
        if (menus_.mnuPanInstant->isChecked()) {
            if (PanCounter < kInstantLeftTicks)
                setBalance(100, 0);
            else if (PanCounter < kInstantRightTicks)
                setBalance(0, 100);
            else
                PanCounter = 0;
            return;
        }
        // With PanDirection false, tick 1 gives left 99 and right 1, and tick 99 gives left 1 and
        // right 99. The direction then flips, so the next tick 1 gives left 1 and right 99, which
        // carries on from the same place.
        if (PanDirection)
            setBalance(PanCounter, 100 - PanCounter);
        else
            setBalance(100 - PanCounter, PanCounter);
        if (PanCounter >= kSweepTicks) {
            PanDirection = !PanDirection;
            PanCounter = 0;
        }
    } catch (const std::exception&) {
        PanCounter = 0;
    }
}

void Panning::choose(QAction* item, int intervalMs)
{
    menus_.UnTickPanning();
    item->setChecked(true);
    PanningOn();
    // One crossing of 99 ticks takes about 1 s for Quick (10 ms), 5 s for Medium (50 ms) and 10 s
    // for Long (100 ms).
    s_.tmrPanning.setInterval(intervalMs);
}

void Panning::mnuPanInstant_Click()
{
    choose(menus_.mnuPanInstant, 50);
}

void Panning::mnuPanQuick_Click()
{
    choose(menus_.mnuPanQuick, 10);
}

void Panning::mnuPanMedium_Click()
{
    choose(menus_.mnuPanMedium, 50);
}

void Panning::mnuPanLong_Click()
{
    choose(menus_.mnuPanLong, 100);
}

void Panning::mnuPanOff_Click()
{
    menus_.UnTickPanning();
    menus_.mnuPanOff->setChecked(true);
    s_.tmrPanning.stop();
    sound_.volchanged();
}

} // namespace corvane::player
