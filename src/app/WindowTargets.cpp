/*
 * Carries out the hand-over's and the keys' requests on the main window by forwarding each one to
 * the web, player or library part that the window exposes. Music requests go through a
 * MusicTargets object made on first use and kept for the life of this object. Starting media files
 * also sets the mailbox flag that makes the next settings load open the music tab. Window
 * activation does nothing while the window is hidden.
 */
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
    // Clears only the minimized bit, keeping a maximized or full-screen state, so a minimized
    // window comes back at its earlier size before it is raised and activated.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.raise();
    window_.activateWindow();
}

void WindowTargets::setAddressText(const QString& text)
{
    window_.web().txtAddress->setText(text);
}

MusicTargets& WindowTargets::music()
{
    // Made on the first music request and reused by every later one; it binds to the window's
    // player and library parts.
    if (!music_)
        music_ = std::make_unique<MusicTargets>(window_.player(), window_.library());
    return *music_;
}

void WindowTargets::startMediaFiles()
{
    // The flag is set before the music work runs and stays set for the next settings load to read.
    window_.mailbox().MusicTabFromCommand = true;
    music().startMediaFiles();
}

void WindowTargets::endMediaFiles() { music().endMediaFiles(); }
void WindowTargets::AddOpenWith(const QString& path) { music().AddOpenWith(path); }
void WindowTargets::CueFile(const QString& path, const QString& caption) { music().CueFile(path, caption); }
bool WindowTargets::AddMediaFromCommand(const QString& path) { return music().AddMediaFromCommand(path); }
void WindowTargets::startOpenWith() { music().startOpenWith(); }
void WindowTargets::Command1() { music().Command1(); }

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
    // Moves the current alias back to position 0 through the media layer, leaving the choice of
    // track unchanged.
    Media::MciSeek(window_.player().CurrentAlias, 0);
}

void WindowTargets::imgStopOver_Click()
{
    window_.player().imgStopOver_Click();
}

bool WindowTargets::playButtonShown()
{
    const skin::SkinButton& play = window_.player().controls.play;
    // The play button counts as shown when either of its two images, plain or hover, is visible.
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
