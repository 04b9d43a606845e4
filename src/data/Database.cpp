#include "data/Database.h"

#include "data/DataError.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>
#include <QUrl>
#include <QUuid>
#include <unistd.h>

namespace corvane::data {

namespace {
// Never destroyed: a Database that outlives main() (held by a window when
// the process ends through exit()) still finds it, whatever order the exit
// handlers run in.
QMap<QString, std::weak_ptr<Database>>& openFiles()
{
    static auto* files = new QMap<QString, std::weak_ptr<Database>>;
    return *files;
}
} // namespace

std::shared_ptr<Database> Database::open(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto existing = openFiles().value(key).lock())
        return existing;
    std::shared_ptr<Database> db(new Database(key));
    openFiles().insert(key, db);
    return db;
}

Database::Database(const QString& path)
    : path_(path), connectionName_(QStringLiteral("corvane-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    openConnection();
}

void Database::openConnection()
{
    const QString& path = path_;
    if (!QFileInfo(path).isFile())
        throw DataError(QStringLiteral("Could not find file '%1'.").arg(path));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    // mode=rw: SQLite opens the file for reading and writing but never
    // creates it, even if it vanishes between the check above and here.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    db_.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    if (!db_.open()) {
        const QString why = db_.lastError().text();
        closeConnection();
        throw DataError(QStringLiteral("Could not open '%1': %2").arg(path, why));
    }
    // WAL with synchronous=NORMAL: a commit does not wait for the disk, and
    // nothing committed is lost when the program crashes. The first statement
    // is where a file that is not a database fails; its connection goes.
    try {
        exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    } catch (const DataError&) {
        closeConnection();
        throw;
    }
}

sqlite3* Database::handle() const
{
    if (handle_)
        return handle_;
    const QVariant v = db_.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw DataError(QStringLiteral("The database connection has no SQLite handle."));
    handle_ = *static_cast<sqlite3* const*>(v.constData());
    return handle_;
}

void Database::reopenIfWritableNow()
{
    if (!db_.isValid() || transactionDepth_ > 0 || sqlite3_db_readonly(handle(), "main") != 1)
        return;
    if (::access(QFile::encodeName(path_).constData(), W_OK) != 0)
        return; // still write-protected: the write fails as it would
    closeConnection();
    openConnection();
}

Database::~Database()
{
    openFiles().remove(path_);
    closeConnection();
}

void Database::closeConnection()
{
    statements_.clear();
    sqlite3_finalize(dataVersion_);
    dataVersion_ = nullptr;
    handle_ = nullptr;
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlQuery& Database::prepared(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it != statements_.end())
        return *it;
    QSqlQuery query(db_);
    if (!query.prepare(sql))
        throw DataError(query.lastError().text());
    return *statements_.insert(sql, std::move(query));
}

void Database::exec(const QString& sql)
{
    QSqlQuery query(db_);
    if (!query.exec(sql))
        throw DataError(query.lastError().text());
}

Database::ChangeCounters Database::changeCounters() const
{
    sqlite3* db = handle();
    if (!dataVersion_ && sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &dataVersion_, nullptr) != SQLITE_OK)
        throw DataError(QString::fromUtf8(sqlite3_errmsg(db)));
    ChangeCounters counters;
    if (sqlite3_step(dataVersion_) == SQLITE_ROW)
        counters.dataVersion = sqlite3_column_int64(dataVersion_, 0);
    sqlite3_reset(dataVersion_);
    counters.totalChanges = sqlite3_total_changes64(db);
    return counters;
}

Transaction::Transaction(Database& db) : db_(db)
{
    outer_ = db_.transactionDepth_ == 0;
    if (outer_ && !db_.db_.transaction())
        throw DataError(db_.db_.lastError().text());
    ++db_.transactionDepth_;
}

Transaction::~Transaction()
{
    if (!done_) {
        --db_.transactionDepth_;
        if (outer_)
            db_.db_.rollback();
    }
}

void Transaction::commit()
{
    if (done_)
        return;
    if (outer_ && !db_.db_.commit())
        throw DataError(db_.db_.lastError().text());
    done_ = true;
    --db_.transactionDepth_;
}

} // namespace corvane::data
