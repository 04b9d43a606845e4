#pragma once

#include "platform/system/Clock.h"

#include <QMap>
#include <QString>

namespace corvane::test {

struct HistoryRow {
    QString type;
    QString text;
    friend bool operator==(const HistoryRow&, const HistoryRow&) = default;
};

// Every row of tblHistory by HistoryID, read through a connection of its
// own, as another program would see the file.
QMap<qint64, HistoryRow> historyRows(const QString& historyFile);
// Writes a row through a connection of its own, replacing the row with that
// HistoryID; `remove` deletes it instead.
void putHistoryRow(const QString& historyFile, qint64 id, const QString& type, const QString& text);
void removeHistoryRow(const QString& historyFile, qint64 id);
// Runs one statement on the file through a connection of its own.
void execOnFile(const QString& databaseFile, const QString& sql);

// The program's clock stands at this time for the fixture's lifetime.
class FixedClock : public platform::Clock {
public:
    explicit FixedClock(const QDateTime& at) : at_(at) { platform::setClock(this); }
    ~FixedClock() override { platform::setClock(nullptr); }
    QDateTime now() const override { return at_; }

private:
    QDateTime at_;
};

} // namespace corvane::test
