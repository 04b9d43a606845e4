/*
 * A frame with its own horizontal unit scale that keeps registered children at fixed unit
 * positions. Mouse positions are reported in the same units. The unit positions live in a hash
 * keyed by child, and each child leaves the hash when it is destroyed. The positions are applied
 * again whenever the frame is resized or its scale changes.
 */
#include "skin/PictureBox.h"

#include <QMouseEvent>
#include <cmath>

namespace corvane::skin {

PictureBox::PictureBox(QWidget* parent, const QString& name) : QFrame(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

PictureBox::~PictureBox()
{
    // The children go after this object's members: they must not report
    // their end to it.
    for (auto it = lefts_.cbegin(); it != lefts_.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
}

void PictureBox::setScaleWidth(double units)
{
    // The negated test also rejects NaN, and the infinite check rejects infinity, so scaleWidth_
    // is never zero and toPixelX never divides by it.
    if (!(units > 0) || !std::isfinite(units))
        return; // a scale needs a width: the last one stays
    scaleWidth_ = units;
    for (auto it = lefts_.cbegin(); it != lefts_.cend(); ++it)
        place(static_cast<QWidget*>(it.key()), it.value());
}

void PictureBox::setScaleLeft(QWidget* child, double left)
{
    if (!lefts_.contains(child))
        connect(child, &QObject::destroyed, this, [this, child] { lefts_.remove(child); });
    lefts_.insert(child, left);
    place(child, left);
}

double PictureBox::scaleLeft(const QWidget* child) const
{
    const auto it = lefts_.constFind(const_cast<QWidget*>(child));
    // An unregistered child gets its current pixel x converted to units.
    return it == lefts_.cend() ? toUnits(child->x()) : it.value();
}

int PictureBox::toPixelX(double units) const
{
    // For example, a scale of 200 over an inside width of 100 with a left inset of 2 puts 50 units
    // at 50·100/200 + 2 = 27.
    return static_cast<int>(std::lround(units * contentsRect().width() / scaleWidth_)) + contentsRect().left();
}

double PictureBox::toUnits(int pixelX) const
{
    const int width = contentsRect().width();
    // The reverse of toPixelX, so 27 gives (27−2)·200/100 = 50; a zero inside width gives 0.
    return width > 0 ? (pixelX - contentsRect().left()) * scaleWidth_ / width : 0.0;
}

void PictureBox::place(QWidget* child, double left)
{
    child->move(toPixelX(left), child->y());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    for (auto it = lefts_.cbegin(); it != lefts_.cend(); ++it)
        place(static_cast<QWidget*>(it.key()), it.value());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button(), toUnits(event->position().toPoint().x()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->buttons(), toUnits(event->position().toPoint().x()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A click needs a left button released inside the box; clicked is emitted after mouseReleased.
    const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    emit mouseReleased(event->button(), toUnits(event->position().toPoint().x()));
    if (click)
        emit clicked();
}

} // namespace corvane::skin
