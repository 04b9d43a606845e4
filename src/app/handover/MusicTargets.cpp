#include "app/handover/MusicTargets.h"

#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"

namespace corvane::app {

// The open-with count starts again, the cue head is not a path yet, and the
// import's writes of this command share one transaction (what was written
// stays also when the list ends early).
void MusicTargets::startMediaFiles()
{
    player_.order.openWith.OpenWithTicks = 0;
    library_.cue.CueHeadIsPath = false;
    batch_.reset();
    writer_ = library_.songs();
    batch_ = std::make_unique<library::ImportScope>(*writer_);
}

void MusicTargets::endMediaFiles()
{
    batch_.reset();
    writer_.reset();
}

void MusicTargets::AddOpenWith(const QString& path)
{
    player_.order.openWith.lstOpenWith.AddItem(path);
}

void MusicTargets::CueFile(const QString& path, const QString& caption)
{
    player::CueList& cue = library_.cue;
    cue.CueFile(path, caption);
    cue.CuePending = true;
    cue.CueHeadIsPath = true;
}

library::FileAdded MusicTargets::AddMediaFromCommand(const QString& path)
{
    return library_.AddMediaFromCommand(path);
}

void MusicTargets::startOpenWith()
{
    player_.order.openWith.tmrOpenWith.start();
}

void MusicTargets::Command1()
{
    library_.Command1();
}

} // namespace corvane::app
