#include "player/PlayOrder.h"

#include "core/TrackRef.h"
#include "core/Useful.h"

#include <algorithm>

namespace corvane::player {

namespace {
const QChar kQuote = QLatin1Char('"'); // lblQuote
} // namespace

PlayOrder::PlayOrder(core::HiddenList& lstNowPlaying, PlayerControls& controls)
    : switches(controls), openWith(*this, controls), lstNowPlaying_(lstNowPlaying)
{
}

PlayOutcome PlayOrder::play(const QString& filename) const
{
    return PlaySong ? PlaySong(filename) : PlayOutcome::Played;
}

QString PlayOrder::pathOf(const QString& trackRef) const
{
    if (!core::isSongId(trackRef))
        return trackRef;
    return GetSongPath ? GetSongPath(core::songIdOf(trackRef)) : QString();
}

bool PlayOrder::busy() const
{
    return Starting && Starting();
}

void PlayOrder::EndOfSongCode()
{
    if (busy())
        return;
    if (RememberVideo)
        RememberVideo();
    playOn(0);
}

PlayOutcome PlayOrder::PlayFile(const QString& filename)
{
    if (busy())
        return PlayOutcome::Busy;
    const PlayOutcome outcome = play(filename);
    if (outcome != PlayOutcome::Refused)
        return outcome;
    return playOn(0) == PlayOutcome::GaveUp ? PlayOutcome::GaveUp : PlayOutcome::Refused;
}

PlayOutcome PlayOrder::PlayChosen(const QString& trackRef)
{
    if (busy())
        return PlayOutcome::Busy;
    PlayOutcome outcome = PlayOutcome::Played;
    if (!core::isSongId(trackRef))
        outcome = play(trackRef);
    else if (GetSongInfo)
        outcome = GetSongInfo(core::songIdOf(trackRef));
    if (outcome != PlayOutcome::Refused)
        return outcome;
    return playOn(1) == PlayOutcome::GaveUp ? PlayOutcome::GaveUp : PlayOutcome::Refused;
}

// Tries the next file of the order until one plays. Every refusal takes a
// cue entry or moves through the queue, so as many tries as they hold
// entries reach each one (repeat tries its file that often too); then, or
// when nothing is left to choose, the player gives up, provided something
// was tried.
PlayOutcome PlayOrder::playOn(int refused)
{
    const int entries = std::max(1, lstNowPlaying_.ListCount() + (cue ? cue->ListCount() : 0));
    bool tried = refused > 0;
    QString filename;
    while (refused < entries && chooseNext(filename)) {
        tried = true;
        const PlayOutcome outcome = play(filename);
        if (outcome != PlayOutcome::Refused)
            return outcome;
        ++refused;
    }
    if (!tried)
        return PlayOutcome::Refused; // nothing to try: a song that plays plays on
    if (GiveUp)
        GiveUp();
    return PlayOutcome::GaveUp;
}

bool PlayOrder::chooseNext(QString& filename)
{
    if (switches.repeatOn()) {
        filename = FileNowPlaying ? FileNowPlaying() : QString();
        return true;
    }
    if (cue && cue->CueHeadIsPath)
        return takeCuedPath(filename);
    if (cue && cue->CuePending)
        return takeCuedEntry(filename);
    return takeQueueEntry(filename);
}

// The head of the cue list is a file path: it plays without its quotes, and
// the flags then follow the new head.
bool PlayOrder::takeCuedPath(QString& filename)
{
    CueList& c = *cue;
    if (c.ListCount() == 0) {
        c.CueHeadIsPath = c.CuePending = false;
        return takeQueueEntry(filename);
    }
    c.lstCuedSongsPath.ListIndex = 0;
    filename = c.lstCuedSongsPath.Text();
    filename.remove(kQuote);
    c.RemoveEntry(0);
    c.FlagsFromHead();
    return true;
}

// The head of the cue list is a library song or a path.
bool PlayOrder::takeCuedEntry(QString& filename)
{
    CueList& c = *cue;
    if (c.ListCount() == 0) {
        c.CuePending = false;
        return takeQueueEntry(filename);
    }
    c.lstCuedSongsPath.ListIndex = 0;
    filename = pathOf(c.lstCuedSongsPath.Text());
    c.RemoveEntry(0);
    c.CuePending = c.ListCount() > 0;
    return true;
}

// The next entry of the queue, or a random one while shuffle is on; after
// the last comes the first.
bool PlayOrder::takeQueueEntry(QString& filename)
{
    core::HiddenList& queue = lstNowPlaying_;
    const int count = queue.ListCount();
    if (count == 0)
        return false;
    if (switches.shuffleOn() && count >= 2)
        queue.ListIndex = Useful::RandomNumber(count - 1);
    else
        queue.ListIndex = queue.ListIndex + 1 < count ? std::max(queue.ListIndex + 1, 0) : 0;
    filename = pathOf(queue.Text());
    return true;
}

} // namespace corvane::player
