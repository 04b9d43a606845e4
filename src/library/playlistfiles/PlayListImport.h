#pragma once

#include "library/playlistfiles/PlayListFile.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace corvane::library {

class LibraryStore;

// What the progress frame shows while an import runs: the playlist's name
// (lblStatus) and the two counters, "Tracks found:" (lblFoundNo) and
// "Tracks missing:" (lblDuplicatesNoRemoved).
struct ImportProgress {
    QString name;
    int found = 0;
    int missing = 0;
};

// A new playlist's name, trimmed, is taken when it equals the trimmed name
// of any playlist row or one of the view chooser's fixed views.
bool playListNameTaken(LibraryStore& store, const QString& trimmedName);

// How an import ended.
enum class ImportOutcome {
    NoFile,       // no such file: nothing happened, nothing was shown
    Unreadable,   // no regular file, over 1 MiB, a line over 4 KiB or a NUL byte
    NoLines,      // not one line that is not blank
    TooManyLines, // more than 1000 lines that are not blank
    Cancelled,    // the name was asked for and none given: nothing written
    Failed,       // the library could not be written: nothing of it was kept
    Added,        // the playlist was written, "Playlist was added successfully." or the missing songs shown
    Waiting,      // another import runs: this one runs right after it
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::NoFile;
    QString name;               // the playlist's name as stored (trimmed)
    std::vector<qint64> songs;  // the SongID of each entry written, in file order
    std::vector<PlayListLine> missing; // the lines no song matched, in file order
};

// Imports playlist files into the library: a new playlist named after the
// file, each line matched to a song of the library (SongMatcher), the
// lines without a song listed in a message at the end. The playlist's
// rows are written in one transaction, so a failure leaves no part of it.
// Message and input boxes go through platform::dialogs().
//
// One import at a time: AddPlayList called while one runs (from the events
// the progress lets run, or from a box) answers Waiting and the file is
// imported right after the running one, before that call returns.
// The object must outlive the imports it runs.
class PlayListImport {
public:
    // What the window does around an import. An empty one is passed over.
    struct View {
        // The progress frame is shown (fraTask in front, the hourglass, the
        // captions; the name and counters as given) or brought up to date;
        // then the window repaints it (pending events run). While an import
        // runs this comes at least every `paceMs`.
        std::function<void(const ImportProgress&)> progress;
        // The mouse pointer becomes the hourglass (true) or the default
        // again (false: before the last message, and at every end).
        std::function<void(bool)> hourglass;
        // The import ended, whichever way: the frame hidden; after Added the
        // address box is emptied. Not called for NoFile and Waiting, which
        // show nothing.
        std::function<void(const ImportResult&)> finished;
        QWidget* dialogParent = nullptr;
    };

    // `store` is asked for the library's store at each step; an error it
    // raises ends the import as Failed.
    PlayListImport(std::function<LibraryStore&()> store, View view, int paceMs = 50);

    // Imports the playlist file at this full path. The caller reloads the
    // lists afterwards (Command1); the import reloads none.
    ImportResult AddPlayList(const QString& filename);

    bool running() const { return running_; }

private:
    ImportResult importFile(const QString& filename);
    // Settles the name: asks for one while it is empty or taken; nothing
    // when the question was cancelled.
    std::optional<QString> createplaylist(QString name);
    bool nameTaken(const QString& trimmedName);
    // Matches every staged line; fills `result`.
    void AddTracks(const std::vector<PlayListLine>& lines, ImportResult& result);
    bool writePlayList(ImportResult& result);
    void show();
    void pointer(bool hourglass);
    void report(const ImportResult& result);

    std::function<LibraryStore&()> store_;
    View view_;
    int paceMs_;
    bool running_ = false;
    std::deque<QString> waiting_;
    ImportProgress progress_;
};

} // namespace corvane::library
