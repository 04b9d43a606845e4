/*
 * Image and caption control for the skin. It loads pictures from images/ through picturePath,
 * stretches them over the control and turns mouse events into signals. Each handler accepts its
 * event so the event stops here, and a left-button release inside the control also emits clicked.
 */
#include "skin/SkinImage.h"

#include "core/AppPaths.h"

#include <QMouseEvent>
#include <QPixmap>

namespace corvane::skin {

QString picturePath(const QString& picture)
{
    return core::inApplicationFolder(QStringLiteral("images/") + picture);
}

SkinImage::SkinImage(QWidget* parent, const QString& name, const QString& picture) : QLabel(parent)
{
    setObjectName(name);
    // Tracking delivers moves even with no button held, which the hover effects depend on.
    setMouseTracking(true);
    setScaledContents(true);
    if (!picture.isEmpty())
        setPicture(picture);
}

bool SkinImage::setPicture(const QString& picture)
{
    QPixmap pixmap;
    // Loads into a local pixmap first, so a failed load leaves both the shown pixmap and picture_
    // unchanged.
    if (!pixmap.load(picturePath(picture)))
        return false;
    showPicture(picture, pixmap);
    return true;
}

void SkinImage::showPicture(const QString& picture, const QPixmap& pixmap)
{
    picture_ = picture;
    setPixmap(pixmap);
}

void SkinImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->buttons(), event->position().toPoint());
}

void SkinImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button(), event->position().toPoint());
}

void SkinImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    // Emitting may hide or move this control: the click is decided first.
    const bool click = event->button() == Qt::LeftButton && rect().contains(at);
    emit mouseReleased(event->button(), at);
    if (click)
        emit clicked();
}

void SkinImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClicked();
}

} // namespace corvane::skin
