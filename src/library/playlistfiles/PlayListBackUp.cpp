/*
 * Writes the library's playlists as playlist files into a chosen folder, one file per playlist.
 * BackUp and BackUpAll both run folderGiven, which checks the input and puts the folder, ended by
 * "/", into the result. They then run prepareFolder, which refuses a relative path, makes a
 * missing folder and tries to create a file in it. After refreshing the store, both name every
 * file through backUpFileNames over the whole list of playlist names, so one playlist gets the
 * same file name either way. Each file goes through BackUpFiles, which records it as written or
 * failed; reportFailures then shows a single message.
 */
#include "library/playlistfiles/PlayListBackUp.h"

#include "library/store/LibraryStore.h"
#include "library/views/ViewIndexes.h"
#include "platform/desktop/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

namespace corvane::library {

namespace {

const QString kChooseFirst =
    QStringLiteral("Please make sure you have selected a back up folder path and a play list to back up.");
const QString kFolderRefused = QStringLiteral("Application must be stored on a hard drive e.g. 'C:\\' not a server");

// The bytes of a character in UTF-8, a surrogate pair counted once.
int utf8Bytes(QChar c)
{
    // Below 0x80 a character takes one byte and below 0x800 two. A high surrogate counts 4 and its
    // low surrogate 0, so a pair adds up to 4; every other character takes 3. For example "é"
    // (0xE9) counts 2 and "€" (0x20AC) counts 3.
    if (c.unicode() < 0x80)
        return 1;
    if (c.unicode() < 0x800)
        return 2;
    return c.isHighSurrogate() ? 4 : c.isLowSurrogate() ? 0 : 3;
}

int utf8Bytes(const QString& text)
{
    int bytes = 0;
    for (const QChar c : text)
        bytes += utf8Bytes(c);
    return bytes;
}

// The name as one file name of at most `most` bytes.
QString safeFileName(const QString& name, int most)
{
    QString safe = name;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // An empty name becomes "_", "." becomes "_" and ".." becomes "__". The size is kept at least
    // 1, so an empty name still gets one underscore.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.fill(QLatin1Char('_'), std::max<qsizetype>(safe.size(), 1));
    int bytes = 0;
    qsizetype end = 0;
    // Characters are taken whole while their bytes still fit. For example, with most = 5, "aé€"
    // gives a (1), then é (3 in all), then € would make 6, so the result is "aé". A high surrogate
    // with a unit after it counts 4 and takes both units. A lone low surrogate counts 1 through
    // the max.
    while (end < safe.size()) {
        const bool pair = safe.at(end).isHighSurrogate() && end + 1 < safe.size();
        const int size = pair ? 4 : std::max(utf8Bytes(safe.at(end)), 1);
        if (bytes + size > most)
            break;
        bytes += size;
        end += pair ? 2 : 1;
    }
    safe.truncate(end);
    return safe;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Song IDs the store no longer holds are dropped, so the result can be shorter than SongIDs or
// empty.
std::vector<PlayListLine> tracksOf(const LibraryStore& store, const std::vector<qint64>& SongIDs)
{
    std::vector<PlayListLine> tracks;
    tracks.reserve(SongIDs.size());
    for (const qint64 SongID : SongIDs)
        if (const Song* song = store.song(SongID))
            tracks.push_back({song->artist, song->title});
    return tracks;
}

} // namespace

QStringList backUpFileNames(const QStringList& playLists)
{
    static const QString extension = QStringLiteral(".mpl");
    QStringList files;
    QSet<QString> taken;
    for (const QString& name : playLists) {
        QString file = safeFileName(name, kMostBackUpNameBytes) + extension;
        // Names clash when they are equal after case folding. For example "Rock" then "rock" give
        // "Rock.mpl" and "rock (2).mpl". Counting starts again at 2 for each name. The number's
        // bytes come off the limit, so the cut name plus the number still fit
        // kMostBackUpNameBytes.
        for (int n = 2; taken.contains(file.toCaseFolded()); ++n) {
            const QString number = QStringLiteral(" (%1)").arg(n);
            file = safeFileName(name, kMostBackUpNameBytes - utf8Bytes(number)) + number + extension;
        }
        taken.insert(file.toCaseFolded());
        files.append(file);
    }
    return files;
}

bool writePlayListFile(const QString& path, const std::vector<PlayListLine>& tracks)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = playListFileBytes(tracks);
    // QSaveFile's commit does not see a write that stops short (a full
    // disk) in its own last flush: flushed here, it is seen.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes with `file`
        return false;
    }
    // Only the commit puts the new file in place of the old one.
    return file.commit();
}

PlayListBackUp::PlayListBackUp(std::function<LibraryStore&()> store, QWidget* dialogParent)
    : store_(std::move(store)), dialogParent_(dialogParent)
{
}

