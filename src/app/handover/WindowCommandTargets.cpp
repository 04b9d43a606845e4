/*
 * Passes the hand-over's calls on to the main window: raising it, filling or opening its address
 * box, and the music page's work, which goes through one MusicTargets made on first need. The
 * media-file calls open with startMediaFiles, which marks the command as the music tab's before
 * the import starts, and close with endMediaFiles.
 */
#include "app/handover/WindowCommandTargets.h"

#include "app/window/frmBrowser.h"
#include "web/WebPart.h"

#include <QLineEdit>

namespace corvane::app {

WindowCommandTargets::~WindowCommandTargets() = default;

void WindowCommandTargets::ActivateWindow()
{
    if (!window_.isVisible())
        return; // logged out, or still behind the splash
    // Only the minimized bit is cleared, so a window that was maximized comes back maximized.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.raise();
    window_.activateWindow();
}

void WindowCommandTargets::setAddressText(const QString& text)
{
    window_.web().txtAddress->setText(text);
}

// The address box gets the address, then Enter there: handled as typed.
void WindowCommandTargets::openAddress(const QString& address)
{
    window_.web().txtAddress->setText(address);
    window_.web().txtAddress_KeyDown(13, 0);
}

MusicTargets& WindowCommandTargets::music()
{
    // Made at the first music call, not with this object, so the window's player and library parts
    // are reached only once a command needs them.
    if (!music_)
        music_ = std::make_unique<MusicTargets>(window_.player(), window_.library());
    return *music_;
}

void WindowCommandTargets::startMediaFiles()
{
    window_.mailbox().MusicTabFromCommand = true;
    music().startMediaFiles();
}

void WindowCommandTargets::endMediaFiles() { music().endMediaFiles(); }
void WindowCommandTargets::AddOpenWith(const QString& path) { music().AddOpenWith(path); }
void WindowCommandTargets::CueFile(const QString& path, const QString& caption) { music().CueFile(path, caption); }
library::FileAdded WindowCommandTargets::AddMediaFromCommand(const QString& path)
{
    return music().AddMediaFromCommand(path);
}
void WindowCommandTargets::startOpenWith() { music().startOpenWith(); }
void WindowCommandTargets::Command1() { music().Command1(); }

} // namespace corvane::app
