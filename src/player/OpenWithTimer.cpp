#include "player/OpenWithTimer.h"

#include "player/PlayOrder.h"
#include "player/PlayerControls.h"

#include <QCoreApplication>
#include <exception>

namespace corvane::player {

OpenWithTimer::OpenWithTimer(PlayOrder& order, PlayerControls& controls) : order_(order), controls_(controls)
{
    tmrOpenWith.onTick(&tmrOpenWith, [this] { tmrOpenWith_Timer(); });
}

void OpenWithTimer::tmrOpenWith_Timer()
{
    try {
        if (++OpenWithTicks < 10)
            return;
        if (lstOpenWith.ListCount() > 0)
            playFirst();
        OpenWithTicks = 0;
        tmrOpenWith.stop();
    } catch (const std::exception&) {
        OpenWithTicks = 0; // tried again ten ticks later
    }
}

void OpenWithTimer::playFirst()
{
    lstOpenWith.ListIndex = 0;
    const QString filename = lstOpenWith.Text();
    QCoreApplication::processEvents();
    // The hand-over cued the file too: it leaves the cue list before it
    // plays, so a refused file is not tried again from there.
    if (CueList* cue = order_.cue)
        for (int i = 0; i < cue->ListCount(); ++i)
            if (cue->lstCuedSongsPath.List(i) == filename) {
                cue->RemoveEntry(i);
                break;
            }
    const int handedOver = lstOpenWith.ListCount();
    if (order_.PlayFile(filename) != PlayOutcome::GaveUp)
        controls_.showPauseLook();
    // The first file plays now and the others play from the cue list: they
    // leave this list, so the next hand-over plays its own first file.
    for (int i = 0; i < handedOver; ++i)
        lstOpenWith.RemoveItem(0);
    lstOpenWith.ListIndex = -1;
}

} // namespace corvane::player
