#pragma once

class QAction;

namespace corvane::player {

struct PlayerState;
struct PlayerMenus;
class SoundControls;

// The balance sweep ("Volume Panning"): tmrPanning moves the sound of the
// song that plays between the speakers, by jumps ("Instant") or across in
// 99 steps (Quick, Medium, Long).
class Panning {
public:
    Panning(PlayerState& state, PlayerMenus& menus, SoundControls& sound);

    int PanCounter = 0;
    bool PanDirection = false;

    void PanningOn();
    void tmrPanning_Timer();

    void mnuPanInstant_Click();
    void mnuPanQuick_Click();
    void mnuPanMedium_Click();
    void mnuPanLong_Click();
    void mnuPanOff_Click();

private:
    void choose(QAction* item, int intervalMs);
    void setBalance(int left, int right);

    PlayerState& s_;
    PlayerMenus& menus_;
    SoundControls& sound_;
};

} // namespace corvane::player
