#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace corvane::library {

// The entries of a long list of file paths, shown one per row. A path is
// shown with the bytes of a name in another encoding as U+FFFD.
class FileList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int ListCount() const { return static_cast<int>(items_.size()); }
    QString List(int index) const { return items_.value(index); }
    const QStringList& items() const { return items_; }
    void AddItem(const QString& item) { AddItems({item}); }
    void AddItems(const QStringList& items);
    void Clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList items_;
};

} // namespace corvane::library
