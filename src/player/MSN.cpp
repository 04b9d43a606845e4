#include "player/MSN.h"

namespace corvane::MSN {

void MsnNowPlaying(const QString&, const QString&, const QString&, const QString&, const QString&, bool,
                   const QString&)
{
}

} // namespace corvane::MSN
