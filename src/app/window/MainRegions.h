#pragma once

#include "skin/SkinImage.h"

#include <QFrame>

namespace corvane::app {

// The main window's surface and the regions the subsystems share: the
// window's backgrounds, the music page with its backgrounds, the player
// controls' frame and the search frame. Each subsystem puts its own
// controls into them.
class MainRegions {
public:
    explicit MainRegions(QWidget* surface);

    QWidget* surface;
    skin::SkinImage* imgFormBG;
    skin::SkinImage* imgBG;
    QFrame* fraMusicTab;
    skin::SkinImage* imgMusicTabBG;
    skin::SkinImage* lblMusicBG;
    QFrame* fraControls;
    skin::SkinImage* imgControlsBG;
    QFrame* fraSearch;
    skin::SkinImage* imgSearchBG;
    QLabel* lblSearchCaption; // the frame's caption "Search"
};

} // namespace corvane::app
