#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <memory>
#include <vector>

namespace corvane::library {

struct Song;

// How a song's row of the track list reads.
enum class SongText {
    Track,    // TrackText: trimmed artist, " - ", trimmed title
    AsStored, // artist, " - ", title as stored (the search's results)
};

// The track list's rows. A view of songs (the whole library, or some rows of
// its table) shows the library's songs, each row's text made only when the
// list shows it; other views give the texts themselves. Either way nothing
// is copied. Rows added later (dropped files) follow the view's rows.
class TrackListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Rows with these texts; one model reset.
    void setTexts(const QStringList& texts);
    // One row per song, its TrackText; one model reset.
    void setSongs(std::shared_ptr<const std::vector<Song>> songs);
    // One row per place in `rows` (places in `songs`), read as `form`; one
    // model reset.
    void setSongRows(std::shared_ptr<const std::vector<Song>> songs, std::shared_ptr<const std::vector<qsizetype>> rows,
                     SongText form);
    // One more row at the end.
    void appendText(const QString& text);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString text(int row) const;
    // Every row's text.
    QStringList texts() const;

private:
    qsizetype songRows() const;
    // The number of rows, kept: a view asks for it at every row it lays out.
    int count_ = 0;

    QStringList texts_; // the rows after the songs' (all rows when no songs are shown)
    std::shared_ptr<const std::vector<Song>> songs_; // when set, the first rows are these songs
    std::shared_ptr<const std::vector<qsizetype>> rows_; // when set, only these places of songs_
    SongText form_ = SongText::Track;
};

} // namespace corvane::library
