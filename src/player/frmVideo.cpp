#include "player/frmVideo.h"

#include <QResizeEvent>

namespace corvane::player {

frmVideo::frmVideo() : QWidget(nullptr, Qt::Window), picVid(new QWidget(this))
{
    setObjectName(QStringLiteral("frmVideo"));
    picVid->setObjectName(QStringLiteral("picVid"));
    picVid->setAttribute(Qt::WA_NativeWindow);
    picVid->setAutoFillBackground(true);
    QPalette black = picVid->palette();
    black.setColor(QPalette::Window, Qt::black);
    picVid->setPalette(black);
    picVid->setGeometry(rect());
    picVid->winId(); // the devices' parent exists from the start
}

void frmVideo::theresize()
{
    // The picture follows the window's size (resizeEvent) until the video
    // window places it itself.
}

void frmVideo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (picVid->parentWidget() == this)
        picVid->setGeometry(rect());
}

} // namespace corvane::player
