/*
 * Keeps an in-memory copy of the media file's songs and playlist rows, and writes each change both
 * to the file and to that copy. refresh() compares the database's change counters with those last
 * seen and reloads both tables when another writer changed the file; each of the store's own
 * writes records the counters after it, so it causes no reload. The song table sits behind a
 * shared_ptr: adding or removing songs copies it first while a list still holds it, and
 * songsVersion_ with songsRebuiltAt_ lets readers ask whether songs were only appended since a
 * version. A bulk deletion runs as a SongDeletion: stepped in time slices inside one transaction,
 * committed, then applied to memory by finish().
 */
#include "library/store/LibraryStore.h"

#include "data/DataError.h"
#include "data/BackgroundCheckpoint.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "library/store/TextBlocks.h"
#include "platform/system/Memory.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <sqlite3.h>

namespace corvane::library {

namespace {

// A NULL column gives a null QString, which is told apart from empty text; otherwise `texts`
// converts the UTF-8 bytes, whose count is asked after the text, as SQLite expects.
QString columnText(TextBlocks& texts, sqlite3_stmt* stmt, int i)
{
    if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return texts.fromUtf8(text, sqlite3_column_bytes(stmt, i));
}

// Runs a whole-table read, one call of `row` per result row.
template <class Row>
void readRows(sqlite3* handle, const char* sql, Row row)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(stmt);
    // The statement is finalized before the result is checked; any end but SQLITE_DONE, such as
    // SQLITE_BUSY or an error, raises DataError.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

// The span of a table's keys: what a read of it makes room for, without
// counting its rows (a count reads the whole table). Keys spread far apart
// give none. Each of max() and min() is asked on its own: together in one
// SELECT they make SQLite read every row.
std::size_t keySpan(sqlite3* handle, const char* sql)
{
    // Example: SongIDs 1 to 5000 give 5000; an empty table makes max() and min() NULL, which reads
    // as 0, so nothing is reserved; a span above 2,097,152 also gives 0.
    constexpr qint64 kMostRoom = 1 << 21;
    qint64 span = 0;
    readRows(handle, sql, [&](sqlite3_stmt* stmt) { span = sqlite3_column_int64(stmt, 0); });
    return span > 0 && span <= kMostRoom ? std::size_t(span) : 0;
}

// The texts a read makes room for at once, per row, in UTF-16 units: a
// path, a title and enough besides.
constexpr qsizetype kUnitsPerRow = 96;
// One block is capped at 2^24 units: 100,000 rows ask for 9,600,000 units, while 200,000 rows
// would ask for 19,200,000 and get 16,777,216.
constexpr qsizetype kMostUnitsPerBlock = qsizetype(1) << 24;

// Binds `values` by position from 0 in their order. finish() then releases the result, so the same
// prepared query can run again.
void run(QSqlQuery& query, std::initializer_list<QVariant> values)
{
    int i = 0;
    for (const QVariant& value : values)
        query.bindValue(i++, value);
    if (!query.exec())
        throw data::DataError(query.lastError().text());
    query.finish();
}

} // namespace

LibraryStore::LibraryStore(const QString& mediaFile) : db_(data::Database::open(mediaFile))
{
    // Files made before the lookups were indexed get their indexes now; an
    // index changes no row, and a file that cannot take one works without.
    for (const data::TableDef& table : data::tables())
        if (table.file == data::kMediaFile)
            for (const QString& sql : table.indexSql)
                try {
                    db_->exec(sql);
                } catch (const data::DataError&) {
                }
}

LibraryStore::~LibraryStore() = default;

// Returns whether a reload happened. Equal counters mean that nothing but the store's own recorded
// writes touched the file since the last load.
bool LibraryStore::refresh()
{
    if (loaded_ && db_->changeCounters() == seen_)
        return false;
    load();
    return true;
}

void LibraryStore::load()
{
    // The counters are taken before the reads, so a change made by another writer while they run
    // leaves seen_ behind, and the next refresh() reads again.
    const auto before = db_->changeCounters();
    readSongs();
    readPlayLists();
    loaded_ = true;
    seen_ = before;
}

void LibraryStore::readSongs()
{
    // Room for the rows and their texts at once; room never used costs no
    // memory.
    const std::size_t span = keySpan(db_->handle(), "SELECT (SELECT max(SongID) FROM tblSong) - (SELECT min(SongID) FROM tblSong) + 1");
    // A new vector, so a caller still holding the old table keeps it, and a read that fails leaves
    // songs_ untouched.
    auto songs = std::make_shared<std::vector<Song>>();
    songs->reserve(span);
    platform::preferLargePages(songs->data(), songs->capacity() * sizeof(Song));
    TextBlocks texts(std::min(qsizetype(span) * kUnitsPerRow, kMostUnitsPerBlock));
    // A read that fails half-way leaves the rows and artists as they were.
    QStringList keptArtists = std::exchange(artists_, {});
    QHash<QByteArray, int> keptArtistOf = std::exchange(artistOf_, {});
    auto restore = qScopeGuard([&] {
        artists_ = std::move(keptArtists);
        artistOf_ = std::move(keptArtistOf);
    });
    readRows(db_->handle(), "SELECT SongID, FilePath, artist, title, PlayCount FROM tblSong ORDER BY SongID",
             [&](sqlite3_stmt* stmt) {
                 Song song;
                 song.SongID = sqlite3_column_int64(stmt, 0);
                 song.FilePath = columnText(texts, stmt, 1);
                 // A NULL artist gives a null pointer, which internArtist treats as the empty
                 // text, so NULL and empty artists share one index.
                 song.artistIndex = internArtist(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                                 sqlite3_column_bytes(stmt, 2));
                 song.artist = artists_.at(song.artistIndex);
                 song.title = columnText(texts, stmt, 3);
                 song.PlayCount = sqlite3_column_int64(stmt, 4);
                 songs->push_back(std::move(song));
             });
    restore.dismiss();
    // Set only after the whole read; songsRebuilt() then makes every earlier version unusable for
    // appendedSince().
    songs_ = std::move(songs);
    songsRebuilt();
}

void LibraryStore::readPlayLists()
{
    const std::size_t span = keySpan(db_->handle(), "SELECT (SELECT max(PlayListID) FROM tblPlayList) - (SELECT min(PlayListID) FROM tblPlayList) + 1");
    std::vector<PlayListRow> rows;
    rows.reserve(span);
    TextBlocks texts(std::min(qsizetype(span) * kUnitsPerRow, kMostUnitsPerBlock));
    // Read in PlayListID order, so the last row holds the largest key, which insertPlayListRow
    // relies on.
    readRows(db_->handle(), "SELECT PlayListID, Name, SongID, artist, title FROM tblPlayList ORDER BY PlayListID",
             [&](sqlite3_stmt* stmt) {
                 rows.push_back({sqlite3_column_int64(stmt, 0), columnText(texts, stmt, 1),
                                 sqlite3_column_int64(stmt, 2), columnText(texts, stmt, 3), columnText(texts, stmt, 4)});
             });
    // Assigned only after a complete read, so a failure keeps the previous rows.
    playLists_ = std::move(rows);
    playListsChanged();
}

int LibraryStore::internArtist(const char* utf8, int size)
{
    if (!utf8)
        utf8 = "";
    // fromRawData wraps the bytes without copying them for the lookup; only a new artist's bytes
    // are copied, into the key at insertion.
    const auto found = artistOf_.constFind(QByteArray::fromRawData(utf8, size));
    if (found != artistOf_.cend())
        return *found;
    // Indexes are dense and in first-seen order: a read's first artist gets 0, the next new one 1.
    const int index = int(artists_.size());
    artists_.append(QString::fromUtf8(utf8, size));
    artistOf_.insert(QByteArray(utf8, size), index);
    return index;
}

// Copy on write: while anyone else shares the table (use_count above 1), the store takes its own
// copy first, so the other holder keeps the rows it had.
std::vector<Song>& LibraryStore::changeSongs()
{
    if (songs_.use_count() > 1)
        songs_ = std::make_shared<std::vector<Song>>(*songs_);
    return *songs_;
}

void LibraryStore::indexPath(qsizetype i) const
{
    const QString& path = (*songs_)[std::size_t(i)].FilePath;
    if (!byPath_.contains(path)) // rows come by SongID: the first one stays
        byPath_.insert(path, i);
}

// Built lazily at the first lookup by path and kept until songsRebuilt() drops it; AddSong and
// removeSongs keep it current meanwhile.
void LibraryStore::indexPaths() const
{
    if (pathsIndexed_)
        return;
    byPath_.clear();
    byPath_.reserve(qsizetype(songs_->size()));
    for (qsizetype i = 0; i < qsizetype(songs_->size()); ++i)
        indexPath(i);
    pathsIndexed_ = true;
}

void LibraryStore::songsRebuilt()
{
    // Both move to the new version, so appendedSince() accepts only versions from this one on.
    songsRebuiltAt_ = ++songsVersion_;
    byPath_.clear();
    pathsIndexed_ = false;
}

void LibraryStore::playListsChanged()
{
    ++playListsVersion_;
}

std::optional<std::size_t> LibraryStore::appendedSince(quint64 version) const
{
    // Example: a rebuild at version 5 with 100 songs, then two adds, gives version 7 and 102
    // songs; appendedSince(5) is 102 - 2 = 100, the count at version 5, while appendedSince(4)
    // gives nothing.
    if (version < songsRebuiltAt_ || version > songsVersion_)
        return std::nullopt;
    return songs_->size() - std::size_t(songsVersion_ - version); // each add is one song and one version
}

qsizetype LibraryStore::indexOf(qint64 SongID) const
{
    // A binary search on SongID. Rows are read ORDER BY SongID, AddSong appends a key above the
    // last one, and removals keep that order.
    const auto it = std::lower_bound(songs_->begin(), songs_->end(), SongID,
                                     [](const Song& song, qint64 id) { return song.SongID < id; });
    return it != songs_->end() && it->SongID == SongID ? qsizetype(it - songs_->begin()) : -1;
}

const Song* LibraryStore::song(qint64 SongID) const
{
    const qsizetype i = indexOf(SongID);
    return i < 0 ? nullptr : &(*songs_)[std::size_t(i)];
}

const Song* LibraryStore::songByPath(const QString& FilePath) const
{
    indexPaths();
    const auto it = byPath_.constFind(FilePath);
    return it == byPath_.cend() ? nullptr : &(*songs_)[std::size_t(*it)];
}

template <class Write>
void LibraryStore::write(Write&& statement)
{
    {
        data::Transaction transaction(*db_);
        statement();
        transaction.commit();
    }
    // The store's own committed write counts as seen, so refresh() does not reload for it; if the
    // statement throws, this line is never reached.
    seen_ = db_->changeCounters();
}

void LibraryStore::beginBatch()
{
    // Reloads first, so the batch starts from what the file holds; batches stack, and
    // commitBatch() commits the innermost one.
    refresh();
    batches_.push_back(std::make_unique<data::Transaction>(*db_));
}

void LibraryStore::commitBatch()
{
    if (batches_.empty())
        return;
    std::unique_ptr<data::Transaction> batch = std::move(batches_.back());
    batches_.pop_back();
    try {
        batch->commit();
    } catch (...) {
        // After a failed commit, memory may be ahead of the file, so the next refresh() reloads.
        loaded_ = false;
        throw;
    }
    seen_ = db_->changeCounters();
}

qint64 LibraryStore::AddSong(const QString& FilePath, const QString& artist, const QString& title)
{
    refresh();
    // songs_ is sorted by SongID, so its last row holds the largest key; an empty table passes
    // nothing to the allocator.
    const qint64 SongID =
        songKeys_.next(songs_->empty() ? std::nullopt : std::optional<qint64>(songs_->back().SongID));
    write([&] {
        // An empty artist is stored as NULL; a read interns NULL as the empty text, so memory and
        // file agree after a reload.
        run(db_->prepared(QStringLiteral("INSERT INTO tblSong (SongID, FilePath, artist, title) VALUES (?, ?, ?, ?)")),
            {SongID, FilePath, artist.isEmpty() ? QVariant() : QVariant(artist), title});
    });
    songKeys_.gave(SongID);
    Song song;
    song.SongID = SongID;
    song.FilePath = FilePath;
    const QByteArray artist8 = artist.toUtf8();
    song.artistIndex = internArtist(artist8.constData(), int(artist8.size()));
    song.artist = artists_.at(song.artistIndex);
    song.title = title;
    // Appended at the end, which keeps the SongID order that indexOf() needs, since the new key is
    // above every other.
    changeSongs().push_back(std::move(song));
    // If the path index is built, it takes the new row only when no earlier row has this path.
    if (pathsIndexed_)
        indexPath(qsizetype(songs_->size()) - 1);
    ++songsVersion_; // an add: what was made from the songs before stays true
    return SongID;
}

void LibraryStore::DeleteSong(qint64 SongID)
{
    refresh();
    write([&] { run(db_->prepared(QStringLiteral("DELETE FROM tblSong WHERE SongID = ?")), {SongID}); });
    const qsizetype i = indexOf(SongID);
    // The DELETE has already run; a song not in memory leaves memory as it is.
    if (i < 0)
        return;
    std::vector<Song>& songs = changeSongs();
    // Erasing shifts later rows, so this counts as a rebuild, and the path index is dropped.
    songs.erase(songs.begin() + i);
    songsRebuilt();
}

void LibraryStore::AddPlayCount(const QString& FilePath)
{
    refresh();
    indexPaths();
    const auto it = byPath_.constFind(FilePath);
    // An unknown path writes nothing.
    if (it == byPath_.cend())
        return;
    const qsizetype i = *it;
    write([&] {
        run(db_->prepared(QStringLiteral("UPDATE tblSong SET PlayCount = PlayCount + 1 WHERE SongID = ?")),
            {(*songs_)[std::size_t(i)].SongID});
    });
    ++(*songs_)[std::size_t(i)].PlayCount; // the lists show no counts: they stay
}

void LibraryStore::SetPlayCount(qint64 SongID, qint64 PlayCount)
{
    refresh();
    write([&] {
        run(db_->prepared(QStringLiteral("UPDATE tblSong SET PlayCount = ? WHERE SongID = ?")), {PlayCount, SongID});
    });
    // The UPDATE runs for any SongID; memory changes only when the song is there.
    const qsizetype i = indexOf(SongID);
    if (i >= 0)
        (*songs_)[std::size_t(i)].PlayCount = PlayCount;
}

qint64 LibraryStore::insertPlayListRow(const PlayListRow& row, bool header)
{
    refresh();
    PlayListRow stored = row;
    // Rows stay in PlayListID order, so the last one holds the largest key.
    stored.PlayListID = playListKeys_.next(playLists_.empty() ? std::nullopt
                                                              : std::optional<qint64>(playLists_.back().PlayListID));
    write([&] {
        if (header) // the header row writes only its key and name
            run(db_->prepared(QStringLiteral("INSERT INTO tblPlayList (PlayListID, Name) VALUES (?, ?)")),
                {stored.PlayListID, stored.Name});
        else
            run(db_->prepared(QStringLiteral(
                    "INSERT INTO tblPlayList (PlayListID, Name, SongID, artist, title) VALUES (?, ?, ?, ?, ?)")),
                {stored.PlayListID, stored.Name, stored.SongID, stored.artist, stored.title});
    });
    playListKeys_.gave(stored.PlayListID);
    playLists_.push_back(stored);
    playListsChanged();
    return stored.PlayListID;
}

qint64 LibraryStore::AddPlayListHeader(const QString& Name)
{
    // A header row carries SongID 0, which a SongDeletion never repoints.
    return insertPlayListRow({0, Name, 0, QString(), QString()}, true);
}

qint64 LibraryStore::AddPlayListEntry(const QString& Name, qint64 SongID, const QString& artist, const QString& title)
{
    return insertPlayListRow({0, Name, SongID, artist, title}, false);
}

void LibraryStore::DeletePlayListRow(qint64 PlayListID)
{
    refresh();
    write([&] { run(db_->prepared(QStringLiteral("DELETE FROM tblPlayList WHERE PlayListID = ?")), {PlayListID}); });
    std::erase_if(playLists_, [&](const PlayListRow& row) { return row.PlayListID == PlayListID; });
    playListsChanged();
}

void LibraryStore::DeletePlayList(const QString& Name)
{
    refresh();
    write([&] { run(db_->prepared(QStringLiteral("DELETE FROM tblPlayList WHERE Name = ?")), {Name}); });
    // Every row with this Name goes, its header row included.
    std::erase_if(playLists_, [&](const PlayListRow& row) { return row.Name == Name; });
    playListsChanged();
}

void LibraryStore::DeleteSongs(const std::vector<qint64>& SongIDs, const QHash<qint64, qint64>& repoint)
{
    // A whole deletion at once, in its required order: moves and deletes, the commit, then the
    // in-memory update.
    const std::unique_ptr<SongDeletion> deletion = beginDeleteSongs(SongIDs, repoint);
    deletion->commit();
    deletion->finish();
}

std::unique_ptr<LibraryStore::SongDeletion> LibraryStore::beginDeleteSongs(std::vector<qint64> SongIDs,
                                                                             const QHash<qint64, qint64>& repoint)
{
    // Reloads before the deletion is built, so the playlist rows it repoints come from what the
    // file holds.
    refresh();
    return std::unique_ptr<SongDeletion>(new SongDeletion(*this, std::move(SongIDs), repoint));
}

LibraryStore::SongDeletion::SongDeletion(LibraryStore& store, std::vector<qint64> SongIDs,
                                         const QHash<qint64, qint64>& repoint)
    : store_(store), songs_(std::move(SongIDs))
{
    // The playlist rows to move, found in memory: after the refresh it holds
    // what the file holds.
    if (!repoint.isEmpty())
        for (const PlayListRow& row : store_.playLists_) {
            const auto to = repoint.constFind(row.SongID);
            // SongID 0 marks a header row, which points to no song.
            if (row.SongID != 0 && to != repoint.cend())
                moves_.emplace_back(row.PlayListID, *to);
        }
    sqlite3* handle = store_.db_->handle();
    // If a prepare fails, both statements are finalized; finalizing a null statement is a harmless
    // no-op in SQLite.
    auto finalize = qScopeGuard([&] {
        sqlite3_finalize(move_);
        sqlite3_finalize(delete_);
    });
    if (sqlite3_prepare_v2(handle, "UPDATE tblPlayList SET SongID = ? WHERE PlayListID = ?", -1, &move_, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(handle, "DELETE FROM tblSong WHERE SongID = ?", -1, &delete_, nullptr) != SQLITE_OK)
        throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    // The transaction opens last, so a throw before it leaves none open; every step() then writes
    // inside it.
    transaction_ = std::make_unique<data::Transaction>(*store_.db_);
    finalize.dismiss();
}

LibraryStore::SongDeletion::~SongDeletion()
{
    sqlite3_finalize(move_);
    sqlite3_finalize(delete_);
    // A committed deletion is still applied to memory when destroyed. One never committed is
    // rolled back, and the store is marked unloaded so the next refresh() reads the file again.
    if (committed_) {
        finish();
    } else if (transaction_) {
        transaction_.reset(); // rolled back
        store_.loaded_ = false; // a read meanwhile may have seen the deletions
    }
}

bool LibraryStore::SongDeletion::step(int budgetMs)
{
    if (committed_)
        return false;
    QElapsedTimer clock;
    clock.start();
    sqlite3* handle = store_.db_->handle();
    // Each statement is reset after its step, so it can be bound and run again.
    const auto run = [&](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            throw data::DataError(QString::fromUtf8(sqlite3_errmsg(handle)));
    };
    std::size_t n = 0;
    // The clock is read only at every 64th statement. Example: with budgetMs 5, statements run in
    // groups of 64 until a check finds that 5 ms have passed.
    const auto spent = [&] { return ++n % 64 == 0 && clock.elapsed() >= budgetMs; };
    for (; nextMove_ < moves_.size(); ++nextMove_) {
        sqlite3_bind_int64(move_, 1, moves_[nextMove_].second);
        sqlite3_bind_int64(move_, 2, moves_[nextMove_].first);
        run(move_);
        if (spent()) {
            // break skips the loop's own increment, so the index is moved past the statement that
            // just ran.
            ++nextMove_;
            break;
        }
    }
    // Deletes start only once every move is done, so playlist rows are repointed before their
    // songs go.
    if (nextMove_ == moves_.size())
        for (; nextSong_ < songs_.size(); ++nextSong_) {
            sqlite3_bind_int64(delete_, 1, songs_[nextSong_]);
            run(delete_);
            if (spent()) {
                ++nextSong_;
                break;
            }
        }
    store_.seen_ = store_.db_->changeCounters(); // its own writes: nothing to read again
    // True while moves or deletes remain; commit() runs whatever is still left.
    return nextMove_ < moves_.size() || nextSong_ < songs_.size();
}

void LibraryStore::SongDeletion::commit()
{
    // A budget of the largest int is never spent, so this loop does all the remaining work.
    while (step(std::numeric_limits<int>::max())) {
    }
    // A large commit would copy the whole log into the file before it
    // returns; that copy runs apart instead.
    sqlite3* handle = store_.db_->handle();
    int pages = 1000;
    // Saves the current setting, or 1000 pages if no row comes back, so it can be put back after
    // the commit.
    readRows(handle, "PRAGMA wal_autocheckpoint", [&](sqlite3_stmt* stmt) { pages = sqlite3_column_int(stmt, 0); });
    // 0 turns auto-checkpointing off for this commit; the guard restores it if the commit throws.
    sqlite3_wal_autocheckpoint(handle, 0);
    auto restore = qScopeGuard([&] { sqlite3_wal_autocheckpoint(handle, pages); });
    transaction_->commit();
    committed_ = true;
    restore.dismiss();
    sqlite3_wal_autocheckpoint(handle, pages);
    store_.seen_ = store_.db_->changeCounters();
    store_.checkpoint_.reset(); // the one before has long finished
    // The new checkpoint works on the file's path apart from this connection, after the commit has
    // returned.
    store_.checkpoint_ = std::make_unique<data::BackgroundCheckpoint>(store_.db_->path());
}

void LibraryStore::SongDeletion::finish()
{
    // Runs only after a commit, and only once; the destructor calls it again for a committed
    // deletion.
    if (!committed_ || finished_)
        return;
    finished_ = true;
    QHash<qint64, qint64> moved;
    for (const auto& [PlayListID, SongID] : moves_)
        moved.insert(PlayListID, SongID);
    for (PlayListRow& row : store_.playLists_)
        if (const auto to = moved.constFind(row.PlayListID); to != moved.cend())
            row.SongID = *to;
    if (!moves_.empty())
        store_.playListsChanged();
    store_.removeSongs(QSet<qint64>(songs_.begin(), songs_.end()));
}

void LibraryStore::removeSongs(const QSet<qint64>& SongIDs)
{
    // Where each row goes: its new place, or -1 when it is deleted.
    std::vector<qsizetype> placeOf(songs_->size(), -1);
    qsizetype kept = 0;
    for (std::size_t i = 0; i < songs_->size(); ++i)
        if (!SongIDs.contains((*songs_)[i].SongID))
            placeOf[i] = kept++;
    // Example: SongIDs 1, 2, 3 with 2 deleted give placeOf 0, -1, 1 and kept 2. When nothing goes,
    // the version and the path index stay as they were.
    if (kept == qsizetype(songs_->size()))
        return;
    const auto gone = [&](const Song& song) { return SongIDs.contains(song.SongID); };
    if (songs_.use_count() > 1) { // a list shows this table: it keeps its copy
        auto keptSongs = std::make_shared<std::vector<Song>>();
        keptSongs->reserve(std::size_t(kept));
        std::copy_if(songs_->begin(), songs_->end(), std::back_inserter(*keptSongs),
                     [&](const Song& song) { return !gone(song); });
        songs_ = std::move(keptSongs);
    } else {
        std::erase_if(*songs_, gone);
    }
    // The lookup by path moves with its rows; nothing is hashed again but the
    // entries that go and the paths whose row went, which another row of the
    // same path may take. (Moving first and erasing after: an erase may move
    // entries of a hash under an iteration.)
    songsRebuiltAt_ = ++songsVersion_;
    // With no path index built there is nothing to move; the next lookup builds one from the new
    // rows.
    if (!pathsIndexed_)
        return;
    QSet<QString> lostPaths;
    // Each entry's old row becomes its new place; -1 marks a path whose row was deleted.
    for (auto it = byPath_.begin(); it != byPath_.end(); ++it) {
        *it = placeOf[std::size_t(*it)];
        if (*it < 0)
            lostPaths.insert(it.key());
    }
    for (const QString& path : std::as_const(lostPaths))
        byPath_.remove(path);
    if (!lostPaths.isEmpty())
        for (qsizetype i = 0; i < qsizetype(songs_->size()); ++i) {
            const QString& path = (*songs_)[std::size_t(i)].FilePath;
            if (lostPaths.contains(path) && !byPath_.contains(path))
                byPath_.insert(path, i);
        }
}

void LibraryStore::ResetPlayCounts()
{
    refresh();
    // Only nonzero counts are written; in memory every count becomes 0, in place, even in a table
    // a list shares.
    write([&] { db_->exec(QStringLiteral("UPDATE tblSong SET PlayCount = 0 WHERE PlayCount IS NOT 0")); });
    for (Song& song : *songs_) // the lists show no counts: a shown table changes alike
        song.PlayCount = 0;
}

void LibraryStore::EmptyLibrary()
{
    refresh();
    write([&] {
        // Songs, folders and playlists are emptied inside one transaction.
        db_->exec(QStringLiteral("DELETE FROM tblSong"));
        db_->exec(QStringLiteral("DELETE FROM tblFolder"));
        db_->exec(QStringLiteral("DELETE FROM tblPlayList"));
    });
    songs_ = std::make_shared<std::vector<Song>>(); // a list showing the old table keeps it
    songsRebuilt();
    // Playlist rows are cleared in place, unlike the songs.
    playLists_.clear();
    playListsChanged();
}

} // namespace corvane::library
