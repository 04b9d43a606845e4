#include "app/LoadTimer.h"

#include <exception>

namespace corvane::app {

LoadTimer::LoadTimer(Pass pass) : pass_(std::move(pass))
{
    tmrLoad.onTick(&tmrLoad, [this] { tmrLoad_Timer(); });
}

void LoadTimer::tmrLoad_Timer()
{
    ++LoadTicks;
    if (LoadTicks < 5)
        return;
    try {
        pass_.reload();
        failedPasses_ = 0;
    } catch (const std::exception&) {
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
