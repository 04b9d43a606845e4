#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::data {

// One open SQLite database file. Controls bound to the same file share one
// Database (and so one connection); it closes when the last of them goes.
// Opening never creates a file: a missing file is an error.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The shared Database for this file, opened on first use.
    static std::shared_ptr<Database> open(const QString& path);

    const QString& path() const { return path_; }
    QSqlDatabase& connection() { return db_; }
    // The SQLite handle under the Qt connection, for reading whole tables
    // without a QVariant round trip per cell.
    sqlite3* handle() const;

    // A prepared statement for this SQL text, prepared once and reused.
    QSqlQuery& prepared(const QString& sql);

    // Runs one statement that takes no values and returns no rows.
    void exec(const QString& sql);

    // SQLite opens a file it may not write read-only, and the connection
    // then refuses every write for as long as it lives. When the file can be
    // written now, the connection is opened again (outside a transaction;
    // its prepared statements go): a writer calls this before it writes.
    void reopenIfWritableNow();

    // What tells that the file has changed: SQLite's data_version (commits
    // of other connections) and this connection's own total of changed rows.
    struct ChangeCounters {
        qint64 dataVersion = -1;
        qint64 totalChanges = -1;
        friend bool operator==(const ChangeCounters&, const ChangeCounters&) = default;
    };
    ChangeCounters changeCounters() const;

private:
    explicit Database(const QString& path);
    void openConnection();
    void closeConnection();
    friend class Transaction;

    QString path_;
    QString connectionName_;
    QSqlDatabase db_;
    QHash<QString, QSqlQuery> statements_;
    mutable sqlite3* handle_ = nullptr;
    mutable sqlite3_stmt* dataVersion_ = nullptr; // PRAGMA data_version, prepared once
    int transactionDepth_ = 0;
};

// Runs a group of writes as one transaction: committed by commit(), rolled
// back when it goes out of scope without one. Nested transactions join the
// outer one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool outer_ = false;
    bool done_ = false;
};

} // namespace corvane::data
