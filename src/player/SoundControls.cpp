/*
 * Drives the volume bar and the speed slider from mouse presses, thumb drags and menu items. The
 * volume is held as the width of imgVol in twips: setBarWidth writes it, and volchanged clamps it
 * to 0 to kFullVolumeTwips, turns it into 0 to 100, sends it to the playing alias, stores
 * TargetVolume, ends mute and calls soundBack. The speed is held as the left place of the thumb
 * lblSongSpeed on picSpeed's scale. Every speed change goes through picSpeed_MouseDown, which
 * moves the thumb, sends the percent and stores the rounded place in SpeedPosition. A drag sets
 * SpeedDragging and SpeedDragStartX on press and clears SpeedDragging on release.
 */
#include "player/SoundControls.h"

#include "core/ErrorStyle.h"
#include "player/Media.h"
#include "player/PlayerControls.h"
#include "player/PlayerMenus.h"
#include "player/PlayerState.h"
#include "player/PlayerWindow.h"
#include "player/ThumbMouse.h"
#include "skin/Twips.h"

#include <QAction>
#include <algorithm>
#include <cmath>

namespace corvane::player {

namespace {
// Twips of bar width per volume unit: 1785 / 17.85 gives 100, and a bar 893 twips wide gives
// 50.03, which rounds to 50.
constexpr double kTwipsPerVolume = 17.85;
constexpr int kVolumeStepTwips = 300;
constexpr double kSpeedStep = 20;
constexpr int kSpeedOffset = 3; // the thumb's place plus 3 is the speed in percent

// Rounds in the current rounding mode, which by default sends halves to even, so 2.5 gives 2 and
// 3.5 gives 4.
int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

SoundControls::SoundControls(PlayerState& state, PlayerControls& controls, PlayerMenus& menus,
                             const PlayerWindow& window)
    : s_(state), c_(controls), menus_(menus), window_(window)
{
    // Handlers reached from Qt end quietly on an error.
    const auto barPress = [this](Qt::MouseButton button, QPoint at) {
        // The press X arrives in pixels from the widget's left edge and is scaled to twips here,
        // because the bar's width is kept in twips.
        core::skipOnError([&] { imgVol_MouseDown(buttonNumber(button), at.x() * skin::kTwipsPerPixel); });
    };
    QObject::connect(c_.imgVol, &skin::SkinImage::mousePressed, c_.imgVol, barPress);
    QObject::connect(c_.lblVol, &skin::SkinImage::mousePressed, c_.lblVol, barPress);
    QObject::connect(c_.lblMute, &skin::SkinImage::clicked, c_.lblMute,
                     [this] { core::skipOnError([&] { lblMute_Click(); }); });
    QObject::connect(c_.picSpeed, &skin::PictureBox::mousePressed, c_.picSpeed, [this](Qt::MouseButton b, double x) {
        core::skipOnError([&] { picSpeed_MouseDown(buttonNumber(b), x); });
    });
    QObject::connect(c_.picSpeed, &skin::PictureBox::mouseReleased, c_.picSpeed,
                     [this] { core::skipOnError([&] { picSpeed_MouseUp(); }); });
    // The ThumbMouse is a child of the thumb, so Qt deletes it with the thumb. These handlers are
    // not wrapped in skipOnError here because ThumbMouse wraps each call it makes.
    new ThumbMouse(c_.lblSongSpeed, c_.picSpeed,
                   {[this](int b, double x) { lblSongSpeed_MouseDown(b, x); },
                    [this](int b, double x) { lblSongSpeed_MouseMove(b, x); },
                    [this](int b, double x) { lblSongSpeed_MouseUp(b, x); }});
}

qint32 SoundControls::barVolume() const
{
    // Volume from the bar width, rounded: 1785 twips gives 100, 0 gives 0.
    return rounded(skin::twipRect(c_.imgVol).width / kTwipsPerVolume);
}

void SoundControls::setBarWidth(int twips)
{
    skin::TwipRect bar = skin::twipRect(c_.imgVol);
    bar.width = twips;
    skin::setTwipRect(c_.imgVol, bar);
}

void SoundControls::volchanged()
{
    const int width = skin::twipRect(c_.imgVol).width;
    // The clamp covers every path into the bar: a press past the right end, or a step above a full
    // bar, becomes 1785, and a negative width becomes 0.
    setBarWidth(std::clamp(width, 0, kFullVolumeTwips));
    const qint32 volume = barVolume();
    // The volume goes to "a" when that alias plays and to "b" for any other value of CurrentAlias.
    Media::MciSetVolume(s_.CurrentAlias == QLatin1String("a") ? QStringLiteral("a") : QStringLiteral("b"),
                        QStringLiteral("all"), volume);
    s_.TargetVolume = volume;
    // Any volume change ends mute, so the mute marker and the menu tick clear before soundBack
    // runs.
    c_.lblMute->hide();
    menus_.mnuMusicMute->setChecked(false);
    core::call(soundBack);
}

void SoundControls::imgVol_MouseDown(int, int X)
{
    // The press point becomes the bar's right end directly; volchanged then clamps it and applies
    // it.
    setBarWidth(X);
    volchanged();
    core::call(window_.focusAddress);
}

void SoundControls::mnuIncreaseVolume_Click()
{
    // One step is 300 twips, about 16.8 volume units (300 / 17.85); volchanged caps the sum at
    // 1785.
    setBarWidth(skin::twipRect(c_.imgVol).width + kVolumeStepTwips);
    volchanged();
}

void SoundControls::mnuDecreaseVolume_Click()
{
    // A width that cannot be set (below 0) becomes 1 twip.
    const int width = skin::twipRect(c_.imgVol).width - kVolumeStepTwips;
    // From a 200-twip bar the step gives −100, so the bar becomes 1 twip, and 1 / 17.85 rounds to
    // volume 0.
    setBarWidth(width < 0 ? 1 : width);
    volchanged();
}

void SoundControls::mnuMusicMute_Click()
{
    // Acts as a toggle. When muted, volchanged applies the bar's volume again and unmutes.
    // Otherwise the alias gets volume 0 while the bar keeps its width, so unmuting restores the
    // same level.
    if (menus_.muted()) {
        volchanged();
        return;
    }
    Media::MciSetVolume(s_.CurrentAlias, QStringLiteral("all"), 0);
    c_.lblMute->show();
    menus_.mnuMusicMute->setChecked(true);
}

void SoundControls::lblMute_Click()
{
    mnuMusicMute_Click();
    core::call(window_.focusAddress);
}

double SoundControls::thumbLeft() const
{
    return c_.picSpeed->scaleLeft(c_.lblSongSpeed);
}

qint32 SoundControls::speedPercent() const
{
    // A thumb at 97 gives 100 percent, and a thumb at 0 gives 3 percent.
    return rounded(thumbLeft() + kSpeedOffset);
}

void SoundControls::picSpeed_MouseDown(int, double X)
{
    // X is the thumb's new left edge in scale units. The step and drag callers keep it on the bar
    // before they call this.
    c_.picSpeed->setScaleLeft(c_.lblSongSpeed, X);
    Media::MciSetSpeed(s_.CurrentAlias, speedPercent());
    // SpeedPosition keeps the thumb's place without the offset of 3.
    s_.SpeedPosition = rounded(thumbLeft());
}

void SoundControls::picSpeed_MouseUp()
{
    core::call(window_.focusAddress);
}

void SoundControls::lblSongSpeed_MouseDown(int, double X)
{
    SpeedDragging = true;
    // The press X is measured in box units from the thumb's own left edge, and later moves are
    // compared with it.
    SpeedDragStartX = rounded(X);
}

void SoundControls::lblSongSpeed_MouseMove(int, double X)
{
    if (!SpeedDragging)
        return;
    // X is measured from the thumb's edge and the thumb moves with the pointer, so X −
    // SpeedDragStartX is how far the pointer went since the last move. draggedLeft adds that
    // distance and keeps the thumb between 0 and ScaleWidth less its width.
    const double left = draggedLeft(thumbLeft(), X, SpeedDragStartX, unitsWide(*c_.picSpeed, *c_.lblSongSpeed),
                                    c_.picSpeed->ScaleWidth());
    picSpeed_MouseDown(1, left);
}

void SoundControls::lblSongSpeed_MouseUp(int, double)
{
    SpeedDragging = false;
    // The place is stored again on release, so it is set even when the thumb never moved.
    s_.SpeedPosition = rounded(thumbLeft());
    core::call(window_.focusAddress);
}

void SoundControls::mnuIncreaseSpeed_Click()
{
    // The farthest the thumb can go: on a scale 200 wide with a thumb 10 units wide, this is 190.
    const double end = c_.picSpeed->ScaleWidth() - unitsWide(*c_.picSpeed, *c_.lblSongSpeed);
    picSpeed_MouseDown(1, std::min(thumbLeft() + kSpeedStep, end));
}

void SoundControls::mnuDecreaseSpeed_Click()
{
    // Each step is 20 scale units, which is 20 percent, and the thumb stops at 0.
    picSpeed_MouseDown(1, std::max(thumbLeft() - kSpeedStep, 0.0));
}

void SoundControls::mnuNormalSpeed_Click()
{
    // The middle of the scale: on a 200-unit scale the thumb goes to 100, which sends 103 percent.
    picSpeed_MouseDown(1, c_.picSpeed->ScaleWidth() / 2);
}

} // namespace corvane::player
