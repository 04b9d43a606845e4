/*
 * Reads and sets a QListView's rows and its selected row, treating the view's model as a
 * QStringListModel. A row counts as chosen only when it is both current and selected.
 */
#include "library/ListModels.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>

namespace corvane::library {

namespace {
QStringListModel* model(const QListView* list)
{
    // static_cast does no check, so every list passed in must have a QStringListModel as its
    // model.
    return static_cast<QStringListModel*>(list->model());
}
} // namespace

QStringList listItems(const QListView* list)
{
    return model(list)->stringList();
}

void setListItems(QListView* list, const QStringList& items)
{
    model(list)->setStringList(items);
}

int listIndex(const QListView* list)
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    // A current row that is not selected, as after the selection is cleared, gives -1.
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void setListIndex(QListView* list, int index)
{
    QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex row = model(list)->index(index, 0);
    // An index outside the list, such as -1, gives an invalid model index, so the selection is
    // cleared instead.
    if (row.isValid())
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

QString listText(const QListView* list)
{
    const int index = listIndex(list);
    // value() gives an empty string if the row is past the list's end.
    return index < 0 ? QString() : model(list)->stringList().value(index);
}

} // namespace corvane::library
