#pragma once

#include "library/import/NotAdded.h"
#include "library/import/SongWriter.h"

#include <QString>
#include <memory>

namespace corvane::library {
class LibraryPart;
}
namespace corvane::player {
class PlayerPart;
}

namespace corvane::app {

// The media files of a command line as the music page takes them: the
// player's open-with list and timer, the library's cue list, the import of
// each file (one transaction for the command) and the reload of the lists.
class MusicTargets {
public:
    MusicTargets(player::PlayerPart& player, library::LibraryPart& library) : player_(player), library_(library) {}

    void startMediaFiles();
    void endMediaFiles();
    void AddOpenWith(const QString& path);
    void CueFile(const QString& path, const QString& caption);
    library::FileAdded AddMediaFromCommand(const QString& path);
    void startOpenWith();
    void Command1();

private:
    player::PlayerPart& player_;
    library::LibraryPart& library_;
    // The import's writes of one command: committed when it goes.
    std::shared_ptr<library::SongWriter> writer_;
    std::unique_ptr<library::ImportScope> batch_;
};

} // namespace corvane::app
