#pragma once

#include "library/ViewIndexes.h"

#include <QAbstractListModel>
#include <QStringList>

namespace corvane::library {

// The track list's rows. A view of songs (the whole library, an artist,
// "[Top 20]", "[Last 20]", search results) shows songs of the store's table
// by index, each row's TrackText made only when the list shows it; other
// rows (a playlist's own copies, dropped files) are texts. Either way a view
// is set with one model reset and nothing is copied.
class TrackListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Rows with these texts; one model reset.
    void setTexts(const QStringList& texts);
    // One row per song, its TrackText; one model reset.
    void setSongs(SongRows songs);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString text(int row) const;
    // Every row's text.
    QStringList texts() const;
    // The songs shown, when the rows are songs.
    const SongRows& songs() const { return songs_; }

private:
    QStringList texts_;
    SongRows songs_; // when it has a table, the rows are these songs
};

} // namespace corvane::library
