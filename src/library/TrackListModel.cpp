#include "library/TrackListModel.h"

#include "library/LibraryStore.h"
#include "library/TrackText.h"

namespace corvane::library {

void TrackListModel::setTexts(const QStringList& texts)
{
    beginResetModel();
    texts_ = texts;
    songs_.reset();
    rows_.reset();
    endResetModel();
}

void TrackListModel::setSongs(std::shared_ptr<const std::vector<Song>> songs)
{
    setSongRows(std::move(songs), nullptr, SongText::Track);
}

void TrackListModel::setSongRows(std::shared_ptr<const std::vector<Song>> songs,
                                 std::shared_ptr<const std::vector<qsizetype>> rows, SongText form)
{
    beginResetModel();
    texts_.clear();
    songs_ = std::move(songs);
    rows_ = std::move(rows);
    form_ = form;
    endResetModel();
}

void TrackListModel::appendText(const QString& text)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    texts_.append(text);
    endInsertRows();
}

qsizetype TrackListModel::songRows() const
{
    if (!songs_)
        return 0;
    return qsizetype(rows_ ? rows_->size() : songs_->size());
}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(songRows() + texts_.size());
}

QString TrackListModel::text(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    const qsizetype songs = songRows();
    if (row >= songs)
        return texts_.at(row - songs);
    const Song& song = (*songs_)[std::size_t(rows_ ? (*rows_)[std::size_t(row)] : row)];
    if (form_ == SongText::AsStored)
        return song.artist + QStringLiteral(" - ") + song.title;
    return TrackText(song.artist, song.title);
}

QStringList TrackListModel::texts() const
{
    if (!songs_)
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
