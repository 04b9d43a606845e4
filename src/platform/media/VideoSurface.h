#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace corvane::platform {

// The rectangle a device's picture is shown in, a child of the window the
// device was opened with. Native: a window of its own that the video sink
// draws into (X11). Painted: Qt paints the last frame handed to it, where
// there is no native window (the offscreen platform).
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Native, Painted };
    VideoSurface(QWidget* parent, Kind kind);
    ~VideoSurface() override;

    Kind kind() const { return kind_; }
    void setFrame(const QImage& frame);
    const QImage& frame() const { return frame_; }

    // Called while the surface is going, before its native window does.
    std::function<void()> onGone;
    // Called when a native surface needs its picture drawn again.
    std::function<void()> onExpose;

    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Kind kind_;
    QImage frame_;
};

} // namespace corvane::platform
