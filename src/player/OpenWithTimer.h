#pragma once

#include "core/FormTimer.h"
#include "core/HiddenList.h"

namespace corvane::player {

class PlayOrder;
class PlayerControls;

// The timer that plays the first media file handed over on the command
// line: started by the hand-over, it plays entry 0 of lstOpenWith at its
// 10th tick (about a second later), takes that file off the cue list (the
// others handed over stay cued), empties lstOpenWith and stops. A file that
// plays shows the pause look, as a double-click's does.
class OpenWithTimer {
public:
    OpenWithTimer(PlayOrder& order, PlayerControls& controls);

    // 100 ms; stopped until a hand-over starts it.
    core::FormTimer tmrOpenWith{"tmrOpenWith", 100};
    int OpenWithTicks = 0;
    // The media files handed over, in order.
    core::HiddenList lstOpenWith;

    void tmrOpenWith_Timer();

private:
    void playFirst();

    PlayOrder& order_;
    PlayerControls& controls_;
};

} // namespace corvane::player
