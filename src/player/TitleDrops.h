#pragma once

#include <QStringList>
#include <functional>

namespace corvane::player {

class PlayerControls;

// The now-playing title (lblTrack and its box picTrackTitle) takes local
// files dropped on it and hands them over in order; a drag without local
// files is refused there.
void acceptTitleDrops(PlayerControls& controls, std::function<void(const QStringList& files)> dropped);

} // namespace corvane::player
