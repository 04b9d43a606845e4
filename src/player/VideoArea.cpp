/*
 * Keeps the main window's side of the video window. It makes the frmVideo on first use and links
 * the window's re-attach, unload and docking events back here. It also tracks the hole rectangle
 * and the re-attach button as the picture docks and undocks. MakeHole and CloseHole only work out
 * hole from picVideo's geometry; placed, followVideoArea, cmdAttachVid_Click and Form_Unload
 * decide when they run.
 */
#include "player/VideoArea.h"

#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/frmVideo.h"

#include <QAction>
#include <QPushButton>

namespace corvane::player {

VideoArea::VideoArea(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window)
    : s_(state), c_(controls), menus_(menus), window_(window)
{
    core::connectAtEdge(c_.cmdAttachVid, &QPushButton::clicked, c_.cmdAttachVid, [this] { cmdAttachVid_Click(); });
}

// Defined here, where frmVideo is a complete type, as std::unique_ptr needs for its deleter.
VideoArea::~VideoArea() = default;

frmVideo& VideoArea::video()
{
    if (!video_) {
        // The window is made with the shared state and with picVideo as its docking place.
        video_ = std::make_unique<frmVideo>(s_, c_.picVideo);
        video_->links.cmdAttachVid_Click = [this] { cmdAttachVid_Click(); };
        video_->links.Form_Unload = [this] { Form_Unload(); };
        video_->links.placed = [this](bool docked) { placed(docked); };
    }
    return *video_;
}

void VideoArea::MakeHole()
{
    hole = player::MakeHole(c_.picVideo->geometry());
}

void VideoArea::CloseHole()
{
    hole = player::CloseHole();
}

void VideoArea::followVideoArea()
{
    CloseHole();
    // video_ is read directly, so this never makes the window; only a made window that is docked
    // gets a new rectangle.
    if (video_ && video_->docked())
        MakeHole();
}

// Docked, the picture covers the video area; otherwise the area offers to
// take it back.
void VideoArea::placed(bool docked)
{
    if (docked)
        MakeHole();
    else
        CloseHole();
    c_.cmdAttachVid->setVisible(!docked);
}

void VideoArea::cmdAttachVid_Click()
{
    frmVideo& window = video();
    window.counter = 0;
    if (window.shown()) {
        // A shown window leaves the maximised state, is resized, gets the rectangle over the video
        // area and then settles.
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
        window.theresize();
        window.resized = false;
        MakeHole();
        window.settle();
    } else {
        // With no video window shown, the video area hides and the main window lays itself out
        // again without it.
        c_.picVideo->hide();
        CloseHole();
        core::call(window_.Form_Resize);
    }
}

void VideoArea::Form_Unload()
{
    c_.picVideo->hide();
    CloseHole();
    core::call(window_.Form_Resize);
    // As "None": no visualisation shows until one is chosen again.
    UnTickVisual();
    menus_.mnuNone->setChecked(true);
    s_.VisualisationShown = false;
    // The window is reached through video(), which would make it if none had been made yet.
    video().tmrVisual.stop();
}

} // namespace corvane::player