PlayListBackUp::Folder PlayListBackUp::prepareFolder(const QString& folder)
{
    if (QDir::isRelativePath(folder))
        return Folder::Refused;
    // Whether the folder existed is taken before mkpath, so a folder made here is reported as
    // Made.
    const bool existed = QFileInfo(folder).isDir();
    if (!existed && !QDir().mkpath(folder))
        return Folder::Refused;
    // Whether a file can be made there, as the back-up will make them.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".corvane-XXXXXX")));
    // The probe file is removed when probe goes out of scope, so the check leaves nothing in the
    // folder.
    if (!probe.open())
        return Folder::Refused;
    return existed ? Folder::Ready : Folder::Made;
}

bool PlayListBackUp::folderGiven(const QString& folder, bool playListChosen, BackUpResult& result)
{
    // The folder is stored unchanged first, so a refusal leaves its box reading as the user typed
    // it.
    result.folder = folder;
    if (folder.isEmpty() || !playListChosen) {
        platform::MsgBox(kChooseFirst, platform::Msg::OKOnly, QString(), dialogParent_);
        return false;
    }
    result.folder = withSlash(folder);
    return true;
}

BackUpResult PlayListBackUp::BackUp(const QString& folder, const QString& name)
{
    BackUpResult result;
    if (!folderGiven(folder, !name.isEmpty(), result))
        return result;
    switch (prepareFolder(result.folder)) {
    case Folder::Refused:
        platform::MsgBox(kFolderRefused, platform::Msg::OKOnly, QString(), dialogParent_);
        return result;
    case Folder::Made: // a folder made now gets every playlist
        // BackUpAll checks the folder again; this time it exists and is Ready. Only this path, not
        // a single-playlist back-up, can set allBackedUp.
        return BackUpAll(result.folder);
    case Folder::Ready: break;
    }
    LibraryStore& store = store_();
    store.refresh();
    // The file name the playlist has among all of them, as "Back Up All"
    // names it.
    QStringList names = ViewIndexes(store).playListNames();
    // A name missing from the list is appended, so it is named after all the listed ones and
    // cannot take a listed playlist's file name.
    if (!names.contains(name))
        names.append(name);
    BackUpFiles(name, result.folder + backUpFileNames(names).at(names.indexOf(name)), FindEditTracks(name), result);
    reportFailures(result);
    return result;
}

BackUpResult PlayListBackUp::BackUpAll(const QString& folder)
{
    BackUpResult result;
    if (!folderGiven(folder, true, result))
        return result;
    if (prepareFolder(result.folder) == Folder::Refused) {
        platform::MsgBox(kFolderRefused, platform::Msg::OKOnly, QString(), dialogParent_);
        return result;
    }
    LibraryStore& store = store_();
    store.refresh();
    // Rows whose SongID is 0 are skipped. A name is matched exactly here, not trimmed.
    QHash<QString, std::vector<qint64>> entries; // exact name -> its songs in table order
    for (const PlayListRow& row : store.playListRows())
        if (row.SongID != 0)
            entries[row.Name].push_back(row.SongID);
    const QStringList names = ViewIndexes(store).playListNames();
    const QStringList files = backUpFileNames(names);
    for (qsizetype i = 0; i < names.size(); ++i)
        BackUpFiles(names.at(i), result.folder + files.at(i), tracksOf(store, entries.value(names.at(i))), result);
    reportFailures(result);
    // Playlists skipped for having no songs do not count as failures.
    result.allBackedUp = result.failed.isEmpty();
    return result;
}

std::vector<PlayListLine> PlayListBackUp::FindEditTracks(const QString& name)
{
    LibraryStore& store = store_();
    store.refresh();
    std::vector<qint64> SongIDs;
    for (const PlayListRow& row : store.playListRows())
        if (row.SongID != 0 && row.Name == name)
            SongIDs.push_back(row.SongID);
    return tracksOf(store, SongIDs);
}

void PlayListBackUp::BackUpFiles(const QString& name, const QString& file, const std::vector<PlayListLine>& tracks,
                                 BackUpResult& result)
{
    if (tracks.empty())
        return; // nothing of it left in the library: no file
    if (writePlayListFile(file, tracks))
        result.written.append(file);
    else
        result.failed.append(name);
}

void PlayListBackUp::reportFailures(const BackUpResult& result)
{
    // One message lists every failed playlist by name, one per line.
    if (result.failed.isEmpty())
        return;
    platform::MsgBox(QStringLiteral("These play lists could not be backed up:\n") + result.failed.join(QLatin1Char('\n')),
                     platform::Msg::Exclamation, QStringLiteral("Back Up"), dialogParent_);
}

} // namespace corvane::library
