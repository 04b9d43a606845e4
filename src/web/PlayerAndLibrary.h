#pragma once

#include <QString>
#include <QStringList>

namespace corvane::web {

// What the browser asks of the player and the media library: the address
// bar plays, cues and imports files, and sends the messenger's text. The
// window's (app::WindowPlayerAndLibrary) is one of the browser's links; a
// test puts a recorder in its place.
class PlayerAndLibrary {
public:
    virtual ~PlayerAndLibrary() = default;

    // False when the file was refused (it is missing or no media).
    virtual bool PlaySong(const QString& path) = 0;
    virtual void AddMediaFromCommand(const QString& path) = 0;
    // A file really went into the library since the flag was cleared.
    virtual bool LibraryChanged() = 0;
    virtual void ClearLibraryChanged() = 0;
    virtual void AddPlayList(const QString& path) = 0;
    virtual void Command1() = 0;
    virtual void CueFile(const QString& path, const QString& caption) = 0;
    virtual QStringList CuedPaths() = 0;
    // The now-playing title (lblTrack).
    virtual QString NowPlayingTitle() = 0;
    // The user's own now-playing text becomes this one; the message goes
    // out with the song playing.
    virtual void SendNowPlaying(const QString& messengerText) = 0;
};

} // namespace corvane::web
