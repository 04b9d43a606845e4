#pragma once

#include "core/FormTimer.h"

#include <QString>
#include <functional>

namespace corvane::player {

class PlayerPart;

// The song's progress: the always-running tick tmrPlay (50 ms) moves the
// position thumb, writes the running time and starts the next song when the
// thumb reaches the cross-fade marker or the song its end; a click on the
// progress bar seeks there, and the thumb can be dragged.
class ProgressTimer {
public:
    explicit ProgressTimer(PlayerPart& player);

    // 50 ms, started with the player and never stopped.
    core::FormTimer tmrPlay{"tmrPlay", 50};
    bool ProgressDragging = false;
    int ProgressDragStartX = 0;

    // What the tick reads and calls of its neighbours; an empty one is skipped.
    std::function<QString()> TotalTimeText;   // the current file's length, "m:ss"
    std::function<bool()> FadeMarkerDragging; // the cross-fade marker is being dragged
    std::function<void()> StopPanning;        // the balance sweep stops (tmrPanning)
    std::function<void()> AddressStep;        // empties the address box on the music tab
    std::function<void()> TitleStep;          // one step of the title marquee
    std::function<void()> DockingStep;        // keeps a docked video window in place
    std::function<void()> focusAddress;       // the keyboard back to the address box

    void tmrPlay_Timer();

    // Mouse handlers; X in units of the progress bar's scale (seconds), for
    // the thumb measured from its own left edge.
    void picSongProgress_MouseDown(int Button, int Shift, double X, double Y);
    void lblProgress_MouseDown(int Button, int Shift, double X, double Y);
    void lblProgress_MouseMove(int Button, int Shift, double X, double Y);
    void lblProgress_MouseUp(int Button, int Shift, double X, double Y);

    // The thumb's left edge and width on the bar's scale.
    double thumbLeft() const;
    double thumbWidth() const;

private:
    bool songEnds();
    void moveThumb();
    void giveFocusBack() const;

    PlayerPart& player_;
    // The song now playing has not been ended yet: the next song starts once
    // per song, and again only after the thumb has been back before the
    // marker and the end (a new song, or a seek back).
    bool endArmed_ = true;
};

} // namespace corvane::player
