/*
 * Chooses, for each device, the video sink that playbin draws into, and keeps the VideoSurface
 * that shows it in step with that sink. The constructor takes one of three paths. If the parent is
 * a widget of this program and X works, an ximagesink inside a scaling bin draws into a native
 * surface. If only the parent is found, an appsink feeds a painted surface. Otherwise a fakesink
 * is used. prepared() must come first: until it sets shown_, putWindow only records the rectangle
 * and poll does nothing. After that, native outputs resize through the settle timer and applySize,
 * and painted ones take frames through poll.
 */
#include "platform/media/GstVideoOutput.h"

#include "platform/media/VideoSurface.h"

#include <QApplication>
#include <gst/app/gstappsink.h>
#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

namespace corvane::platform {

namespace {

// QWidget::find needs a QApplication, so an id of 0 or a core-only application gives null, which
// leads to the fakesink path.
QWidget* windowOfThisProgram(quint64 id)
{
    if (id == 0 || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QWidget::find(static_cast<WId>(id));
}

// ximagesink draws into native windows; it needs a reachable X display.
bool nativeVideoWorks()
{
    // Probed once per process. The platform must be xcb, and an ximagesink must reach READY (which
    // opens the display). The probe is set back to NULL before it is released.
    static const bool works = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        GstElement* probe = gst_element_factory_make("ximagesink", nullptr);
        if (!probe)
            return false;
        const bool ok = gst_element_set_state(probe, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
        gst_element_set_state(probe, GST_STATE_NULL);
        gst_object_unref(probe);
        return ok;
    }();
    return works;
}

GstElement* makeSink(const char* factory)
{
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    // Takes the floating reference, so the output holds a reference of its own; the destructor's
    // gst_object_unref releases it.
    gst_object_ref_sink(sink);
    return sink;
}

// ximagesink does not scale: the bin scales every picture to the size of
// the window it is drawn into (the caps of `size`). A new size reaches the
// stream while pictures of the old one are on their way: the filter lets
// those through until the new size is agreed, where it would otherwise
// fail the stream ("not-negotiated").
GstElement* makeScalingBin(GstElement* windowSink, GstElement** size)
{
    GstElement* bin = gst_bin_new(nullptr);
    gst_object_ref_sink(bin);
    GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement* scale = gst_element_factory_make("videoscale", nullptr);
    *size = gst_element_factory_make("capsfilter", nullptr);
    gst_util_set_object_arg(G_OBJECT(*size), "caps-change-mode", "delayed");
    gst_bin_add_many(GST_BIN(bin), convert, scale, *size, windowSink, nullptr);
    gst_element_link_many(convert, scale, *size, windowSink, nullptr);
    // The ghost pad exposes videoconvert's sink pad as the bin's "sink", so playbin links to the
    // bin as if it were one element.
    GstPad* pad = gst_element_get_static_pad(convert, "sink");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
    gst_object_unref(pad);
    return bin;
}

QImage frameOf(GstSample* sample)
{
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoFrame frame;
    // Gives an empty image when there is no buffer, the caps cannot be read or the mapping fails;
    // a surface holding an empty frame paints black.
    if (!buffer || !gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ))
        return {};
    // Format_RGB32 reads the BGRx bytes the appsink is limited to as its 32-bit pixels, using the
    // plane's own stride.
    const QImage view(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_WIDTH(&frame),
                      GST_VIDEO_FRAME_HEIGHT(&frame), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32);
    // The view points into the mapped buffer, so it is deep-copied before the unmap. The returned
    // image stays valid after the sample is released.
    QImage copy = view.copy();
    gst_video_frame_unmap(&frame);
    return copy;
}

} // namespace

GstVideoOutput::GstVideoOutput(quint64 parentWindow)
{
    QWidget* parent = windowOfThisProgram(parentWindow);
    if (parent && nativeVideoWorks()) {
        GstElement* windowSink = gst_element_factory_make("ximagesink", nullptr);
        sink_ = makeScalingBin(windowSink, &size_);
        surface_ = new VideoSurface(parent, VideoSurface::Kind::Native);
        // The surface's native window already exists, because VideoSurface forces winId() for
        // native surfaces.
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(windowSink), surface_->winId());
        // Repaints and resizes of the surface ask the sink to draw its last picture again.
        surface_->onExpose = [windowSink] { gst_video_overlay_expose(GST_VIDEO_OVERLAY(windowSink)); };
        settle_.setSingleShot(true);
        settle_.setInterval(kSettleMs);
        // start() restarts the single-shot timer, so applySize runs once kSettleMs pass with no
        // further putWindow call.
        settle_.callOnTimeout([this] { applySize(); });
    } else if (parent) {
        sink_ = makeSink("appsink");
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
        // sync delivers samples on the pipeline clock. max-buffers 1 with drop keeps only the
        // newest sample, so poll always takes the latest picture and old ones never pile up.
        g_object_set(sink_, "caps", caps, "sync", TRUE, "max-buffers", 1, "drop", TRUE, nullptr);
        gst_caps_unref(caps);
        surface_ = new VideoSurface(parent, VideoSurface::Kind::Painted);
        painted_ = true;
    } else {
        // With sync set, the fakesink consumes buffers at playback speed, so position and end of
        // stream keep real time without a window.
        sink_ = makeSink("fakesink");
        g_object_set(sink_, "sync", TRUE, nullptr);
    }
    if (surface_) {
        surface_->hide();
        // VideoSurface calls onGone from its destructor, which also runs when the parent widget
        // deletes its children.
        surface_->onGone = [this] {
            if (onWindowGone)
                onWindowGone();
        };
    }
}

