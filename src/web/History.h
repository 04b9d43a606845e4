#pragma once

#include <QString>

namespace corvane::web {

// The history of what the user opened: pages, messenger texts, searches,
// files and songs, as rows of tblHistory.
class History {
public:
    // Records one entry of a kind ("Web", "MSN", "Search", "File", "Music");
    // the history decides itself whether it is kept (not built yet).
    void AddSiteToHistory(const QString& HistoryText, const QString& HistoryType);
};

} // namespace corvane::web
