#pragma once

#include <QObject>
#include <functional>

namespace corvane::skin {
class PictureBox;
}

namespace corvane::player {

// The mouse over a slider's thumb or marker, a small control on a picture
// box: press, move and release with X in the box's units, measured from the
// thumb's own left edge (as the thumb's handlers take it).
class ThumbMouse : public QObject {
public:
    struct Handlers {
        std::function<void(int Button, double X)> MouseDown;
        std::function<void(int Button, double X)> MouseMove;
        std::function<void(int Button, double X)> MouseUp;
    };
    ThumbMouse(QWidget* thumb, const skin::PictureBox* box, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const skin::PictureBox* box_;
    Handlers handlers_;
};

// A control's width in its picture box's units.
double unitsWide(const skin::PictureBox& box, const QWidget& control);

// Where a dragged thumb goes: X − StartX further along, kept on the bar
// (0 at the start, ScaleWidth − Width at the end).
double draggedLeft(double Left, double X, double StartX, double Width, double ScaleWidth);

// Mouse buttons as numbers: 1 left, 2 right, 4 middle.
int buttonNumber(Qt::MouseButtons buttons);

} // namespace corvane::player
