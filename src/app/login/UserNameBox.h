#pragma once

#include <QComboBox>

namespace corvane::app {

// The log-in form's list of user names, into which a name can also be typed.
// A typed name stays exactly as typed: no completion, in any case. `chosen`
// is emitted only when the user picks an entry of the list (from the
// drop-down, or with the arrow keys or the wheel), not when focus leaves the
// box or Enter is pressed in it.
class UserNameBox : public QComboBox {
    Q_OBJECT
public:
    explicit UserNameBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool choosing_ = false;
};

} // namespace corvane::app
