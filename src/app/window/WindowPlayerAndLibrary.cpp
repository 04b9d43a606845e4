/*
 * Adapts the browser's PlayerAndLibrary interface to the window by forwarding each call to the
 * window's player or library part. The part is looked up at call time. The adapter holds no state
 * but the window reference, so a call works only once the window has made those parts.
 */
#include "app/window/WindowPlayerAndLibrary.h"

#include "app/window/frmBrowser.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"

#include <QLabel>

namespace corvane::app {

bool WindowPlayerAndLibrary::PlaySong(const QString& path)
{
    return window_.player().PlaySong(path);
}

void WindowPlayerAndLibrary::AddMediaFromCommand(const QString& path)
{
    window_.library().AddMediaFromCommand(path);
}

bool WindowPlayerAndLibrary::LibraryChanged()
{
    // Reading the library's flag leaves it set; the caller clears it with ClearLibraryChanged.
    return window_.library().LibraryChanged;
}

void WindowPlayerAndLibrary::ClearLibraryChanged()
{
    window_.library().LibraryChanged = false;
}

void WindowPlayerAndLibrary::AddPlayList(const QString& path)
{
    window_.library().AddPlayList(path);
}

void WindowPlayerAndLibrary::Command1()
{
    window_.library().Command1();
}

void WindowPlayerAndLibrary::CueFile(const QString& path, const QString& caption)
{
    window_.library().CueFile(path, caption);
}

QStringList WindowPlayerAndLibrary::CuedPaths()
{
    return window_.library().CuedPaths();
}

QString WindowPlayerAndLibrary::NowPlayingTitle()
{
    // The title is whatever the track label shows at that moment.
    return window_.player().controls.lblTrack->text();
}

void WindowPlayerAndLibrary::SendNowPlaying(const QString& messengerText)
{
    player::PlayerPart& player = window_.player();
    player.MessengerText = messengerText; // every later song is told with it too
    // The text is stored before telling, so this message already uses it.
    player.playback.tellNowPlaying();
}

} // namespace corvane::app
