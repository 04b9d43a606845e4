#include "app/window/LoadTimer.h"

#include <exception>

namespace corvane::app {

LoadTimer::LoadTimer(Pass pass) : pass_(std::move(pass))
{
    tmrLoad.onTick(&tmrLoad, [this] { tmrLoad_Timer(); });
}

void LoadTimer::tmrLoad_Timer()
{
    // The pass lets pending events run: a tick among them is not a tick.
    if (inPass_)
        return;
    ++LoadTicks;
    if (LoadTicks < 5)
        return;
    try {
        inPass_ = true;
        pass_.reload();
        inPass_ = false;
        failedPasses_ = 0;
    } catch (const std::exception&) {
        inPass_ = false;
        if (++failedPasses_ <= kRetries) {
            LoadTicks = 0;
            pass_.failed(); // the timer still runs: the pass comes again
            return;
        }
        failedPasses_ = 0; // an error that does not go away: carry on without the lists
    }
    tmrLoad.stop();
    LoadTicks = 0;
    try {
        pass_.finish();
    } catch (const std::exception&) {
        pass_.failed();
    }
}

} // namespace corvane::app
