#include "web/ClosedPages.h"

#include "platform/system/FreedMemory.h"
#include "platform/system/Processes.h"

namespace corvane::web {

ClosedPages::ClosedPages()
{
    timer_.setSingleShot(true);
    timer_.setInterval(kLookMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
}

void ClosedPages::closed(qint64 rendererPid)
{
    if (rendererPid > 0 && !running_.contains(rendererPid))
        running_ << rendererPid;
    looks_ = 0;
    settled_ = false;
    timer_.start();
}

void ClosedPages::look()
{
    running_.removeIf(platform::processEnded);
    ++looks_;
    // A look after the one that found every process ended: the engine has
    // had its moment to let go of them.
    if ((running_.isEmpty() && settled_) || looks_ >= kMostLooks) {
        running_.clear();
        platform::freedMemory().giveBack();
        return;
    }
    settled_ = running_.isEmpty();
    timer_.start();
}

} // namespace corvane::web
