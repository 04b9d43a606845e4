/*
 * Client widget that runs a callback after each resize. Mouse tracking is on.
 */
#include "app/window/WindowSurface.h"

namespace corvane::app {

WindowSurface::WindowSurface(QWidget* parent, std::function<void()> resized)
    : QWidget(parent), resized_(std::move(resized))
{
    setObjectName(QStringLiteral("WindowSurface"));
    setMouseTracking(true);
}

void WindowSurface::resizeEvent(QResizeEvent* event)
{
    // Qt's handling runs first, so the callback sees the new size.
    QWidget::resizeEvent(event);
    resized_();
}

} // namespace corvane::app
