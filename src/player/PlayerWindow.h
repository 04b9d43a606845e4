#pragma once

#include "core/Links.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace corvane::player {

// What the player reaches of the rest of the main window: the library's
// play counts, the history, the layout, the side panel that holds the video
// area, the track list, the address box and the preference that lets the
// song playing be told to the desktop. The window fills it in (the
// play counts: the library); a link left out does nothing.
struct PlayerWindow {
    // Counts one more play of the library's song with this file.
    std::function<void(const QString& filename)> AddPlayCount;
    // Records a history entry of a kind ("Music": the file that starts).
    std::function<void(const QString& HistType, const QString& HistText)> AddSiteToHistory;
    // The window is still loading (its load timer runs): plays are not counted.
    std::function<bool()> loading;
    std::function<void()> Form_Resize;
    // The side panel with the video area is open, and the button that
    // opens and closes it.
    std::function<bool()> sidePanelOpen;
    std::function<void()> cmdFavs_Click;
    // Plays the track selected in the track list.
    std::function<void()> lstTracks_DblClick;
    // The keyboard goes back to the address box.
    std::function<void()> focusAddress;
    // The address bar's text (cmbAddress.Text) and its key handler (Enter: 13).
    std::function<QString()> cmbAddressText;
    std::function<void(int KeyCode, int Shift)> cmbAddress_KeyDown;
    // Cues a file (its path and the text the cue list shows): the cue list
    // plays before the queue. The library fills it.
    std::function<void(const QString& path, const QString& caption)> CueFile;
    // The preference Allow_MSN_Name (settings record 11): the now-playing
    // message goes out only while it is on.
    std::function<bool()> Allow_MSN_Name;
    // The parent of the player's message and input boxes.
    QWidget* window = nullptr;
};

} // namespace corvane::player
