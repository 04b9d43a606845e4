#pragma once

#include <QString>

namespace corvane::player {

// The path a media file goes into the device's open command under. For now
// the file's own path; the short stand-in path the platform layer gives
// every file takes its place, so a long name still fits the command.
QString commandPathFor(const QString& path);

} // namespace corvane::player
