#pragma once

#include <QListView>
#include <functional>

class QMimeData;

namespace corvane::library {

// A list of the music page. A key pressed in it is told before the list
// moves its selection (Enter as 13), and a selection the keys moved is told
// after: a change of the selected entry by the keyboard is a click.
class ListBox : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // What a row dragged out of the list carries; while unset (or when it
    // answers nothing) no drag starts.
    std::function<QMimeData*()> dragData;

signals:
    void keyPressed(int KeyCode, int Shift);
    void movedByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
};

} // namespace corvane::library
