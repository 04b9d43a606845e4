#pragma once

#include "library/playlistfiles/PlayListFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace corvane::library {

class LibraryStore;

// The most bytes (UTF-8) of a back-up file's name before ".mpl", a number
// added on a clash included: the whole name fits the file system's 255.
constexpr int kMostBackUpNameBytes = 250;

// The file name, without its folder, of each playlist's back-up, in the
// order given: the playlist's name made one safe file name ("/" and control
// characters become "_", a name "." or ".." becomes underscores, cut to
// kMostBackUpNameBytes at a character's end) and ".mpl". Names that come
// out alike (compared without regard to case, as some file systems do) get
// " (2)", " (3)"... in the order given.
QStringList backUpFileNames(const QStringList& playLists);

// Writes a playlist file through a temporary file renamed over the old one
// (QSaveFile): a write that fails leaves the old file as it was. False when
// it failed.
bool writePlayListFile(const QString& path, const std::vector<PlayListLine>& tracks);

// What a back-up did.
struct BackUpResult {
    // The folder as its box should read now: ended by "/" (unchanged when
    // the folder or the playlist was not given).
    QString folder;
    QStringList written; // the files written, in order
    QStringList failed;  // the playlists whose file could not be written
    // Every playlist was backed up (by "Back Up All", or by "Back up" in a
    // folder it had to make) and every file was written: the caller stores
    // today's date as the last back-up (settings record 6) and shows
    // "0 days ago.". False after any failure, message or refusal.
    bool allBackedUp = false;
};

// The preferences' "Back Up" page without its controls: the playlists of
// the library written as playlist files (PlayListFile.h) into a folder, one
// file per playlist named after it, each line the song's artist and title
// as the library holds them now. A playlist none of whose songs is still in
// the library gets no file. Messages go through platform::dialogs().
class PlayListBackUp {
public:
    // `store` is asked for the library's store at each back-up; an error it
    // raises (data::DataError) goes to the caller.
    explicit PlayListBackUp(std::function<LibraryStore&()> store, QWidget* dialogParent = nullptr);

    // "Back up": the playlist `name` (as listed) into `folder`. A folder that
    // is missing is made, and then every playlist is backed up, as by
    // BackUpAll.
    BackUpResult BackUp(const QString& folder, const QString& name);
    // "Back Up All": every listed playlist (the names of the library's
    // playlist list, in table order) into `folder`, made when missing.
    BackUpResult BackUpAll(const QString& folder);

    // The tracks of the playlist whose name is exactly `name`, in table
    // order: each entry's song as the library holds it now; entries whose
    // song is gone are left out.
    std::vector<PlayListLine> FindEditTracks(const QString& name);

private:
    enum class Folder { Ready, Made, Refused };
    // Makes a missing folder (mkpath) and tries that a file can be made in it.
    static Folder prepareFolder(const QString& folder);
    // Says so when the folder (or the playlist) is not given; else the
    // folder ended by "/" goes into the result.
    bool folderGiven(const QString& folder, bool playListChosen, BackUpResult& result);
    void BackUpFiles(const QString& name, const QString& file, const std::vector<PlayListLine>& tracks,
                     BackUpResult& result);
    void reportFailures(const BackUpResult& result);

    std::function<LibraryStore&()> store_;
    QWidget* dialogParent_;
};

} // namespace corvane::library
