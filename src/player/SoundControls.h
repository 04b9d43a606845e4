#pragma once

#include <QtGlobal>
#include <functional>

namespace corvane::player {

struct PlayerState;
struct PlayerMenus;
struct PlayerWindow;
class PlayerControls;

// The volume bar with mute, and the speed slider. Both act on the device
// alias that plays now.
class SoundControls {
public:
    SoundControls(PlayerState& state, PlayerControls& controls, PlayerMenus& menus, const PlayerWindow& window);

    // Volume: the width of imgVol, 0 to 1785 twips for 0 to 100.
    static constexpr int kFullVolumeTwips = 1785;
    qint32 barVolume() const;

    // Applies the bar's volume to the song that plays; ends mute.
    void volchanged();
    // A press on the bar, X twips from its left edge (imgVol's and lblVol's).
    void imgVol_MouseDown(int Button, int X);
    void mnuIncreaseVolume_Click();
    void mnuDecreaseVolume_Click();
    void mnuMusicMute_Click();
    void lblMute_Click();

    // Speed: the thumb's place on the 0 to 200 scale plus 3, in percent.
    qint32 speedPercent() const;
    void picSpeed_MouseDown(int Button, double X);
    void picSpeed_MouseUp();
    void lblSongSpeed_MouseDown(int Button, double X);
    void lblSongSpeed_MouseMove(int Button, double X);
    void lblSongSpeed_MouseUp(int Button, double X);
    void mnuIncreaseSpeed_Click();
    void mnuDecreaseSpeed_Click();
    void mnuNormalSpeed_Click();

    bool SpeedDragging = false;
    int SpeedDragStartX = 0;
    // The volume was set again, which ends mute: a fade that waited goes on.
    std::function<void()> soundBack;

private:
    void setBarWidth(int twips);
    double thumbLeft() const;

    PlayerState& s_;
    PlayerControls& c_;
    PlayerMenus& menus_;
    const PlayerWindow& window_;
};

} // namespace corvane::player
