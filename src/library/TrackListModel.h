#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <memory>
#include <vector>

namespace corvane::library {

struct Song;

// The track list's rows. A view of the whole library shows the library's
// songs, each row's TrackText made only when the list shows it; other views
// give the texts themselves. Either way nothing is copied.
class TrackListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Rows with these texts; one model reset.
    void setTexts(const QStringList& texts);
    // One row per song, its TrackText; one model reset.
    void setSongs(std::shared_ptr<const std::vector<Song>> songs);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString text(int row) const;
    // Every row's text.
    QStringList texts() const;

private:
    QStringList texts_;
    std::shared_ptr<const std::vector<Song>> songs_; // when set, the rows are these songs
};

} // namespace corvane::library
