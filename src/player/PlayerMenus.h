#pragma once

class QAction;
class QMenu;

namespace corvane::app {
class MenuTree;
}

namespace corvane::player {

class PlayerPart;

// The player's entries of the window's menus, found by name. Their check
// marks hold the player's choices: mute, the cross-fade preset and the
// balance sweep's preset.
struct PlayerMenus {
    explicit PlayerMenus(const app::MenuTree& tree);

    QAction* mnuPlay;
    QAction* mnuPause;
    QAction* mnuStop;
    QAction* mnuOpenMediaFile;
    QAction* mnuMusicMute;
    QAction* mnuIncreaseVolume;
    QAction* mnuDecreaseVolume;
    QAction* mnuIncreaseSpeed;
    QAction* mnuDecreaseSpeed;
    QAction* mnuNormalSpeed;
    QAction* mnuQuickFade;
    QAction* mnuMediumFade;
    QAction* mnuLongFade;
    QAction* mnuFadeOff;
    QAction* mnuPanInstant;
    QAction* mnuPanQuick;
    QAction* mnuPanMedium;
    QAction* mnuPanLong;
    QAction* mnuPanOff;
    QMenu* mnuCrossfade;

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
