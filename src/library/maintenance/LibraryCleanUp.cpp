/*
 * Runs the library clean-up in two halves. A worker thread runs searchLibrary over a snapshot of
 * the song table and posts its throttled progress and its findings back to the program thread. On
 * the program thread, searchEnded keeps only the rows the refreshed store still holds unchanged
 * and opens one deletion through the store. A zero-interval timer then drives deleteStep through
 * deleting, committing and finishing. Every outcome, including a failure inside start, goes
 * through end, which resets the run's state and emits finished once.
 */
#include "library/maintenance/LibraryCleanUp.h"

#include "library/store/LibraryStore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

namespace corvane::library {

namespace {

// The program thread hears of the search at most this often (and at each
// change of phase), so the counters move without flooding its events.
constexpr qint64 kReportEveryMs = 30;

// The deletion's steps on the program thread: short enough that the window
// keeps drawing between them.
constexpr int kStepMs = 25;

} // namespace

CleanUpFindings searchLibrary(const std::vector<Song>& songs, const platform::FileProbe& probe,
                              const std::atomic<bool>& cancel,
                              const std::function<void(const CleanUpProgress&)>& progress, std::size_t batch)
{
    CleanUpFindings found;
    CleanUpProgress done;
    const auto tell = [&] {
        if (progress)
            progress(done);
    };
    // A batch of 0 would never advance `at`, so it counts as 1.
    batch = std::max<std::size_t>(batch, 1);
    std::vector<const Song*> staying; // rows with a path that stay, in SongID order
    staying.reserve(songs.size());
    for (std::size_t at = 0; at < songs.size(); at += batch) {
        // Cancel is looked at only between batches, so a stop waits for at most one batch of
        // file-system queries.
        if (cancel.load(std::memory_order_relaxed)) {
            found.cancelled = true;
            return found;
        }
        const std::size_t end = std::min(songs.size(), at + batch);
        for (std::size_t i = at; i < end; ++i) {
            const Song& song = songs[i];
            if (song.FilePath.isEmpty())
                continue;
            ++done.checked;
            switch (probe.state(song.FilePath)) {
            case platform::FileState::Missing:
                // A missing row is not added to staying, so it can never be the kept row of a
                // duplicate.
                found.missing.push_back({song.SongID, song.FilePath, 0});
                ++done.missing;
                break;
            // An unknown state keeps the row and lets it take part in the duplicate search.
            case platform::FileState::Unknown:
                ++found.unknown;
                staying.push_back(&song);
                break;
            case platform::FileState::Exists:
                staying.push_back(&song);
                break;
            }
        }
        tell();
    }
    if (staying.empty())
        return found;

    // The phase changes before the report, so the worker's throttle always lets this report
    // through.
    done.findingDuplicates = true;
    tell();
    // Rows are taken in the order of `songs`: if path X is held by SongIDs 3, 7 and 9, then 3
    // stays and the duplicates are (7, X, 3) and (9, X, 3).
    QHash<QString, qint64> firstOf; // path -> the lowest SongID holding it
    firstOf.reserve(qsizetype(staying.size()));
    for (const Song* song : staying) {
        const auto first = firstOf.constFind(song->FilePath);
        if (first == firstOf.cend())
            firstOf.insert(song->FilePath, song->SongID);
        else
            found.duplicates.push_back({song->SongID, song->FilePath, *first});
    }
    // A cancel during the hash pass still returns the full duplicate list, marked cancelled.
    if (cancel.load(std::memory_order_relaxed))
        found.cancelled = true;
    return found;
}

LibraryCleanUp::LibraryCleanUp(LibraryStore& store, QObject* parent) : LibraryCleanUp(store, Options{}, parent) {}

LibraryCleanUp::LibraryCleanUp(LibraryStore& store, Options options, QObject* parent)
    : QObject(parent), store_(store), options_(std::move(options))
{
    // A timer rather than queued calls: the timers take turns, so the
    // window's own timers tick between the steps too.
    stepTimer_.setInterval(0);
    connect(&stepTimer_, &QTimer::timeout, this, &LibraryCleanUp::deleteStep);
}

LibraryCleanUp::~LibraryCleanUp()
{
    // The worker sees the flag at its next batch, so the join below waits for at most one batch.
    cancel_ = true;
    joinWorker();
    deletion_.reset(); // not committed: rolled back
}

void LibraryCleanUp::joinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

void LibraryCleanUp::cancel()
{
    cancel_ = true;
}

bool LibraryCleanUp::start()
{
    if (running_)
        return false;
    // This reaps a worker that has already ended but was not joined, so that worker_ can be
    // reassigned.
    joinWorker();
    running_ = true;
    cancel_ = false;
    result_ = CleanUpResult();
    emit statusChanged(kSearchingFiles);
    emit countersChanged(0, 0);
    try {
        store_.refresh();
    } catch (const std::exception& e) { // the library cannot be read: nothing to clean
        // end emits finished before start returns, and true still tells the caller the run has
        // begun and ended.
        end(CleanUpResult::Failed, QString::fromUtf8(e.what()));
        return true;
    }
    const std::shared_ptr<const std::vector<Song>> songs = store_.songTable(); // stays as it is for the worker
    // The lambda captures the options by value and the snapshot by shared pointer, so neither
    // changes under the worker.
    worker_ = std::thread([this, songs, options = options_] {
        auto findings = std::make_shared<CleanUpFindings>();
        QString error;
        try {
            const platform::FileProbe probe(platform::MountTable::read(options.mounts), options.stat);
            QElapsedTimer sinceReport;
            sinceReport.start();
            bool phaseTwo = false;
            *findings = searchLibrary(
                *songs, probe, cancel_,
                [&](const CleanUpProgress& progress) {
                    // A report is skipped while it is in the same phase and within 30 ms of the
                    // previous one; a change of phase always goes out.
                    if (progress.findingDuplicates == phaseTwo && sinceReport.elapsed() < kReportEveryMs)
                        return;
                    phaseTwo = progress.findingDuplicates;
                    sinceReport.restart();
                    QMetaObject::invokeMethod(this, [this, progress] { report(progress); }, Qt::QueuedConnection);
                },
                options.batch);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("the search of the files failed");
        }
        // This is posted after every run, also after an exception, so the program thread always
        // ends the run.
        QMetaObject::invokeMethod(this, [this, findings, error] { searchEnded(findings, error); },
                                  Qt::QueuedConnection);
    });
    return true;
}

void LibraryCleanUp::report(const CleanUpProgress& progress)
{
    // A report that was queued before end arrives after the run and is dropped.
    if (!running_)
        return;
    if (progress.findingDuplicates)
        emit statusChanged(kFindingDuplicates);
    emit countersChanged(0, progress.missing);
}

void LibraryCleanUp::searchEnded(const std::shared_ptr<CleanUpFindings>& findings, const QString& error)
{
    // The worker has posted this as its last act, so the join returns almost at once.
    joinWorker();
    result_ = CleanUpResult();
    result_.keptUnknown = findings->unknown;
    if (!error.isEmpty())
        return end(CleanUpResult::Failed, error);
    if (findings->cancelled || cancel_)
        return end(CleanUpResult::Cancelled);
    result_.duplicatesFound = qint64(findings->duplicates.size());
    emit countersChanged(result_.duplicatesFound, qint64(findings->missing.size()));
    if (!findings->duplicates.empty())
        emit statusChanged(kRemovingDuplicates);

    // Only rows that are still as the search saw them go.
    std::vector<qint64> doomed;
    doomed.reserve(findings->missing.size() + findings->duplicates.size());
    QHash<qint64, qint64> repoint;
    missingDoomed_ = 0;
    try {
        store_.refresh();
        // A row counts only if its SongID still holds the same path. A SongID that was reused for
        // another file fails this check and is left alone.
        const auto unchanged = [&](qint64 SongID, const QString& FilePath) {
            const Song* song = store_.song(SongID);
            return song && song->FilePath == FilePath;
        };
        for (const CleanUpFindings::Row& row : findings->missing)
            if (unchanged(row.SongID, row.FilePath)) {
                doomed.push_back(row.SongID);
                ++missingDoomed_;
            }
        // Both ends of a duplicate must be unchanged, so the playlist rows are repointed only to a
        // row that still holds the path.
        for (const CleanUpFindings::Row& row : findings->duplicates)
            if (unchanged(row.SongID, row.FilePath) && unchanged(row.keptSongID, row.FilePath)) {
                doomed.push_back(row.SongID);
                repoint.insert(row.SongID, row.keptSongID);
            }
        if (doomed.empty())
            return end(CleanUpResult::Done);
        std::sort(doomed.begin(), doomed.end()); // the table's order: fewer pages to visit
        // doomed is moved into the deletion, so this set keeps the SongIDs for the result.
        doomed_ = QSet<qint64>(doomed.begin(), doomed.end());
        deletion_ = store_.beginDeleteSongs(std::move(doomed), repoint);
        stage_ = Stage::Deleting;
    } catch (const std::exception& e) {
        return end(CleanUpResult::Failed, QString::fromUtf8(e.what()));
    } catch (...) {
        return end(CleanUpResult::Failed, QStringLiteral("the deletion failed"));
    }
    // The timer starts only after the deletion was opened, because every early return above has
    // already ended the run.
    stepTimer_.start();
}

void LibraryCleanUp::deleteStep()
{
    // A tick that comes after end has reset the deletion does nothing.
    if (!deletion_)
        return;
    try {
        // The statements, the commit and the rows in memory following it:
        // each a step of its own.
        switch (stage_) {
        case Stage::Deleting:
            if (cancel_) {
                deletion_.reset(); // rolled back
                return end(CleanUpResult::Cancelled);
            }
            // The step runs for about 25 ms and then returns to the event loop. When it answers
            // false no statements remain, and the next tick commits.
            if (!deletion_->step(kStepMs))
                stage_ = Stage::Committing;
            return;
        case Stage::Committing:
            if (cancel_) {
                deletion_.reset();
                return end(CleanUpResult::Cancelled);
            }
            deletion_->commit();
            stage_ = Stage::Finishing;
            return;
        case Stage::Finishing:
            // There is no cancel check here: the commit has already happened, so the run can only
            // finish as Done.
            deletion_->finish();
            deletion_.reset();
            break;
        }
    } catch (const std::exception& e) {
        // The deletion is dropped before end, so no further tick can reach it.
        deletion_.reset();
        return end(CleanUpResult::Failed, QString::fromUtf8(e.what()));
    } catch (...) {
        deletion_.reset();
        return end(CleanUpResult::Failed, QStringLiteral("the deletion failed"));
    }
    // This counter takes the rows of missing files only, not the deleted duplicates.
    result_.duplicatesRemoved = missingDoomed_;
    result_.removedSongIds = doomed_;
    end(CleanUpResult::Done);
}

void LibraryCleanUp::end(CleanUpResult::Outcome outcome, const QString& error)
{
    result_.outcome = outcome;
    result_.error = error;
    // Only a committed run reports removals, so a cancelled or failed run never claims deleted
    // rows.
    if (outcome != CleanUpResult::Done) {
        result_.duplicatesRemoved = 0;
        result_.removedSongIds.clear();
    }
    stepTimer_.stop();
    doomed_.clear();
    // running_ is cleared before the signals, so a finished handler may call start again.
    running_ = false;
    // The member is reset for the next run, and the signals carry this run's copy.
    const CleanUpResult result = std::exchange(result_, {});
    emit countersChanged(result.duplicatesFound, result.duplicatesRemoved);
    emit finished(result);
}

} // namespace corvane::library
