#pragma once

#include "web/HistoryTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane::data {
class DataControl;
}

namespace corvane::web {

class AddressBar;

// The history of what the user opened: pages that finished loading ("Web"),
// messenger texts ("MSN"), searches ("Search"), files opened from the address
// bar ("File") and every song that started playing ("Music"). It offers each
// address-bar mode its own entries and gives the music tab its "[Last 20]".
class History {
public:
    // The address of web tab Index while it is open; nothing for a tab that
    // is not.
    using TabAddress = std::function<std::optional<QString>(int Index)>;

    History(AddressBar& bar, TabAddress LocationURL);

    // What the history reads of the rest of the main window.
    struct Window {
        const data::DataControl* datHistory = nullptr; // its file holds the history
        std::function<bool()> Save_History;
        std::function<int()> currentbrowser;
        // The library's "[Last 20]" view from the newest played files,
        // newest first.
        std::function<void(const QStringList& newestFirst)> ShowMusicHistory;
        QWidget* parent = nullptr; // of the question before deleting
    };
    void attach(Window window);

    // Records one entry unless the rules of its kind refuse it: "Music"
    // always, the others only while Save_History is on and never a text
    // that some row already holds, in any letter case; a song only when it
    // is not the newest song again.
    void AddSiteToHistory(const QString& HistoryText, const QString& HistoryType);
    // "Music": the music tab's lists show the 20 newest songs, newest first.
    // Any other kind: the address bar's drop-down lists that kind's entries,
    // oldest first.
    void PopulateHistory(const QString& HistType);
    // Deletes every entry after asking; the settings rows stay.
    void mnuHistory_Click();

private:
    HistoryTable& table();
    void showLast20();
    void fillAddressList(const QString& kind);

    AddressBar& bar_;
    TabAddress locationURL_;
    Window window_;
    std::unique_ptr<HistoryTable> table_;
};

} // namespace corvane::web
