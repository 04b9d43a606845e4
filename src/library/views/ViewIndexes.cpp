/*
 * Keeps the music page's derived indexes in step with the LibraryStore by version number. Each
 * public getter first calls followSongs or followPlayLists, which compare the store's version with
 * the last one seen and redo work only when it has changed. If songs were only appended, each new
 * row is added in place and its artist inserted into the sorted list. Otherwise everything is
 * rebuilt and the artists are sorted once. Per-artist song lists are shared with the SongRows
 * handed out, so a song added while a view holds one is written to a fresh copy.
 */
#include "library/views/ViewIndexes.h"

#include "library/store/LibraryStore.h"
#include "library/views/ListOrder.h"
#include "library/store/TextBlocks.h"
#include "library/views/TrackText.h"
#include "platform/system/Memory.h"

#include <algorithm>

namespace corvane::library {

std::size_t SongRows::size() const
{
    if (!table)
        return 0;
    return rows ? rows->size() : table->size();
}

const Song& SongRows::at(std::size_t i) const
{
    // There is no check here: `table` must be set and `i` must be below size().
    return (*table)[std::size_t(index(i))];
}

void ViewIndexes::followSongs()
{
    if (songsMade_ && seenSongs_ == store_.songsVersion())
        return;
    // Extending in place needs the store's answer to equal indexed_, the number of songs already
    // taken in. The first call, a missing answer or any other value all lead to a full rebuild.
    const std::optional<std::size_t> added = songsMade_ ? store_.appendedSince(seenSongs_) : std::nullopt;
    table_ = store_.songTable();
    seenSongs_ = store_.songsVersion();
    if (!added || *added != indexed_) {
        rebuildSongs();
        return;
    }
    // Songs were only added: each joins what was made.
    for (std::size_t i = indexed_; i < table_->size(); ++i)
        addSong(qsizetype(i), true);
    indexed_ = table_->size();
}

void ViewIndexes::rebuildSongs()
{
    refs_.clear();
    artists_.clear();
    listed_.clear();
    slotOfText_.clear();
    slotOfKey_.clear();
    songsOfSlot_.clear();
    refs_.reserve(qsizetype(table_->size()));
    platform::preferLargePages(refs_.data(), std::size_t(refs_.capacity()) * sizeof(QString));
    TextBlocks refTexts(qsizetype(table_->size()) * 8); // up to seven digits and a NUL each
    // refTexts is local to this call: refTexts_ points at it only during the loop and is cleared
    // before the block ends. Outside a rebuild, addSong falls back to QString::number.
    refTexts_ = &refTexts;
    for (std::size_t i = 0; i < table_->size(); ++i)
        addSong(qsizetype(i), false);
    refTexts_ = nullptr;
    // The artist list in one sort.
    artists_ = sortedDistinct(QStringList(listed_.cbegin(), listed_.cend())); // list forms already
    indexed_ = table_->size();
    songsMade_ = true;
}

// The artist's slot: one per artist key, found once per stored text.
int ViewIndexes::slotOf(const Song& song)
{
    // The slot is cached per stored artist text index, so artistKey is computed once per text.
    // Different texts with the same key, such as "Abba" and " Abba ", share one slot.
    const std::size_t text = std::size_t(song.artistIndex);
    if (text >= slotOfText_.size())
        slotOfText_.resize(text + 1, -1);
    int& slot = slotOfText_[text];
    if (slot >= 0)
        return slot;
    const QString key = artistKey(song.artist);
    const auto found = slotOfKey_.constFind(key);
    if (found != slotOfKey_.cend()) {
        slot = *found;
    } else {
        // New slots are numbered in order of first appearance, which matches their index in
        // songsOfSlot_.
        slot = int(songsOfSlot_.size());
        slotOfKey_.insert(key, slot);
        songsOfSlot_.push_back(std::make_shared<std::vector<qsizetype>>());
    }
    return slot;
}

void ViewIndexes::addSong(qsizetype i, bool sortArtist)
{
    const Song& song = (*table_)[std::size_t(i)];
    refs_.append(refTexts_ ? refTexts_->number(song.SongID) : QString::number(song.SongID));
    // Read before slotOf fills the cache, so it is true only for the first song of each stored
    // artist text; the list-form work below then runs once per text.
    const bool newText = std::size_t(song.artistIndex) >= slotOfText_.size() || slotOfText_[std::size_t(song.artistIndex)] < 0;
    std::shared_ptr<std::vector<qsizetype>>& songs = songsOfSlot_[std::size_t(slotOf(song))];
    // A SongRows from songsOfArtist may share this vector. Copying before the push leaves that
    // view's rows unchanged while the index grows.
    if (songs.use_count() > 1) // a view shows these rows: it keeps its copy
        songs = std::make_shared<std::vector<qsizetype>>(*songs);
    songs->push_back(i);
    if (!newText || song.artist.isEmpty())
        return;
    const QString shown = artistListForm(song.artist);
    // listed_ holds list forms, not keys, so "Abba" and "Abba " are listed apart while sharing one
    // slot.
    if (listed_.contains(shown))
        return;
    listed_.insert(shown);
    // When songs are appended, inserting at the listLess lower bound keeps artists_ sorted without
    // a full sort.
    if (sortArtist)
        artists_.insert(std::lower_bound(artists_.cbegin(), artists_.cend(), shown, listLess), shown);
}

SongRows ViewIndexes::allSongs()
{
    followSongs();
    // A null rows pointer means every row of the table, in table order.
    return {table_, nullptr};
}

const QStringList& ViewIndexes::allTrackRefs()
{
    followSongs();
    return refs_;
}

const QStringList& ViewIndexes::artists()
{
    followSongs();
    return artists_;
}

SongRows ViewIndexes::songsOfArtist(const QString& artist)
{
    followSongs();
    const auto slot = slotOfKey_.constFind(artistKey(artist));
    if (slot == slotOfKey_.cend())
        return {table_, std::make_shared<const std::vector<qsizetype>>()};
    return {table_, songsOfSlot_[std::size_t(*slot)]};
}

SongRows ViewIndexes::songsAt(std::vector<qsizetype> indexes)
{
    followSongs();
    return {table_, std::make_shared<const std::vector<qsizetype>>(std::move(indexes))};
}

QStringList ViewIndexes::trackRefs(const SongRows& rows)
{
    followSongs();
    // A whole-table view whose table is as long as refs_ returns refs_ itself; the QStringList
    // copy shares its data until written.
    if (!rows.rows && rows.table && rows.table->size() == std::size_t(refs_.size()))
        return refs_;
    QStringList refs;
    refs.reserve(qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const qsizetype index = rows.index(i);
        // Rows of this table share the texts made once; others are made here.
        refs.append(index < refs_.size() && rows.table == table_ ? refs_.at(index)
                                                                   : QString::number(rows.at(i).SongID));
    }
    return refs;
}

QStringList ViewIndexes::artistsOf(const SongRows& rows)
{
    // Each stored text once, then the rule over those.
    std::vector<bool> taken;
    QStringList texts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Song& song = rows.at(i);
        // taken is indexed by the store's artist text index, so each stored text reaches
        // distinctArtists once, however many songs share it.
        const std::size_t text = std::size_t(song.artistIndex);
        if (text >= taken.size())
            taken.resize(text + 1, false);
        if (!taken[text]) {
            taken[text] = true;
            texts.append(song.artist);
        }
    }
    return distinctArtists(texts);
}

