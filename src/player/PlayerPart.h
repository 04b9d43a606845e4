#pragma once

namespace corvane::player {

// The player's part of the main window: the procedures the shell reaches.
// They do nothing until the player is built.
class PlayerPart {
public:
    // Cross-fade preset "Quick".
    void mnuQuickFade_Click();
    // Balance sweep off.
    void mnuPanOff_Click();
    // Stop.
    void imgStopOver_Click();
};

} // namespace corvane::player
