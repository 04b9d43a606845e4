/*
 * Appends a Music entry to tblHistory unless the newest Music entry has the same text, ignoring
 * case. Any other kind returns at once.
 */
#include "web/AddSiteToHistory.h"

#include "app/ErrorStyle.h"
#include "data/DataControl.h"

#include <optional>

namespace corvane::web {

namespace {

// The newest "Music" entry's text, walking from the last row back.
std::optional<QString> lastMusicEntry(data::RecordSet& rs)
{
    if (rs.RecordCount() == 0)
        return std::nullopt;
    // Walks back from the last row until before the first, so the first match is the newest. An
    // empty set returns without moving the cursor.
    for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious())
        if (rs.Fields(QStringLiteral("HistoryType")).toString() == QLatin1String("Music"))
            return rs.Fields(QStringLiteral("HistoryText")).toString();
    return std::nullopt;
}

} // namespace

void AddSiteToHistory(data::DataControl& datHistory, const QString& HistType, const QString& HistText)
{
    if (HistType != QLatin1String("Music"))
        return;
    app::skipOnError([&] {
        datHistory.setRecordSource(QStringLiteral("SELECT * from tblHistory"));
        data::RecordSet& rs = datHistory.Recordset();
        const std::optional<QString> last = lastMusicEntry(rs);
        if (last && last->compare(HistText, Qt::CaseInsensitive) == 0)
            return;
        qint64 lastId = 0;
        if (rs.RecordCount() > 0) {
            // lastMusicEntry leaves the cursor wherever it stopped, so MoveLast repositions it
            // before the id is read. The id comes from the last row the query returns, of any
            // kind, and the query has no ORDER BY.
            rs.MoveLast();
            lastId = rs.Fields(QStringLiteral("HistoryID")).toLongLong();
        }
        rs.AddNew();
        rs.SetField(QStringLiteral("HistoryID"), lastId + 1);
        rs.SetField(QStringLiteral("HistoryType"), HistType);
        rs.SetField(QStringLiteral("HistoryText"), HistText);
        rs.Update();
    });
}

} // namespace corvane::web
