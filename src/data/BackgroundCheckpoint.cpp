#include "data/BackgroundCheckpoint.h"

#include <QFile>
#include <sqlite3.h>

namespace corvane::data {

BackgroundCheckpoint::BackgroundCheckpoint(const QString& path)
{
    thread_ = std::thread([this, file = QFile::encodeName(path)] {
        sqlite3* db = nullptr;
        // Never creates the file; a checkpoint that cannot run now is left
        // to the next commit.
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close(db);
        done_ = true;
    });
}

BackgroundCheckpoint::~BackgroundCheckpoint()
{
    if (thread_.joinable())
        thread_.join();
}

bool BackgroundCheckpoint::done() const
{
    return done_;
}

} // namespace corvane::data
