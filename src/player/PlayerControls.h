#pragma once

#include "skin/PictureBox.h"
#include "skin/SkinButton.h"

#include <QFrame>
#include <QPushButton>
#include <functional>

namespace corvane::player {

// The player's controls on the music page: the transport and repeat
// buttons, the speed slider, the now-playing title and the song's progress
// bar in the controls' frame; the volume bar, the mute label and the
// running time in the search frame; the docked video area in the side
// panel; and the hidden label with the current file's path.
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
    // "Re-attach Video", in the video area while the picture is not docked there.
    QPushButton* cmdAttachVid;
    QLabel* lblNoFile;         // "No Such File": the last file was refused
    QLabel* lblFileNowPlaying; // hidden: the full path of the current file

    // The play button shows (play look) or the pause button (pause look).
    void showPlayLook();
    void showPauseLook();
    // The look of stopped playback: the play button up, no thumb travelled,
    // no video area.
    void showStoppedLook();
};

} // namespace corvane::player
