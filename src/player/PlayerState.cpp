/*
 * Names the fade and panning timers and sets their default intervals in milliseconds.
 */
#include "player/PlayerState.h"

namespace corvane::player {

PlayerState::PlayerState()
{
    tmrFade.setObjectName(QStringLiteral("tmrFade"));
    tmrFade.setInterval(60);
    tmrPanning.setObjectName(QStringLiteral("tmrPanning"));
    tmrPanning.setInterval(100);
}

} // namespace corvane::player
