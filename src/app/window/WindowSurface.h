#pragma once

#include <QWidget>
#include <functional>

namespace corvane::app {

// The main window's client area, on which every control of the window
// lies. It tells the window when its size changes.
class WindowSurface : public QWidget {
public:
    WindowSurface(QWidget* parent, std::function<void()> resized);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> resized_;
};

} // namespace corvane::app
