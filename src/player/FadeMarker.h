#pragma once

namespace corvane::player {

struct PlayerState;
struct PlayerMenus;
struct PlayerWindow;
class PlayerControls;

// The cross-fade marker lblStartFade on the song's progress bar (whose
// scale is the song's seconds): the next song starts when the position
// passes it. It stands CrossfadeSeconds before the end, or at the very end
// for the preset "Off". Never before the song has faded in: a song shorter
// than its fade-in and the cross-fade together has the cross-fade
// shortened, one no longer than its fade-in plays to its end. A drag puts
// it anywhere and makes its distance from the end the new CrossfadeSeconds.
class FadeMarker {
public:
    FadeMarker(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window);

    // How far before the end the marker stands, in seconds.
    double markerFromEnd() const;
    // Puts the marker that far before the end of the bar.
    void place();

    void lblStartFade_MouseDown(int Button, double X);
    void lblStartFade_MouseMove(int Button, double X);
    void lblStartFade_MouseUp(int Button, double X);

    int FadeMarkerDragStartX = 0;

private:
    double left() const;
    double fadeInSeconds() const;

    PlayerState& s_;
    PlayerControls& c_;
    PlayerMenus& menus_;
    const PlayerWindow& window_;
};

} // namespace corvane::player
