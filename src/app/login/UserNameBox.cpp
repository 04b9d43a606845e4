/*
 * Makes an editable combo box whose chosen signal fires only for picks from the list. choosing_ is
 * raised around the popup, the arrow and page keys and the wheel, and activated is passed on as
 * chosen only while it is up.
 */
#include "app/login/UserNameBox.h"

#include <QKeyEvent>
#include <QTimer>

namespace corvane::app {

UserNameBox::UserNameBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // No insert and no completer: a typed name neither joins the list nor changes as it is typed.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (choosing_)
            emit chosen(index);
    });
}

void UserNameBox::showPopup()
{
    choosing_ = true;
    QComboBox::showPopup();
}

void UserNameBox::hidePopup()
{
    QComboBox::hidePopup();
    // The entry picked in the list is announced right after the list closes.
    QTimer::singleShot(0, this, [this] { choosing_ = false; });
}

void UserNameBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (event->modifiers() & Qt::AltModifier)
            break; // opens the list
        // Raised only around the base handler, which moves the current entry and emits activated
        // within this call.
        choosing_ = true;
        QComboBox::keyPressEvent(event);
        choosing_ = false;
        return;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void UserNameBox::wheelEvent(QWheelEvent* event)
{
    choosing_ = true;
    QComboBox::wheelEvent(event);
    choosing_ = false;
}

} // namespace corvane::app
