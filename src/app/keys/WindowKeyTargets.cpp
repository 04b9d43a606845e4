/*
 * Carries each key target over to the main window's web or player part, one call per key, with no
 * state of its own. Only goHomePage, restartSong and playButtonShown do more than pass a single
 * call on.
 */
#include "app/keys/WindowKeyTargets.h"

#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QComboBox>

namespace corvane::app {

void WindowKeyTargets::imgBackOver_Click()
{
    window_.web().navigation.imgBackOver_Click();
}

void WindowKeyTargets::imgForwardOver_Click()
{
    window_.web().navigation.imgForwardOver_Click();
}

void WindowKeyTargets::lblRefresh2_Click()
{
    window_.web().navigation.lblRefresh2_Click();
}

void WindowKeyTargets::goHomePage()
{
    // The text is put in the box before cmdGo runs, since cmdGo is given no address of its own.
    window_.web().cmbAddress->setEditText(core::makerHomePage());
    window_.web().cmdGo();
}

void WindowKeyTargets::mnuMusicMute_Click()
{
    window_.player().sound.mnuMusicMute_Click();
}

void WindowKeyTargets::mnuDecreaseVolume_Click()
{
    window_.player().sound.mnuDecreaseVolume_Click();
}

void WindowKeyTargets::mnuIncreaseVolume_Click()
{
    window_.player().sound.mnuIncreaseVolume_Click();
}

void WindowKeyTargets::EndOfSongCode()
{
    window_.player().EndOfSongCode();
}

void WindowKeyTargets::restartSong()
{
    // A seek to 0 on the current alias; no other song is chosen, unlike EndOfSongCode.
    Media::MciSeek(window_.player().CurrentAlias, 0);
}

void WindowKeyTargets::imgStopOver_Click()
{
    window_.player().imgStopOver_Click();
}

bool WindowKeyTargets::playButtonShown()
{
    const skin::SkinButton& play = window_.player().controls.play;
    // The button is two widgets, plain and hover; either one visible counts, so a pointer resting
    // on it does not turn play into pause.
    return !play.plain->isHidden() || !play.over->isHidden();
}

void WindowKeyTargets::imgPlayOver_Click()
{
    window_.player().playback.imgPlayOver_Click();
}

void WindowKeyTargets::imgPauseOver_Click()
{
    window_.player().playback.imgPauseOver_Click();
}

} // namespace corvane::app
