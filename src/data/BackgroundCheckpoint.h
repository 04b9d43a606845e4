#pragma once

#include <QString>
#include <atomic>
#include <thread>

namespace corvane::data {

// Copies a database file's write-ahead log back into the file on a thread of
// its own, through a connection of its own, so that the thread that has just
// committed a large change does not wait for the copy. Readers and writers go
// on meanwhile; a commit that would copy the log itself finds the copy under
// way and leaves it. Waits for the copy when it goes.
class BackgroundCheckpoint {
public:
    explicit BackgroundCheckpoint(const QString& path);
    ~BackgroundCheckpoint();
    BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
    BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

    bool done() const;

private:
    std::thread thread_;
    std::atomic<bool> done_ = false;
};

} // namespace corvane::data