void ViewIndexes::followPlayLists()
{
    if (playListsMade_ && seenPlayLists_ == store_.playListsVersion())
        return;
    constexpr qsizetype kMostNames = 99;
    playListNames_.clear();
    byPlayList_.clear();
    QSet<QString> taken;
    bool full = false;
    const std::vector<PlayListRow>& rows = store_.playListRows();
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        const PlayListRow& row = rows[std::size_t(i)];
        // Entries are grouped by trimmed name and collected for every row, even after the name
        // limit is reached; rows with SongID 0 are not entries.
        if (row.SongID != 0)
            byPlayList_[trimBlanks(row.Name)].push_back(i);
        // Names are compared exactly here, untrimmed, so "Mix" and "Mix " are two names, while
        // their entries above share one group.
        if (full || trimBlanks(row.Name).isEmpty() || taken.contains(row.Name))
            continue;
        // Once 99 names are taken, the next new name sets full and every later name is skipped.
        if (playListNames_.size() == kMostNames) {
            full = true; // a 100th distinct name ends the list
            continue;
        }
        taken.insert(row.Name);
        playListNames_.append(row.Name);
    }
    seenPlayLists_ = store_.playListsVersion();
    playListsMade_ = true;
}

const QStringList& ViewIndexes::playListNames()
{
    followPlayLists();
    return playListNames_;
}

std::vector<const PlayListRow*> ViewIndexes::playListEntries(const QString& trimmedName)
{
    followPlayLists();
    std::vector<const PlayListRow*> out;
    const auto it = byPlayList_.constFind(trimmedName);
    if (it != byPlayList_.cend())
        for (const qsizetype i : *it)
            out.push_back(&store_.playListRows()[std::size_t(i)]);
    return out;
}

} // namespace corvane::library
