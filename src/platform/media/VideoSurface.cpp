/*
 * Draws a device's picture in one of two ways. A native surface leaves all painting to the sink
 * and reports paint and resize events through onExpose. A painted surface draws its last frame
 * scaled to its rectangle, or black before the first frame. Both report their destruction through
 * onGone.
 */
#include "platform/media/VideoSurface.h"

#include <QPainter>

namespace corvane::platform {

VideoSurface::VideoSurface(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    if (kind_ == Kind::Native) {
        // The sink owns every pixel of the window: Qt must not paint it.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Creates the native window now, so its handle exists for the overlay before the surface
        // is shown.
        winId();
    }
    // Mouse events pass through the surface to the window beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

VideoSurface::~VideoSurface()
{
    if (onGone)
        onGone();
}

void VideoSurface::setFrame(const QImage& frame)
{
    frame_ = frame;
    update();
}

QPaintEngine* VideoSurface::paintEngine() const
{
    // A null paint engine, together with WA_PaintOnScreen, keeps Qt from painting over a native
    // surface.
    return kind_ == Kind::Native ? nullptr : QWidget::paintEngine();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    if (kind_ == Kind::Native) {
        if (onExpose)
            onExpose();
        return;
    }
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), frame_);
}

void VideoSurface::resizeEvent(QResizeEvent*)
{
    if (kind_ == Kind::Native && onExpose)
        onExpose();
}

} // namespace corvane::platform
