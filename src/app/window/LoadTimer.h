#pragma once

#include "core/FormTimer.h"

#include <functional>

namespace corvane::app {

// The main window's load timer tmrLoad (100 ms). Four ticks after it is
// enabled, a pass rebuilds the lists (reload), stops the timer and finishes
// loading (finish). A pass that fails before the timer stops runs again five
// ticks later, at most kRetries times; then the loading goes on without it.
class LoadTimer {
public:
    struct Pass {
        std::function<void()> reload; // runs while the timer is enabled
        std::function<void()> finish; // runs after it has been stopped
        std::function<void()> failed; // after any failed pass
    };
    static constexpr int kRetries = 3;

    explicit LoadTimer(Pass pass);
    void tmrLoad_Timer();

    core::FormTimer tmrLoad{"tmrLoad", 100};
    int LoadTicks = 0;

private:
    Pass pass_;
    int failedPasses_ = 0;
    bool inPass_ = false;
};

} // namespace corvane::app
