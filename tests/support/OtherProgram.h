#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

struct sqlite3;

namespace corvane::test {

// A media file written as another program would: a connection of its own.
class OtherProgram {
public:
    explicit OtherProgram(const QString& mediaFile);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // One statement with its values bound in order.
    void exec(const QString& sql, std::initializer_list<QVariant> values = {});
    void addSong(qint64 SongID, const QString& FilePath, const QString& artist, const QString& title,
                 qint64 PlayCount = 0);
    void addPlayListRow(qint64 PlayListID, const QString& Name, qint64 SongID, const QString& artist = QString(),
                        const QString& title = QString());
    void begin() { exec(QStringLiteral("BEGIN")); }
    void commit() { exec(QStringLiteral("COMMIT")); }

private:
    sqlite3* db_ = nullptr;
};

} // namespace corvane::test
