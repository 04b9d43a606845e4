#include "player/PlayerPart.h"

namespace corvane::player {

void PlayerPart::mnuQuickFade_Click() {}
void PlayerPart::mnuPanOff_Click() {}
void PlayerPart::imgStopOver_Click() {}

} // namespace corvane::player
