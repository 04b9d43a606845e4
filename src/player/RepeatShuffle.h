#pragma once

#include <functional>

class QAction;

namespace corvane::player {

class PlayerControls;

// Repeat and shuffle. Repeat is on while its "on" image (plain or hover)
// shows; the menu entry "Repeat 1" mirrors it with its tick. Shuffle is the
// tick of "Shuffle".
class RepeatShuffle {
public:
    explicit RepeatShuffle(PlayerControls& controls);

    // The menu entries (the player's menus hand them over).
    QAction* mnuRepeat = nullptr;
    QAction* mnuShuffle = nullptr;
    // Gives the keyboard back to the address box.
    std::function<void()> focusAddress;

    bool repeatOn() const;
    bool shuffleOn() const;

    // The repeat button while off: turns repeat on.
    void imgNoRepeatOver_Click();
    // The repeat button while on: turns it off.
    void imgRepeatOver_Click();
    // "Repeat 1": turns repeat the other way; the hover image of the look
    // it leaves is hidden, the other hover image stays as it is.
    void mnuRepeat_Click();
    // "Shuffle": flips its tick.
    void mnuShuffle_Click();

private:
    void setTick(QAction* action, bool ticked) const;
    void giveFocusBack() const;

    PlayerControls& controls_;
};

} // namespace corvane::player
