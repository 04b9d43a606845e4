/*
 * Imports a playlist file into the library as a new playlist whose lines are matched to library
 * songs. AddPlayList allows one import at a time: running_ marks a running import, and calls made
 * meanwhile wait in waiting_ until it ends. importFile reads and splits the file, then settles the
 * name through createplaylist, which asks while the name is blank or taken. AddTracks then matches
 * each line, and writePlayList checks the name again and writes every row in a single batch.
 * progress_ is shared state: these steps update it and show() passes it to the view's progress
 * callback.
 */
#include "library/playlistfiles/PlayListImport.h"

#include "library/store/LibraryStore.h"
#include "library/import/Pacer.h"
#include "library/views/TrackText.h"
#include "library/playlistfiles/TrackSearch.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/FileNames.h"

#include <QDebug>
#include <QScopeGuard>
#include <exception>

namespace corvane::library {

namespace {

const QString kNewPlaylist = QStringLiteral("New_Playlist");

// The fixed views of the view chooser, which no playlist may be named.
const QStringList& fixedViews()
{
    static const QStringList views = {QStringLiteral("[All Media]"), QStringLiteral("[Last 20]"),
                                      QStringLiteral("[Top 20]")};
    return views;
}

} // namespace

PlayListImport::PlayListImport(std::function<LibraryStore&()> store, View view, int paceMs)
    : store_(std::move(store)), view_(std::move(view)), paceMs_(paceMs)
{
}

ImportResult PlayListImport::AddPlayList(const QString& filename)
{
    // A call made while an import runs, from the pending events the progress lets run or from a
    // dialog, only queues the file.
    if (running_) {
        waiting_.push_back(filename);
        return {ImportOutcome::Waiting, {}, {}, {}};
    }
    running_ = true;
    // The guard clears running_ even when an import throws.
    const auto done = qScopeGuard([this] { running_ = false; });
    const ImportResult result = importFile(filename);
    // Queued files are imported before returning, and running_ stays true meanwhile, so calls made
    // during them queue as well. Their results reach only view_.finished.
    while (!waiting_.empty()) {
        const QString next = waiting_.front();
        waiting_.pop_front();
        importFile(next);
    }
    return result;
}

ImportResult PlayListImport::importFile(const QString& filename)
{
    ImportResult result;
    // A missing file returns NoFile before anything is shown.
    if (!platform::fileExists(filename))
        return result;
    pointer(true);
    progress_ = {playListNameOf(filename), 0, 0};
    show();
    const PlayListFileText text = readPlayListFile(filename);
    if (text.outcome == PlayListFileText::Outcome::Unreadable)
        result.outcome = ImportOutcome::Unreadable;
    else if (text.outcome == PlayListFileText::Outcome::TooManyLines)
        result.outcome = ImportOutcome::TooManyLines;
    else if (text.lines.isEmpty())
        result.outcome = ImportOutcome::NoLines;
    else
        try {
            std::vector<PlayListLine> lines;
            lines.reserve(std::size_t(text.lines.size()));
            for (const QString& line : text.lines)
                lines.push_back(splitTrackLine(line));
            const std::optional<QString> name = createplaylist(progress_.name);
            if (!name) {
                result.outcome = ImportOutcome::Cancelled;
            } else {
                result.name = *name;
                AddTracks(lines, result);
                result.outcome = writePlayList(result) ? ImportOutcome::Added : ImportOutcome::Cancelled;
            }
        } catch (const std::exception& error) {
            qWarning() << "playlist file" << filename << "not imported:" << error.what();
            result.outcome = ImportOutcome::Failed;
        }
    // The pointer is restored before the final message box.
    pointer(false);
    if (result.outcome == ImportOutcome::Added)
        report(result);
    if (view_.finished)
        view_.finished(result);
    return result;
}

std::optional<QString> PlayListImport::createplaylist(QString name)
{
    for (;;) {
        // Only the trimmed name is checked and returned. For example, a file "Rock .mpl" yields
        // "Rock "; the import tries "Rock" and asks for another name only when "Rock" is taken.
        const QString trimmed = trimBlanks(name);
        std::optional<QString> answer;
        if (trimmed.isEmpty())
            answer = platform::dialogs().InputBox(QStringLiteral("What would you like to call the new play list?"),
                                                  QStringLiteral("New Play List"), kNewPlaylist, view_.dialogParent);
        else if (nameTaken(trimmed))
            answer = platform::dialogs().InputBox(
                QStringLiteral("You already have a playlist with this name, please state a new name"),
                QStringLiteral("Playlist Name"), kNewPlaylist, view_.dialogParent);
        else
            return trimmed;
        // A name of blanks only would be invisible in the lists: as cancel.
        if (!answer || trimBlanks(*answer).isEmpty())
            return std::nullopt;
        name = *answer;
        progress_.name = name;
        show();
    }
}

bool PlayListImport::nameTaken(const QString& trimmedName)
{
    return playListNameTaken(store_(), trimmedName);
}

bool playListNameTaken(LibraryStore& store, const QString& trimmedName)
{
    // The fixed view names are checked before the store is refreshed. Rows are compared by trimmed
    // name, so an existing " Rock" also blocks "Rock".
    if (fixedViews().contains(trimmedName))
        return true;
    store.refresh();
    for (const PlayListRow& row : store.playListRows())
        if (trimBlanks(row.Name) == trimmedName)
            return true;
    return false;
}

void PlayListImport::AddTracks(const std::vector<PlayListLine>& lines, ImportResult& result)
{
    Pacer pacer(paceMs_);
    // The same pacing callback is given to the matcher while it builds and searches, so progress
    // is shown at most about once per paceMs even inside a long search.
    const auto due = [&] {
        if (pacer.due())
            show();
    };
    LibraryStore& store = store_();
    store.refresh();
    // The songs as they are now, kept by the matcher whatever the events
    // that run meanwhile do to the store.
    const SongMatcher matcher(store.songTable(), due);
    for (const PlayListLine& line : lines) {
        const SongMatcher::Found found = matcher.find(line, due);
        // Each line ends up in exactly one of songs or missing, so found plus missing equals the
        // number of lines handled.
        if (found.song) {
            result.songs.push_back(found.song->SongID);
            ++progress_.found;
        } else {
            result.missing.push_back(line);
            ++progress_.missing;
        }
        due();
    }
    // A final show brings the counters up to date whether or not the pacer was due.
    show();
}

bool PlayListImport::writePlayList(ImportResult& result)
{
    // The name may have been taken while the lines were searched.
    const std::optional<QString> name = createplaylist(result.name);
    if (!name)
        return false;
    result.name = *name;
    // One transaction, and no events until it ends: nothing else joins it.
    LibraryStore& store = store_();
    // The batch must end on every path: commitBatch is called after success and also in the catch.
    store.beginBatch();
    try {
        store.AddPlayListHeader(result.name);
        for (const qint64 SongID : result.songs) {
            // The song's artist and title as they are now; a song deleted
            // meanwhile leaves them empty.
            const Song* song = store.song(SongID);
            store.AddPlayListEntry(result.name, SongID, song ? song->artist : QString(),
                                   song ? song->title : QString());
        }
        store.commitBatch();
    } catch (...) {
        // Takes back what the transaction holds of the playlist (its name
        // was free), then ends the transaction.
        try {
            // Each clean-up step has its own try, so a failed delete still reaches commitBatch.
            // The original error is then rethrown to importFile, which reports Failed.
            store.DeletePlayList(result.name);
        } catch (const std::exception&) {
        }
        try {
            store.commitBatch();
        } catch (const std::exception&) {
        }
        throw;
    }
    return true;
}

void PlayListImport::show()
{
    // Each View callback is called only when it is set.
    if (view_.progress)
        view_.progress(progress_);
}

void PlayListImport::pointer(bool hourglass)
{
    if (view_.hourglass)
        view_.hourglass(hourglass);
}

void PlayListImport::report(const ImportResult& result)
{
    // With no missing lines, only the success message is shown.
    if (result.missing.empty()) {
        platform::MsgBox(QStringLiteral("Playlist was added successfully."), platform::Msg::OKOnly, QString(),
                         view_.dialogParent);
        return;
    }
    QString text = QStringLiteral("The following songs could not be added to the playlist:\n");
    // Each missing line is listed as its split artist and title. A line without " - " therefore
    // shows as "Unknown - title".
    for (const PlayListLine& line : result.missing)
        text += line.artist + QStringLiteral(" - ") + line.title + QLatin1Char('\n');
    platform::MsgBox(text, platform::Msg::OKOnly, QString(), view_.dialogParent);
}

} // namespace corvane::library
