// The visualisations the video window shows for sound files: the strobe,
// party and mood lights paint picVid, the animation alternates two pictures.
#include "core/Useful.h"
#include "player/PlayerState.h"
#include "player/frmVideo.h"
#include "skin/SkinImage.h"

#include <algorithm>

namespace corvane::player {

namespace {

// Colours as 0xBBGGRR.
constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kGreen = 0x00FF00;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kYellow = 0x00FFFF;

enum Visual : qint16 { Strobe = 1, Party = 2, Mood = frmVideo::kMoodVisual, Animation = 4 };

constexpr int kStepMs = 50;

quint32 bbggrr(int red, int green, int blue)
{
    const auto part = [](int value) { return quint32(std::clamp(value, 0, 255)); };
    return part(red) | part(green) << 8 | part(blue) << 16;
}

} // namespace

void frmVideo::setPictureColour(quint32 colour)
{
    const QColor shown(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
    QPalette palette = picVid->palette();
    if (palette.color(QPalette::Window) == shown && colourShown_.isValid())
        return;
    palette.setColor(QPalette::Window, shown);
    picVid->setPalette(palette);
    colourShown_.start();
}

quint32 frmVideo::pictureColour() const
{
    const QColor c = picVid->palette().color(QPalette::Window);
    return bbggrr(c.red(), c.green(), c.blue());
}

void frmVideo::tmrVisual_Timer()
{
    ++VisualTicks;
    switch (s_.visual) {
    case Animation: animationStep(); break;
    case Strobe: strobeStep(); break;
    case Party: partyStep(); break;
    case Mood: moodStep(); break;
    default: break;
    }
}

bool frmVideo::holdLight()
{
    const qint64 shown = colourShown_.isValid() ? colourShown_.elapsed() : kLightHoldMs;
    if (shown >= kLightHoldMs) {
        tmrVisual.start(kLightHoldMs);
        return false;
    }
    --VisualTicks;
    tmrVisual.start(int(kLightHoldMs - shown));
    return true;
}

// Each picture for eight ticks.
void frmVideo::animationStep()
{
    if (tmrVisual.interval() != kStepMs)
        tmrVisual.setInterval(kStepMs);
    if (VisualTicks < 8) {
        imgAnim1->show();
        imgAnim2->hide();
    } else if (VisualTicks < 16) {
        imgAnim1->hide();
        imgAnim2->show();
    } else {
        VisualTicks = 0;
    }
}

// Blue, white, black.
void frmVideo::strobeStep()
{
    if (holdLight())
        return;
    if (VisualTicks < 2) {
        setPictureColour(kBlue);
    } else if (VisualTicks == 2) {
        setPictureColour(kWhite);
    } else {
        setPictureColour(kBlack);
        VisualTicks = 0;
    }
}

// Seven random colours, then a tick without a change.
void frmVideo::partyStep()
{
    if (holdLight())
        return;
    if (VisualTicks < 8) {
        ShowRandomColour();
        return;
    }
    VisualTicks = 0;
    if (s_.FirstLoad) {
        s_.visual = Mood;
        s_.FirstLoad = false;
    }
}

void frmVideo::ShowRandomColour()
{
    static constexpr quint32 colours[] = {kGreen, kRed, kYellow, kBlue, kBlack};
    setPictureColour(colours[Useful::RandomNumber(4)]);
}

// Red, green and blue rise in turn, then fall in turn: a cycle of 1510 ticks.
// The components are never reset, so each cycle starts where the last ended.
void frmVideo::moodStep()
{
    if (tmrVisual.interval() != kMoodPaintMs)
        tmrVisual.setInterval(kMoodPaintMs);
    if (VisualTicks < 255)
        ++MoodRed;
    else if (VisualTicks < 510)
        ++MoodGreen;
    else if (VisualTicks < 765)
        ++MoodBlue;
    else if (VisualTicks < 1010)
        --MoodRed;
    else if (VisualTicks < 1265)
        --MoodGreen;
    else if (VisualTicks < 1510)
        --MoodBlue;
    else
        VisualTicks = 0;
    MoodRed = std::max(MoodRed, 0);
    MoodGreen = std::max(MoodGreen, 0);
    MoodBlue = std::max(MoodBlue, 0);
    // Once a wake of the timer, which may come a little early.
    if (moodPainted_.isValid() && moodPainted_.elapsed() < kMoodPaintMs - kMoodStepMs)
        return;
    moodPainted_.start();
    setPictureColour(moodColour());
}

quint32 frmVideo::moodColour() const
{
    return bbggrr(MoodRed, MoodGreen, MoodBlue);
}

} // namespace corvane::player
