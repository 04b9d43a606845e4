/*
 * Turns mouse events on a slider's thumb into calls to three handlers. Each handler gets a button
 * number and an X converted from thumb pixels into the picture box's scale units. The helpers give
 * a widget's width in those units, a drag position kept on the bar, and button numbers. The filter
 * is a child of the thumb, so it lives exactly as long as the thumb.
 */
#include "player/ThumbMouse.h"

#include "core/ErrorStyle.h"
#include "skin/PictureBox.h"

#include <QMouseEvent>

namespace corvane::player {

ThumbMouse::ThumbMouse(QWidget* thumb, const skin::PictureBox* box, Handlers handlers)
    : QObject(thumb), box_(box), handlers_(std::move(handlers))
{
    // With tracking on, moves arrive even with no button held; MouseMove then gets button number
    // 0.
    thumb->setMouseTracking(true);
    thumb->installEventFilter(this);
}

bool ThumbMouse::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const std::function<void(int, double)>* handler = nullptr;
    // Press and release report the one button that changed. A move has no such button, so the
    // buttons still held are used instead.
    int button = buttonNumber(mouse->button());
    switch (event->type()) {
    case QEvent::MouseButtonPress: handler = &handlers_.MouseDown; break;
    case QEvent::MouseMove:
        handler = &handlers_.MouseMove;
        button = buttonNumber(mouse->buttons());
        break;
    case QEvent::MouseButtonRelease: handler = &handlers_.MouseUp; break;
    default: return false;
    }
    Q_UNUSED(watched);
    // Pixels become scale units by ScaleWidth over the box's inner width: 5 pixels in a 100-pixel
    // box with scale 200 gives 10. An inner width of 0 gives 0.
    const double x = box_->contentsRect().width() > 0
                         ? mouse->position().x() * box_->ScaleWidth() / box_->contentsRect().width()
                         : 0.0;
    if (*handler)
        core::skipOnError([&] { (*handler)(button, x); });
    // Press, move and release are consumed even with no handler set, so the thumb widget never
    // sees them.
    return true;
}

double unitsWide(const skin::PictureBox& box, const QWidget& control)
{
    const int inside = box.contentsRect().width();
    return inside > 0 ? control.width() * box.ScaleWidth() / inside : 0.0;
}

double draggedLeft(double Left, double X, double StartX, double Width, double ScaleWidth)
{
    // For example, left 50, with the pointer at 8 after a press at 5, gives 53.
    Left = X - StartX + Left;
    if (Left <= 0)
        return 0;
    if (Left + Width >= ScaleWidth)
        return ScaleWidth - Width;
    return Left;
}

int buttonNumber(Qt::MouseButtons buttons)
{
    // Flags combine: the left and middle buttons held together give 5.
    int number = 0;
    if (buttons & Qt::LeftButton)
        number |= 1;
    if (buttons & Qt::RightButton)
        number |= 2;
    if (buttons & Qt::MiddleButton)
        number |= 4;
    return number;
}

} // namespace corvane::player
