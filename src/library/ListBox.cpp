/*
 * Tells listeners of each key before QListView handles it, with Return and Enter both sent as 13,
 * then tells whether that handling moved the current index.
 */
#include "library/ListBox.h"

#include <QKeyEvent>

namespace corvane::library {

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    emit keyPressed(enter ? 13 : event->key(), int(event->modifiers()));
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before)
        emit movedByKey();
}

} // namespace corvane::library
