#pragma once

#include "web/PlayerAndLibrary.h"

namespace corvane::app {

class frmBrowser;

// The player and the library of the main window, as the browser calls them.
class WindowPlayerAndLibrary : public web::PlayerAndLibrary {
public:
    explicit WindowPlayerAndLibrary(frmBrowser& window) : window_(window) {}

    bool PlaySong(const QString& path) override;
    void AddMediaFromCommand(const QString& path) override;
    bool LibraryChanged() override;
    void ClearLibraryChanged() override;
    void AddPlayList(const QString& path) override;
    void Command1() override;
    void CueFile(const QString& path, const QString& caption) override;
    QStringList CuedPaths() override;
    QString NowPlayingTitle() override;
    void SendNowPlaying(const QString& messengerText) override;

private:
    frmBrowser& window_;
};

} // namespace corvane::app
