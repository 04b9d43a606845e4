#pragma once

#include "core/Links.h"
#include "web/SignInPages.h"

#include <QString>
#include <functional>

class QWidget;

namespace corvane::web {

class PlayerAndLibrary;

// What the browser reaches of the rest of the main window: the window itself
// (its caption; the parent of the browser's message and input boxes), the
// music page the music tab shows, the player and the library (through
// PlayerAndLibrary), the layout and the load. The window fills it in when it
// composes the parts; a link left out does nothing. The history has links of
// its own (History::Window).
struct WebWindow {
    QWidget* window = nullptr;
    // The music page: in front while the music tab is selected, hidden while
    // the music tab is closed.
    QWidget* fraMusicTab = nullptr;
    // The player and the library the address bar and the pages call.
    PlayerAndLibrary* media = nullptr;
    // The window's outer width in twips, as the layout counts it.
    std::function<int()> windowWidth;
    std::function<void()> Form_Resize;
    // The window is still loading (its load timer runs).
    std::function<bool()> loading;
    // The program was started with a command line and no song has been
    // played from the address bar since: true once, then false.
    std::function<bool()> takeStartedWithCommand;
    // The music tab closes: playback stops for good, every device closes,
    // the title empties and the messenger hears that nothing plays.
    std::function<void()> closeMusic;
    // Hides the player's video window.
    std::function<void()> hideVideoWindow;
    // The track list shows at least one track.
    std::function<bool()> libraryHasTracks;
    // Shows the "Add Media" window.
    std::function<void()> mnuAddToLibrary_Click;
    // The favourites file (dbFavs.mdb) the window's load bound; empty when
    // it was missing.
    std::function<QString()> favouritesFile;
    // A video or a visualisation is on, and the video area in the side
    // panel shows (true) or goes (false) with the panel.
    std::function<bool()> videoShown;
    std::function<void(bool)> showVideoArea;
    // The automatic sign-in may run: the log-in form allows several users
    // and the automatic log-in is on.
    std::function<bool()> signInAllowed;
    // The logged-in user's e-mail for a site, and the password, read from
    // the desktop's secret store at the call and given as stored; empty
    // when none is stored.
    std::function<QString(SignInSite)> siteEmail;
    std::function<QString(SignInSite)> sitePassword;
};

} // namespace corvane::web
