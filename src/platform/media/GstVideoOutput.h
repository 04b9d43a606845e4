#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <gst/gst.h>

namespace corvane::platform {

class VideoSurface;

// Where one device's picture goes. With a parent window of this program:
// a VideoSurface inside it, drawn by ximagesink on X11 and painted by Qt
// from appsink frames elsewhere. Without one: a fake sink that keeps time.
class GstVideoOutput {
public:
    explicit GstVideoOutput(quint64 parentWindow);
    ~GstVideoOutput();
    GstVideoOutput(const GstVideoOutput&) = delete;
    GstVideoOutput& operator=(const GstVideoOutput&) = delete;

    // For playbin's video-sink.
    GstElement* sink() const { return sink_; }

    // After preroll: a file with pictures shows its surface at its own size.
    void prepared(QSize pictureSize);
    // The picture's rectangle inside the parent window. The surface moves
    // at once; a drawn picture takes the new size once the rectangle has
    // stayed for kSettleMs (a window being dragged larger sends many), so
    // the stream changes its size once, not at every step.
    void putWindow(const QRect& rect);
    static constexpr int kSettleMs = 150;
    // Painted surfaces take the newest frame.
    void poll();
    // Its pictures are painted from frames that poll() takes: it needs
    // polls while it plays.
    bool paintsFrames() const { return painted_ && shown_; }

    // Called when the parent window (and so the surface) goes while the
    // device is open: the sink must stop drawing into it.
    std::function<void()> onWindowGone;

    VideoSurface* surface() const;

private:
    void applySize();

    GstElement* sink_ = nullptr;
    GstElement* size_ = nullptr; // native: the picture size the sink gets
    QPointer<VideoSurface> surface_;
    bool painted_ = false;
    bool shown_ = false;
    QRect window_;
    QTimer settle_; // native: the size waits for placing to pause
};

} // namespace corvane::platform
