#pragma once

#include "library/views/ViewIndexes.h"

#include <QAbstractListModel>
#include <QStringList>

namespace corvane::library {

// How a song's row of the track list reads.
enum class SongText {
    Track,    // TrackText: trimmed artist, " - ", trimmed title
    AsStored, // artist, " - ", title as stored (the search's results)
};

// The track list's rows. A view of songs (the whole library, an artist,
// "[Top 20]", "[Last 20]", search results) shows songs of the store's table
// by index, each row's text made only when the list shows it; other rows (a
// playlist's own copies) are texts. Either way a view is set with one model
// reset and nothing is copied. Rows added later (dropped files) follow the
// view's rows as texts.
class TrackListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Rows with these texts; one model reset.
    void setTexts(const QStringList& texts);
    // One row per song, read as `form`; one model reset.
    void setSongs(SongRows songs, SongText form = SongText::Track);
    // One more row at the end.
    void appendText(const QString& text);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString text(int row) const;
    // Every row's text.
    QStringList texts() const;
    // The songs shown, when the rows are songs.
    const SongRows& songs() const { return songs_; }

private:
    qsizetype songRows() const;

    QStringList texts_; // the rows after the songs' (all rows when no songs are shown)
    SongRows songs_;    // when it has a table, the first rows are these songs
    SongText form_ = SongText::Track;
    // The number of rows, kept: a view asks for it at every row it lays out.
    int count_ = 0;
};

} // namespace corvane::library
