/*
 * Implements the track list's model over two row sources: first the songs of a SongRows, then a
 * list of extra texts. Each setter wraps its change in model reset or row-insert calls so that
 * attached views update. rowCount returns the cached count_, which each setter keeps equal to the
 * song rows plus the texts.
 */
#include "library/views/TrackListModel.h"

#include "library/store/LibraryStore.h"
#include "library/views/TrackText.h"

namespace corvane::library {

void TrackListModel::setTexts(const QStringList& texts)
{
    beginResetModel();
    texts_ = texts;
    // Clearing the songs makes songRows() 0, so every row reads from texts_.
    songs_ = {};
    count_ = int(texts_.size());
    endResetModel();
}

void TrackListModel::setSongs(SongRows songs, SongText form)
{
    beginResetModel();
    texts_.clear();
    songs_ = std::move(songs);
    form_ = form;
    // texts_ was just cleared, so the rows are exactly the songs; a SongRows without a table gives
    // 0 rows.
    count_ = int(songRows());
    endResetModel();
}

void TrackListModel::appendText(const QString& text)
{
    const int row = rowCount();
    // The new row goes after any song rows: with 5 songs and 2 texts (rows 0 to 6), the new text
    // becomes row 7.
    beginInsertRows(QModelIndex(), row, row);
    texts_.append(text);
    ++count_;
    endInsertRows();
}

qsizetype TrackListModel::songRows() const
{
    return songs_.table ? qsizetype(songs_.size()) : 0;
}

QModelIndex TrackListModel::index(int row, int column, const QModelIndex& parent) const
{
    return row >= 0 && row < count_ && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

QString TrackListModel::text(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    const qsizetype songs = songRows();
    // Rows past the songs index texts_ from 0: with 3 songs, row 4 is texts_[1].
    if (row >= songs)
        return texts_.at(row - songs);
    const Song& song = songs_.at(std::size_t(row));
    if (form_ == SongText::AsStored)
        return song.artist + QStringLiteral(" - ") + song.title;
    return TrackText(song.artist, song.title);
}

QStringList TrackListModel::texts() const
{
    if (!songs_.table)
        return texts_;
    QStringList out;
    out.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        out.append(text(row));
    return out;
}

QVariant TrackListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return text(index.row());
}

Qt::ItemFlags TrackListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

} // namespace corvane::library
