/*
 * Drives the song's progress from the tick tmrPlay, which runs from construction on. Each tick
 * runs the address step, and then, unless playback is stopped, it places the thumb, checks for a
 * song's end, steps the title and the docked video, and repairs the running time. endArmed_ makes
 * an end fire once, until the thumb is again before the marker and the end. Clicks on the bar
 * seek, and dragging the thumb seeks to wherever it is dropped.
 */
#include "player/ProgressTimer.h"

#include "core/ErrorStyle.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "player/SongTitle.h"
#include "player/ThumbMouse.h"

#include <cmath>

namespace corvane::player {

namespace {

// An unset callback is skipped, and any error in one that is set is swallowed. The result is
// always true and is not used here.
bool skip(const std::function<void()>& step)
{
    if (step)
        core::skipOnError(step);
    return true;
}

} // namespace

ProgressTimer::ProgressTimer(PlayerPart& player) : player_(player)
{
    PlayerControls& c = player.controls;
    tmrPlay.onTick(&tmrPlay, [this] { tmrPlay_Timer(); });
    tmrPlay.start();

    QObject::connect(c.picSongProgress, &skin::PictureBox::mousePressed, c.picSongProgress,
                     [this](Qt::MouseButton button, double x) {
                         // The button is passed on as an int. x already comes in units of the
                         // bar's scale.
                         core::skipOnError([&] { picSongProgress_MouseDown(int(button), 0, x, 0); });
                     });
    QObject::connect(c.picSongProgress, &skin::PictureBox::mouseReleased, c.picSongProgress,
                     [this] { giveFocusBack(); });
    // The thumb keeps its mouse: a press on it drags, only one on the bare
    // bar seeks.
    new ThumbMouse(c.lblProgress, c.picSongProgress,
                   {[this](int b, double x) { lblProgress_MouseDown(b, 0, x, 0); },
                    [this](int b, double x) { lblProgress_MouseMove(b, 0, x, 0); },
                    [this](int b, double x) { lblProgress_MouseUp(b, 0, x, 0); }});
}

double ProgressTimer::thumbLeft() const
{
    const PlayerControls& c = player_.controls;
    return c.picSongProgress->scaleLeft(c.lblProgress);
}

double ProgressTimer::thumbWidth() const
{
    const PlayerControls& c = player_.controls;
    return unitsWide(*c.picSongProgress, *c.lblProgress);
}

void ProgressTimer::giveFocusBack() const
{
    skip(focusAddress);
}

void ProgressTimer::tmrPlay_Timer()
{
    // The address step runs even while playback is stopped, because it comes before the stop
    // check.
    skip(AddressStep);
    if (player_.PlaybackStopped)
        return;
    // Each stage has its own skipOnError, so a failed thumb update still lets the end check run.
    core::skipOnError([&] { moveThumb(); });
    bool ended = false;
    core::skipOnError([&] { ended = songEnds(); });
    // After a song ends, the title and docking steps and the time fix wait for the next tick.
    if (ended)
        return;
    skip(TitleStep);
    skip(DockingStep);
    skin::SkinImage* time = player_.controls.lblRunningTime;
    const QString caption = time->text();
    // A caption ending in "/" means the total-time text was empty. For example, "1:23/" is
    // replaced by "0:00/0:00".
    const qsizetype slash = caption.indexOf(QLatin1Char('/'));
    if (slash >= 0 && slash == caption.size() - 1)
        time->setText(QStringLiteral("0:00/0:00"));
}

// The thumb's centre at the current second, and the running time.
void ProgressTimer::moveThumb()
{
    const qint32 framesPerSecond = player_.FramesPerSecond;
    if (framesPerSecond <= 0)
        return;
    const qint32 position = Media::MciGetPosition(player_.CurrentAlias);
    if (position < 0)
        return; // the device did not answer
    // For example, position 4500 at 30 frames a second gives 150 s. With a thumb 4 units wide, its
    // left edge goes to 148, so its centre marks the second.
    const double seconds = double(position) / framesPerSecond;
    PlayerControls& c = player_.controls;
    c.picSongProgress->setScaleLeft(c.lblProgress, seconds - thumbWidth() / 2);
    c.lblRunningTime->setText(minutesSeconds(seconds) + QLatin1Char('/') +
                              (TotalTimeText ? TotalTimeText() : QString()));
}

// The thumb's right edge past the marker's left edge starts the next song
// (the cross-fade); so does a song at its end. Once per song. While a song
// is being started (a tick inside its start) nothing ends: the song before
// stays armed, and the order of play chooses nothing it would then lose.
bool ProgressTimer::songEnds()
{
    if (player_.SongStarting)
        return false;
    const PlayerControls& c = player_.controls;
    // Needs a loaded file (frame rate above 0). For example, a thumb at left 295 and width 4 has
    // its right edge at 299, which passes a marker at 297.
    const bool atMarker = player_.FramesPerSecond > 0 &&
                          thumbLeft() + thumbWidth() > c.picSongProgress->scaleLeft(c.lblStartFade);
    // The device's percentage is asked only when the marker test failed, and only exactly 100
    // counts.
    const bool atEnd = !atMarker && Media::MciGetPercent(player_.CurrentAlias) == 100;
    // The thumb is before both the marker and the end, so the next end may fire again.
    if (!atMarker && !atEnd) {
        endArmed_ = true;
        return false;
    }
    // The thumb is still past the marker or the end after firing, so nothing happens until it has
    // been back.
    if (!endArmed_)
        return false;
    endArmed_ = false;
    // Only the cross-fade case stops the balance sweep. A song that reaches its end leaves it
    // running.
    if (atMarker)
        skip(StopPanning);
    player_.EndOfSongCode();
    return true;
}

void ProgressTimer::picSongProgress_MouseDown(int, int, double X, double)
{
    // A marker drag must not seek, and an empty track label means no song is loaded to seek in.
    if ((FadeMarkerDragging && FadeMarkerDragging()) || player_.controls.lblTrack->text().isEmpty())
        return;
    // The frame rate is asked from the device, not read from FramesPerSecond.
    const qint32 framesPerSecond = Media::MciGetFrameRate(player_.CurrentAlias);
    if (framesPerSecond <= 0)
        return;
    // For example, a click at 12.4 s on a 30 frames-a-second file seeks to frame 372.
    Media::MciSeek(player_.CurrentAlias, static_cast<qint32>(std::nearbyint(X * framesPerSecond)));
}

void ProgressTimer::lblProgress_MouseDown(int, int, double X, double)
{
    if (player_.controls.lblTrack->text().isEmpty())
        return;
    ProgressDragging = true;
    // The grab point is stored rounded to a whole unit, measured from the thumb's own left edge.
    ProgressDragStartX = static_cast<int>(std::nearbyint(X));
}

void ProgressTimer::lblProgress_MouseMove(int, int, double X, double)
{
    if (!ProgressDragging)
        return;
    PlayerControls& c = player_.controls;
    // Once the thumb is placed, the bar is seeked to its new left edge as if clicked there. The
    // click handler's guards still apply.
    const double left = draggedLeft(thumbLeft(), X, ProgressDragStartX, thumbWidth(), c.picSongProgress->ScaleWidth());
    c.picSongProgress->setScaleLeft(c.lblProgress, left);
    picSongProgress_MouseDown(1, 0, left, 0);
}

void ProgressTimer::lblProgress_MouseUp(int, int, double, double)
{
    ProgressDragging = false;
    giveFocusBack();
}

} // namespace corvane::player
