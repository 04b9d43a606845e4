#pragma once

#include "library/store/LibraryStore.h"
#include "platform/files/FileProbe.h"
#include "platform/files/MountTable.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace corvane::library {

// The clean-up's phases as the progress panel names them.
inline const QString kSearchingFiles = QStringLiteral("Searching files");
inline const QString kFindingDuplicates = QStringLiteral("Finding duplicates");
inline const QString kRemovingDuplicates = QStringLiteral("Removing duplicates");

// What the search found in one copy of the song table.
struct CleanUpFindings {
    struct Row {
        qint64 SongID = 0;
        QString FilePath;
        qint64 keptSongID = 0; // a duplicate: the row of its path that stays
    };
    // The rows whose file does not exist.
    std::vector<Row> missing;
    // The rows whose path a row with a lower SongID holds too, among the rows
    // that stay: a path stored k times gives k - 1 of them.
    std::vector<Row> duplicates;
    // The rows kept because the file system could not tell (no permission,
    // no answer, a volume not mounted).
    qint64 unknown = 0;
    bool cancelled = false;
};

// How far the search has come.
struct CleanUpProgress {
    bool findingDuplicates = false; // the second phase has begun
    qint64 checked = 0;             // rows asked about
    qint64 missing = 0;
};

// Asks the file system about every song with a path, `batch` rows at a time
// (after each batch it looks at `cancel` and reports), then finds the paths
// stored more than once, byte for byte, with a hash. Rows without a path are
// left alone. Touches nothing but its arguments, so it runs on any thread.
CleanUpFindings searchLibrary(const std::vector<Song>& songs, const platform::FileProbe& probe,
                              const std::atomic<bool>& cancel,
                              const std::function<void(const CleanUpProgress&)>& progress = {},
                              std::size_t batch = 512);

// How a clean-up ended.
struct CleanUpResult {
    enum Outcome {
        Done,      // committed (or nothing to write): the clean-up's date may be stored now
        Cancelled, // stopped before anything was written
        Failed,    // the library could not be read, or the write failed and was rolled back:
                   // the library is as before
    };
    Outcome outcome = Cancelled;
    qint64 duplicatesFound = 0;   // "Duplicates found:": surplus rows of paths stored more than once
    qint64 duplicatesRemoved = 0; // "Duplicates removed:": rows deleted because their file is missing
    qint64 keptUnknown = 0;       // rows kept because the file system could not tell
    QSet<qint64> removedSongIds;  // every song deleted, missing or duplicate
    QString error;                // why it failed
};

// The clean-up of the library: rows of files that are gone are deleted, and
// of each path stored more than once the row with the lowest SongID stays,
// every playlist row of the others pointing at it. The file system is asked
// from a worker thread (it may be slow: a network share, thousands of rows);
// the program thread gets the phase and the counters as they move, then
// writes everything in one transaction through the store, in steps between
// which it handles its events. Nothing is committed before the last step: a
// clean-up stopped or killed half-way leaves the library as it was. Rows
// that changed meanwhile (deleted, or their SongID given to another file)
// are left alone.
class LibraryCleanUp : public QObject {
    Q_OBJECT
public:
    struct Options {
        platform::MountSources mounts;
        platform::StatError stat = platform::statError;
        std::size_t batch = 512;
    };

    explicit LibraryCleanUp(LibraryStore& store, QObject* parent = nullptr);
    LibraryCleanUp(LibraryStore& store, Options options, QObject* parent = nullptr);
    // Stops the clean-up and waits for its thread; what was not committed
    // is rolled back.
    ~LibraryCleanUp() override;

    // Starts the search; false (and nothing happens) while one runs. A
    // library that cannot be read ends it at once (finished() with Failed).
    bool start();
    // Asks the clean-up to stop: finished() follows with Cancelled, nothing
    // written (what the write had done is rolled back). Once the write has
    // been committed it comes too late.
    void cancel();
    bool running() const { return running_; }

signals:
    void statusChanged(const QString& status);
    void countersChanged(qint64 duplicatesFound, qint64 duplicatesRemoved);
    void finished(const corvane::library::CleanUpResult& result);

private:
    void report(const CleanUpProgress& progress);
    void searchEnded(const std::shared_ptr<CleanUpFindings>& findings, const QString& error);
    void deleteStep();
    void end(CleanUpResult::Outcome outcome, const QString& error = {});
    void joinWorker();

    LibraryStore& store_;
    Options options_;
    bool running_ = false;
    std::atomic<bool> cancel_ = false;
    std::thread worker_;
    std::unique_ptr<LibraryStore::SongDeletion> deletion_;
    enum class Stage { Deleting, Committing, Finishing } stage_ = Stage::Deleting;
    QTimer stepTimer_; // a step each time the program thread comes back to its events
    CleanUpResult result_; // the run's, as far as it has come
    QSet<qint64> doomed_;
    qint64 missingDoomed_ = 0;
};

} // namespace corvane::library
