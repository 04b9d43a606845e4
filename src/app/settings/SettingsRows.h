#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

namespace corvane::data {
class Database;
}

namespace corvane::app {

// A Boolean as a settings row holds it.
inline const QString kSettingTrue = QStringLiteral("True");
inline const QString kSettingFalse = QStringLiteral("False");
inline QString settingText(bool on)
{
    return on ? kSettingTrue : kSettingFalse;
}

// The settings rows of tblHistory (HistoryID 1 to 20), read and written
// through the history file's own connection, so they are always the rows as
// they are now, whatever a window's record set last saw. The history entries
// that follow them in the table are never read here. Every failure raises
// data::DataError.
class SettingsRows {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 20;

    explicit SettingsRows(const QString& historyFile);

    struct Row {
        qint64 id;
        QString text; // an empty field reads as an empty text
    };
    // The settings rows from `first` to `last` that are there, by their
    // keys, in key order (whatever other rows the table holds).
    QList<Row> rows(int first, int last);
    // The settings identifiers that have a row.
    QSet<int> presentIds();

    struct Write {
        int id;
        QString text;
        enum Kind {
            Edit,     // HistoryType "Settings" and HistoryText, when the row is there
            TextOnly, // only HistoryText, when the row is there
            Store,    // the row as a settings row, made when it is missing
        } kind = Edit;
    };
    // All writes or none: one transaction, rolled back on the first failure.
    // A connection that could not write because the file was write-protected
    // when it opened is opened again first.
    void write(const QList<Write>& writes);

private:
    std::shared_ptr<data::Database> db_;
};

} // namespace corvane::app
