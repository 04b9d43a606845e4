/*
 * Returns the media file's path unchanged, for use in the device's open command.
 */
#include "player/CommandPath.h"

namespace corvane::player {

QString commandPathFor(const QString& path)
{
    return path;
}

} // namespace corvane::player
