#pragma once

#include <QString>

namespace corvane::data {
class DataControl;
}

namespace corvane::web {

// Records a history entry of a kind in tblHistory through the window's
// history control (datHistory). Now the kind "Music": the file that starts
// playing, always recorded, except right after an entry with the same text
// (letter case aside). The new row's HistoryID is the last row's plus 1.
// Other kinds are not recorded yet.
void AddSiteToHistory(data::DataControl& datHistory, const QString& HistType, const QString& HistText);

} // namespace corvane::web