GstVideoOutput::~GstVideoOutput()
{
    if (surface_) {
        // The callbacks are cleared first, so deleting the surface here does not report the window
        // as gone. The QPointer is null when the parent has already deleted it.
        surface_->onGone = nullptr;
        surface_->onExpose = nullptr;
        delete surface_.data();
    }
    gst_object_unref(sink_);
}

VideoSurface* GstVideoOutput::surface() const
{
    return surface_.data();
}

void GstVideoOutput::prepared(QSize pictureSize)
{
    if (!surface_)
        return;
    shown_ = true;
    // A rectangle set by an earlier putWindow is kept. Otherwise the picture's own size at the
    // origin is used, for example 640x480 gives (0,0,640,480).
    if (window_.isNull())
        window_ = QRect(QPoint(0, 0), pictureSize);
    surface_->show();
    surface_->setGeometry(window_);
    applySize(); // nothing plays yet
    // The painted path has no frame yet, so poll shows the preroll picture.
    poll();
}

void GstVideoOutput::putWindow(const QRect& rect)
{
    window_ = rect;
    // Before prepared, only the rectangle is stored; prepared applies it.
    if (!surface_ || !shown_)
        return;
    surface_->setGeometry(rect);
    if (size_)
        settle_.start();
}

// The sink draws in device pixels: on a scaled screen the surface's window
// is larger than its rectangle.
void GstVideoOutput::applySize()
{
    if (!size_ || !surface_)
        return;
    // For example, a 320x240 surface at ratio 2 asks for 640x480.
    const QSize pixels = surface_->size() * surface_->devicePixelRatio();
    // An empty size, such as a put with a width or height of 0, leaves the previous caps in place.
    if (pixels.isEmpty())
        return;
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, pixels.width(), "height", G_TYPE_INT,
                                        pixels.height(), "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(size_, "caps", caps, nullptr);
    gst_caps_unref(caps);
}

void GstVideoOutput::poll()
{
    if (!painted_ || !surface_ || !shown_)
        return;
    // A timeout of 0 never waits; the result is null when no new sample has arrived.
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink_), 0);
    // The preroll sample fills only a surface with no frame yet, so a paused stream keeps showing
    // the picture it already has.
    if (!sample && surface_->frame().isNull())
        sample = gst_app_sink_try_pull_preroll(GST_APP_SINK(sink_), 0);
    if (!sample)
        return;
    surface_->setFrame(frameOf(sample));
    gst_sample_unref(sample);
}

} // namespace corvane::platform
