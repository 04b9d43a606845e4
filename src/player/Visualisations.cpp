// The "Visualisations" menu: a light show or an animation in the video
// window for sound files (frmVideoVisual.cpp has the steps).
#include "core/Links.h"
#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/VideoArea.h"
#include "player/frmVideo.h"
#include "skin/SkinImage.h"

#include <QAction>

namespace corvane::player {

// Docks and shows the video window with the visualisation's timer running.
void VideoArea::SortVisualisations()
{
    MakeHole();
    cmdAttachVid_Click();
    frmVideo& window = video();
    window.resized = false;
    s_.VisualisationShown = true;
    if (!core::call(window_.sidePanelOpen))
        core::call(window_.cmdFavs_Click);
    c_.picVideo->show();
    window.show();
    window.tmrVisual.start();
    UnTickVisual();
    window.imgAnim1->hide();
    window.imgAnim2->hide();
    core::call(window_.Form_Resize);
}

void VideoArea::UnTickVisual()
{
    for (QAction* item : {menus_.mnuAnim, menus_.mnuStrobe, menus_.mnuParty, menus_.mnuMood, menus_.mnuNone})
        item->setChecked(false);
}

void VideoArea::choose(QAction* item, qint16 visual, bool firstLoad)
{
    SortVisualisations();
    item->setChecked(true);
    s_.visual = visual;
    s_.FirstLoad = firstLoad;
}

void VideoArea::mnuStrobe_Click()
{
    choose(menus_.mnuStrobe, 1, false);
}

void VideoArea::mnuParty_Click()
{
    choose(menus_.mnuParty, 2, false);
}

void VideoArea::mnuMood_Click()
{
    choose(menus_.mnuMood, 3, true);
}

void VideoArea::mnuAnim_Click()
{
    choose(menus_.mnuAnim, 4, false);
}

// No visualisation; a video playing keeps its window.
void VideoArea::mnuNone_Click()
{
    UnTickVisual();
    menus_.mnuNone->setChecked(true);
    s_.VisualisationShown = false;
    if (s_.IsVideo)
        return;
    CloseHole();
    c_.picVideo->hide();
    frmVideo& window = video();
    window.hide();
    window.tmrVisual.stop();
    core::call(window_.Form_Resize);
}

} // namespace corvane::player
