#pragma once

#include "core/Links.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvane::library {

// What the library reaches of the rest of the main window: the layout, the
// splash's status caption, the window's keys, the history's "[Last 20]",
// the address bar, and later work's favourites, file association and video
// window. The
// window fills it in when it composes the parts; a link left out does
// nothing. The player the library plays through is a part it knows itself.
struct LibraryWindow {
    std::function<void()> Form_Resize;
    std::function<void(const QString&)> showLoading; // the splash's status caption
    // The window's keys: the key as Qt names it (Enter is 13) and the
    // modifiers held.
    std::function<void(int KeyCode, int Shift)> KeyDown;
    std::function<void(const QString&)> PopulateHistory;
    std::function<void()> LoadFavs;
    std::function<void()> cmdAssociate;
    std::function<void()> theresize; // settles the video window
    // The address bar's box (cmbAddress) is emptied.
    std::function<void()> clearAddress;
    // The preferences' playlist list ("Back Up"), in table order.
    std::function<void(const QStringList&)> fillEditPlayList;
    // The days since the last clean-up, as the settings load found them; and
    // a clean-up's end once its deletions are in the file: the date is
    // stored and the days become 0.
    std::function<qint64()> CleanUpAge;
    std::function<void()> cleanedUp;
    // The keyboard goes back to the address box (txtAddress).
    std::function<void()> focusAddress;
    // The address bar's box (cmbAddress): its text, and its key handler
    // (Enter is 13).
    std::function<QString()> cmbAddressText;
    std::function<void(int KeyCode, int Shift)> cmbAddress_KeyDown;
};

} // namespace corvane::library
