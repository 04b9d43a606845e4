#include "player/Media.h"

namespace corvane::Media {

QString MciCloseAll()
{
    return QString();
}

} // namespace corvane::Media
