/*
 * Serves list rows either from texts or from songs of the store's table, chosen by whether songs_
 * has a table. Each setter clears the other source inside one model reset, so views never see a
 * mix of the two.
 */
#include "library/TrackListModel.h"

#include "library/LibraryStore.h"
#include "library/TrackText.h"

namespace corvane::library {

void TrackListModel::setTexts(const QStringList& texts)
{
    beginResetModel();
    texts_ = texts;
    songs_ = {};
    endResetModel();
}

void TrackListModel::setSongs(SongRows songs)
{
    beginResetModel();
    texts_.clear();
    songs_ = std::move(songs);
    endResetModel();
}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // When songs_ has a table its size is the row count; otherwise the text count is used.
    return int(songs_.table ? songs_.size() : std::size_t(texts_.size()));
}

QString TrackListModel::text(int row) const
{
    // Out-of-range rows, -1 included, give an empty string instead of reaching at().
    if (row < 0 || row >= rowCount())
        return QString();
    if (!songs_.table)
        return texts_.at(row);
    const Song& song = songs_.at(std::size_t(row));
    // A song row's text is built on each call and is not stored.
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
    // Only the display and edit roles carry text; every other role gets an empty QVariant.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return text(index.row());
}

Qt::ItemFlags TrackListModel::flags(const QModelIndex& index) const
{
    // Rows lack ItemIsEditable, so views cannot edit them, even though EditRole returns text.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace corvane::library
