#include "app/WindowTargets.h"

#include "app/frmBrowser.h"
#include "library/LibraryPart.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QLineEdit>

namespace corvane::app {

void WindowTargets::ActivateWindow()
{
    if (!window_.isVisible())
        return; // logged out, or still behind the splash
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.raise();
    window_.activateWindow();
}

void WindowTargets::setAddressText(const QString& text)
{
    window_.web().txtAddress->setText(text);
}

void WindowTargets::startMediaFiles()
{
    window_.mailbox().MusicTabFromCommand = true;
    window_.player().order.openWith.OpenWithTicks = 0;
    window_.library().cue.CueHeadIsPath = false;
    beginLibraryWrites();
}

void WindowTargets::AddOpenWith(const QString& path)
{
    window_.player().order.openWith.lstOpenWith.AddItem(path);
}

void WindowTargets::CueFile(const QString& path, const QString& caption)
{
    library::CueList& cue = window_.library().cue;
    cue.CueFile(path, caption);
    cue.CuePending = true;
    cue.CueHeadIsPath = true;
}

void WindowTargets::startOpenWith()
{
    window_.player().order.openWith.tmrOpenWith.start();
}

void WindowTargets::Command1()
{
    window_.library().Command1();
}

void WindowTargets::mnuMusicMute_Click()
{
    window_.player().sound.mnuMusicMute_Click();
}

void WindowTargets::mnuDecreaseVolume_Click()
{
    window_.player().sound.mnuDecreaseVolume_Click();
}

void WindowTargets::mnuIncreaseVolume_Click()
{
    window_.player().sound.mnuIncreaseVolume_Click();
}

void WindowTargets::EndOfSongCode()
{
    window_.player().EndOfSongCode();
}

void WindowTargets::restartSong()
{
    Media::MciSeek(window_.player().CurrentAlias, 0);
}

void WindowTargets::imgStopOver_Click()
{
    window_.player().imgStopOver_Click();
}

bool WindowTargets::playButtonShown()
{
    const skin::SkinButton& play = window_.player().controls.play;
    return !play.plain->isHidden() || !play.over->isHidden();
}

void WindowTargets::imgPlayOver_Click()
{
    window_.player().playback.imgPlayOver_Click();
}

void WindowTargets::imgPauseOver_Click()
{
    window_.player().playback.imgPauseOver_Click();
}

} // namespace corvane::app
