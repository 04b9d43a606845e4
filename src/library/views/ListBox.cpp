/*
 * Reports each key press before QListView handles it, then a current-row change that press caused;
 * a drag carries whatever data the dragData callback builds.
 */
#include "library/views/ListBox.h"

#include "core/ErrorStyle.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>

namespace corvane::library {

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    emit keyPressed(enter ? 13 : event->key(), int(event->modifiers()));
    // Noted before the base handler runs, so any difference afterwards comes from this key.
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before)
        emit movedByKey();
}

void ListBox::startDrag(Qt::DropActions)
{
    QMimeData* data = nullptr;
    core::atQtEdge([&] { data = dragData ? dragData() : nullptr; });
    if (!data)
        return;
    // The drag is parented to the list and offers copying only.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace corvane::library
