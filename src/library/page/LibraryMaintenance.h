#pragma once

#include "library/maintenance/LibraryCleanUp.h"

#include <QObject>

namespace corvane::player {
class PlayerPart;
}

namespace corvane::library {

class LibraryPart;

// The library's maintenance: the clean-up of the rows whose file is gone and
// of the paths stored more than once (Music Player > "Clean-up Duplicates"),
// emptying the library and resetting every play count (the preferences'
// History page asks and calls these). One action at a time: while one runs,
// busyChanged(true) turns the menu entry and the page's buttons off.
class LibraryMaintenance : public QObject {
    Q_OBJECT
public:
    LibraryMaintenance(LibraryPart& library, player::PlayerPart& player);
    ~LibraryMaintenance() override;

    // Asks, then searches the files from a worker thread with the progress
    // frame up, and deletes what it found in one transaction. The lists are
    // reloaded at the end, whatever the answer.
    void mnuCleanUp_Click();
    // Deletes every song, folder and playlist together. False when the
    // library could not be written: then nothing was deleted.
    bool EmptyLibrary();
    // Every song's play count becomes 0 together. False when the library
    // could not be written: then no count changed.
    bool ResetPlayCounts();

    bool busy() const { return busy_; }

    // Where the clean-up looks for the mounted volumes and how it asks about
    // a file (tests put their own here).
    LibraryCleanUp::Options cleanUpOptions;

signals:
    void busyChanged(bool busy);

private:
    void setBusy(bool busy);
    void cleanUpEnded(const CleanUpResult& result);
    void endSteps();
    // The cue list and the play queue forget the songs the library lost.
    void dropGone();

    LibraryPart& library_;
    player::PlayerPart& player_;
    LibraryCleanUp* cleanUp_ = nullptr; // the running clean-up, a child of this
    bool busy_ = false;
    bool hourglass_ = false;
};

} // namespace corvane::library
