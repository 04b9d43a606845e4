// The main window's layout: reads what it needs, works the rectangles out
// (MainLayout) and puts every control in its place.
#include "app/window/MainRegions.h"
#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QEvent>
#include <QLayout>
#include <QListView>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineView>
#include <stdexcept>

namespace corvane::app {

void frmBrowser::registerControls()
{
    for (const auto& [name, rect] : designRects()) {
        if (name == QLatin1String("Browser"))
            continue; // every browser takes that rectangle
        auto* found = centralWidget()->findChild<QWidget*>(name);
        if (!found)
            throw std::logic_error("the window has no control " + name.toStdString());
        controls_.insert(name, found);
        skin::setTwipRect(found, rect);
    }
    for (QWebEngineView* browser : web_->Browser)
        skin::setTwipRect(browser, designRects().at(QStringLiteral("Browser")));
}

QWidget* frmBrowser::control(const QString& name) const
{
    return name == QLatin1String("Browser") ? web_->Browser.value(0) : controls_.value(name);
}

Rects frmBrowser::currentRects() const
{
    Rects rects;
    for (const auto& [name, design] : designRects())
        rects[name] = skin::twipRect(control(name));
    return rects;
}

LayoutState frmBrowser::layoutState() const
{
    // Before the first show the client area has no place yet: the window's
    // own layout puts it where it will be.
    if (!isVisible() && layout())
        layout()->activate();
    const QSize client = centralWidget()->size();
    LayoutState s;
    s.Width = client.width() * skin::kTwipsPerPixel + kFrameWidthTwips;
    s.Height = client.height() * skin::kTwipsPerPixel + kFrameHeightTwips;
    s.minimised = isMinimized();
    s.sidePanelOpen = web_->favourites.isOpen();
    s.musicTabVisible = !regions_->fraMusicTab->isHidden();
    const player::PlayerPart& player = *player_;
    s.videoDocked = !player.controls.picVideo->isHidden() && (player.IsVideo || player.VisualisationShown);
    s.playListsHidden = library_->lists.lstPlayLists->isHidden();
    s.progressScale = player.controls.picSongProgress->ScaleWidth();
    if (s.musicTabVisible)
        s.songSeconds = player.songSeconds();
    s.markerFromEnd = player.markerFromEnd();
    s.SpeedPosition = player.SpeedPosition;
    return s;
}

void frmBrowser::Form_Resize()
{
    if (!regions_)
        return; // still being built
    const LayoutState state = layoutState();
    applyLayout(computeLayout(state, currentRects()));
    // A docked picture follows the video area by itself; only the rectangle
    // it takes is worked out again. These resizes never undock it.
    if (state.musicTabVisible && state.videoDocked)
        player_->video.followVideoArea();
}

void frmBrowser::applyLayout(const Layout& layout)
{
    skin::setTwipRect(regions_->imgFormBG, layout.rects.at(QStringLiteral("imgFormBG")));
    if (!layout.laidOut)
        return;
    for (const auto& [name, rect] : layout.rects) {
        if (name == QLatin1String("Browser"))
            for (QWebEngineView* browser : web_->Browser)
                skin::setTwipRect(browser, rect);
        else
            skin::setTwipRect(control(name), rect);
    }
    web::TabStrip& strip = web_->strip;
    skin::TwipRect line = skin::twipRect(strip.linRight);
    line.width = std::max(0, layout.linRightX2 - line.left);
    skin::setTwipRect(strip.linRight, line);

    player::PlayerControls& p = player_->controls;
    if (layout.musicPage) {
        p.picSongProgress->setScaleWidth(layout.progressScale);
        p.lblSpeedLabel->setVisible(layout.speedLabelsShown);
        library_->lists.lblCuedLabel->setVisible(layout.speedLabelsShown);
        skin::TwipRect center = skin::twipRect(p.linCenter);
        center.left = layout.linCenterX;
        skin::setTwipRect(p.linCenter, center);
        p.picSpeed->setScaleWidth(layout.speedScale);
        p.picSpeed->setScaleLeft(p.lblSongSpeed, layout.speedThumbLeft);
        p.picSongProgress->setScaleLeft(p.lblStartFade, layout.startFadeLeft);
    }
    // While playback is stopped every pass keeps the stopped look; the stop
    // itself (devices, message, focus) is not done again.
    if (player_->PlaybackStopped)
        player_->showStoppedLook();
}

void frmBrowser::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Coming back from the task bar lays the window out again.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

// A window manager keeps a window at its minimum size; without one another
// program can make it any size, and the controls were cut off: the window
// keeps to its minimum itself.
void frmBrowser::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    if (event->size().width() >= least.width() && event->size().height() >= least.height())
        return;
    QTimer::singleShot(0, this, [this] {
        const QSize least = minimumSize().expandedTo(minimumSizeHint());
        if (width() < least.width() || height() < least.height())
            resize(size().expandedTo(least));
    });
}

} // namespace corvane::app
