#include "player/PlayerPart.h"

#include "player/Media.h"

namespace corvane::player {

PlayerPart::PlayerPart(QWidget* surface, QWidget* fraControls, QWidget* fraSearch,
                       const std::function<void()>& reset)
    : controls(surface, fraControls, fraSearch, reset)
{
}

std::optional<double> PlayerPart::songSeconds() const
{
    if (CurrentAlias.isEmpty() || FramesPerSecond <= 0)
        return std::nullopt;
    const qint32 frames = Media::MciGetLengthFrames(CurrentAlias);
    if (frames <= 0)
        return std::nullopt;
    return static_cast<double>(frames) / FramesPerSecond;
}

double PlayerPart::markerFromEnd() const
{
    return CrossfadeSeconds;
}

void PlayerPart::showStoppedLook()
{
    controls.picSongProgress->setScaleLeft(controls.lblProgress, 0);
    controls.picVideo->hide();
    controls.play.over->hide();
    controls.pause.over->hide();
    controls.pause.plain->hide();
    controls.play.plain->show();
}

void PlayerPart::PlaySong(const QString&) {}
bool PlayerPart::NoFileShown() const { return false; }
void PlayerPart::GetSongInfo(qint64) {}
void PlayerPart::EndOfSongCode() {}
void PlayerPart::mnuQuickFade_Click() {}
void PlayerPart::mnuPanOff_Click() {}
void PlayerPart::imgStopOver_Click() {}

} // namespace corvane::player
