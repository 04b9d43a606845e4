/*
 * Holds file paths as a flat list model. AddItems appends inside begin/endInsertRows so that views
 * add only the new rows, Clear resets the whole model, and data shows each path through
 * platform::displayFileName, both as display text and as tooltip.
 */
#include "library/import/FileList.h"

#include "platform/files/FileNames.h"

namespace corvane::library {

void FileList::AddItems(const QStringList& items)
{
    if (items.isEmpty())
        return;
    // For example, adding three items to a list of five inserts rows 5 to 7.
    beginInsertRows({}, ListCount(), ListCount() + static_cast<int>(items.size()) - 1);
    items_ += items;
    endInsertRows();
}

void FileList::Clear()
{
    beginResetModel();
    items_.clear();
    endResetModel();
}

int FileList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ListCount();
}

QVariant FileList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= ListCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return platform::displayFileName(items_.at(index.row()));
    return {};
}

} // namespace corvane::library
