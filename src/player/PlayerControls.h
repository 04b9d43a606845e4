#pragma once

#include "skin/PictureBox.h"
#include "skin/SkinButton.h"

#include <QFrame>
#include <functional>

namespace corvane::player {

// The player's controls on the music page: the transport and repeat
// buttons, the speed slider, the now-playing title and the song's progress
// bar in the controls' frame; the volume bar, the mute label and the
// running time in the search frame; and the docked video area in the side
// panel.
class PlayerControls {
public:
    PlayerControls(QWidget* surface, QWidget* fraControls, QWidget* fraSearch, const std::function<void()>& reset);

    skin::SkinButton play;     // imgPlay / imgPlayOver
    skin::SkinButton pause;    // imgPause / imgPauseOver
    skin::SkinButton stop;     // imgStop / imgStopOver
    skin::SkinButton repeat;   // imgRepeat / imgRepeatOver: repeat on
    skin::SkinButton noRepeat; // imgNoRepeat / imgNoRepeatOver: repeat off
    skin::PictureBox* picSpeed;
    QLabel* lblSongSpeed; // the speed thumb on picSpeed (scale 0 to 200)
    QFrame* linCenter;    // the mark of normal speed
    QLabel* lblSpeedLabel;
    skin::PictureBox* picTrackTitle;
    QLabel* lblTrack;
    skin::PictureBox* picSongProgress;
    QLabel* lblProgress;  // the position thumb (scale: the song's seconds)
    QLabel* lblStartFade; // the cross-fade marker
    skin::SkinImage* lblVol; // the empty volume bar
    skin::SkinImage* imgVol; // its filled part: the width is the volume
    skin::SkinImage* lblMute;
    skin::PictureBox* picRunningTime;
    skin::SkinImage* lblRunningTime;
    QFrame* picVideo;
};

} // namespace corvane::player
