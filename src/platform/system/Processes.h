#pragma once

#include <QtGlobal>

namespace corvane::platform {

// The process has ended: it is gone, or only waits for its parent to
// collect it.
bool processEnded(qint64 pid);

} // namespace corvane::platform
