#pragma once

#include "player/WindowShape.h"

#include <memory>

class QAction;

namespace corvane::player {

struct PlayerState;
struct PlayerMenus;
struct PlayerWindow;
class PlayerControls;
class frmVideo;

// The main window's side of the video window: the video area picVideo that
// the picture docks in, the "Re-attach Video" button, the rectangle the
// docked picture takes (hole), what closing the video window does, and the
// "Visualisations" menu.
class VideoArea {
public:
    VideoArea(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window);
    ~VideoArea();

    // The video window, made on first use.
    frmVideo& video();
    bool videoMade() const { return video_ != nullptr; }

    // The rectangle of the window the docked picture takes; empty while
    // no picture is docked. Nothing is cut out of the window for it.
    Hole hole;
    void MakeHole();
    void CloseHole();
    // The layout has moved the video area: the rectangle of a docked picture
    // is worked out again at the new place.
    void followVideoArea();

    // "Re-attach Video": the picture docks in the video area again; with
    // no video window shown the video area goes.
    void cmdAttachVid_Click();
    // The user closed the video window: no video area, no visualisation.
    void Form_Unload();

    // The visualisations (Visualisations.cpp).
    void SortVisualisations();
    void UnTickVisual();
    void mnuStrobe_Click();
    void mnuParty_Click();
    void mnuMood_Click();
    void mnuAnim_Click();
    void mnuNone_Click();

private:
    void choose(QAction* item, qint16 visual, bool firstLoad);
    void placed(bool docked);

    PlayerState& s_;
    PlayerControls& c_;
    PlayerMenus& menus_;
    const PlayerWindow& window_;
    std::unique_ptr<frmVideo> video_;
};

} // namespace corvane::player
