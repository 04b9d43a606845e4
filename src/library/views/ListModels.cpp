/*
 * Lets callers handle a list view's rows as plain texts whatever model it holds. Each helper first
 * tries the model as a TrackListModel and otherwise uses it as a QStringListModel. The selection
 * helpers go through the view's selection model.
 */
#include "library/views/ListModels.h"

#include "library/views/TrackListModel.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>

namespace corvane::library {

namespace {
TrackListModel* tracks(const QListView* list)
{
    // Null when the model is of another type; callers use that null to choose the string-list
    // path.
    return qobject_cast<TrackListModel*>(list->model());
}

QStringListModel* strings(const QListView* list)
{
    return qobject_cast<QStringListModel*>(list->model());
}
} // namespace

QStringList listItems(const QListView* list)
{
    if (TrackListModel* rows = tracks(list))
        return rows->texts();
    return strings(list)->stringList();
}

void setListItems(QListView* list, const QStringList& items)
{
    if (TrackListModel* rows = tracks(list))
        rows->setTexts(items);
    else
        strings(list)->setStringList(items);
}

void setTrackItems(QListView* list, SongRows songs, SongText form)
{
    // Only for lists whose model is a TrackListModel; the rows are moved into it.
    tracks(list)->setSongs(std::move(songs), form);
}

void addListItem(QListView* list, const QString& item)
{
    if (TrackListModel* rows = tracks(list)) {
        rows->appendText(item);
        return;
    }
    QStringListModel* entries = strings(list);
    // Appending is an empty row inserted at the end, then filled through setData.
    const int row = entries->rowCount();
    entries->insertRows(row, 1);
    entries->setData(entries->index(row), item);
}

int listIndex(const QListView* list)
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    // A current row that is not also selected counts as no selection, giving -1 as an invalid one
    // does.
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void setListIndex(QListView* list, int index)
{
    QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex row = list->model()->index(index, 0);
    // An index out of range, such as -1, gives an invalid model index, so the selection is cleared
    // instead.
    if (row.isValid())
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

QString listText(const QListView* list)
{
    const int index = listIndex(list);
    if (index < 0)
        return QString();
    if (TrackListModel* rows = tracks(list))
        return rows->text(index);
    // value() gives an empty string should the index lie past the string list's end.
    return strings(list)->stringList().value(index);
}

} // namespace corvane::library
