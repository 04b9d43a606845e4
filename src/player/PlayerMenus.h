#pragma once

class QAction;
class QMenu;

namespace corvane::player {

class PlayerPart;

// The player's entries of the window's menus, which the window hands over
// (each one there). Their check marks hold the player's choices: mute, the
// cross-fade preset and the balance sweep's preset.
struct PlayerMenus {
    QAction* mnuPlay = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuStop = nullptr;
    QAction* mnuOpenMediaFile = nullptr;
    QAction* mnuMusicMute = nullptr;
    QAction* mnuIncreaseVolume = nullptr;
    QAction* mnuDecreaseVolume = nullptr;
    QAction* mnuIncreaseSpeed = nullptr;
    QAction* mnuDecreaseSpeed = nullptr;
    QAction* mnuNormalSpeed = nullptr;
    QAction* mnuQuickFade = nullptr;
    QAction* mnuMediumFade = nullptr;
    QAction* mnuLongFade = nullptr;
    QAction* mnuFadeOff = nullptr;
    QAction* mnuPanInstant = nullptr;
    QAction* mnuPanQuick = nullptr;
    QAction* mnuPanMedium = nullptr;
    QAction* mnuPanLong = nullptr;
    QAction* mnuPanOff = nullptr;
    // "Repeat 1" and "Shuffle" (the order of play's switches).
    QAction* mnuRepeat = nullptr;
    QAction* mnuShuffle = nullptr;
    // The "Visualisations" menu.
    QAction* mnuStrobe = nullptr;
    QAction* mnuParty = nullptr;
    QAction* mnuMood = nullptr;
    QAction* mnuAnim = nullptr;
    QAction* mnuNone = nullptr;
    QMenu* mnuCrossfade = nullptr;

    bool muted() const;
    // Removes the check marks of the four cross-fade items, of the five
    // panning items.
    void UnTickFades();
    void UnTickPanning();
};

// Connects each of the player's menu entries to its handler and enables it.
// A checkable entry's handler decides its check mark itself: the tick Qt
// gives it on the click is taken back first.
void connectPlayerMenus(PlayerPart& player);

} // namespace corvane::player
