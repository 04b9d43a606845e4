#pragma once

#include <QListView>

namespace corvane::library {

// A list of the music page. A key pressed in it is told before the list
// moves its selection (Enter as 13), and a selection the keys moved is told
// after: a change of the selected entry by the keyboard is a click.
class ListBox : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void keyPressed(int KeyCode, int Shift);
    void movedByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvane::library
