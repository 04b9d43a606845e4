#include "platform/media/GstAudioOutput.h"

#include <algorithm>

namespace corvane::platform {

namespace {

// A sound card's sink: the first output that opens. Without one the
// automatic sink would fall back to a plain fake sink; then this gives none.
GstElement* soundOutput()
{
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (!sink)
        return nullptr;
    bool fake = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE;
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
    GValue child = G_VALUE_INIT;
    while (!fake && gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&child)));
        fake = factory && g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fakesink") == 0;
        g_value_reset(&child);
    }
    g_value_unset(&child);
    gst_iterator_free(children);
    if (fake) {
        gst_element_set_state(sink, GST_STATE_NULL);
        gst_object_unref(gst_object_ref_sink(sink));
        return nullptr;
    }
    return sink;
}

// No sound card: a sink that only keeps time. It waits for the clock once
// per buffer, and a decoder's buffers are short (26 ms of an MP3), so it
// takes the sound in pieces of a tenth of a second: the waits were most of
// what a playing song cost. Nothing is heard, so nothing comes later.
GstElement* timeKeepingSink()
{
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sink, "sync", TRUE, nullptr);
    GstElement* pieces = gst_element_factory_make("audiobuffersplit", nullptr);
    if (!pieces)
        return sink;
    GValue duration = G_VALUE_INIT;
    g_value_init(&duration, GST_TYPE_FRACTION);
    gst_value_set_fraction(&duration, 1, 10);
    g_object_set_property(G_OBJECT(pieces), "output-buffer-duration", &duration);
    g_value_unset(&duration);
    GstElement* bin = gst_bin_new(nullptr);
    gst_bin_add_many(GST_BIN(bin), pieces, sink, nullptr);
    gst_element_link(pieces, sink);
    GstPad* pad = gst_element_get_static_pad(pieces, "sink");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
    gst_object_unref(pad);
    return bin;
}

GstElement* defaultSink()
{
    if (GstElement* sink = soundOutput())
        return sink;
    return timeKeepingSink();
}

} // namespace

GstAudioOutput::GstAudioOutput(const AudioSinkFactory& makeSink)
{
    bin_ = gst_bin_new(nullptr);
    gst_object_ref_sink(bin_);
    GstElement* convert = gst_element_factory_make("audioconvert", nullptr);
    GstElement* resample = gst_element_factory_make("audioresample", nullptr);
    panorama_ = gst_element_factory_make("audiopanorama", nullptr);
    volume_ = gst_element_factory_make("volume", nullptr);
    GstElement* sink = makeSink ? makeSink() : defaultSink();
    gst_util_set_object_arg(G_OBJECT(panorama_), "method", "simple");
    gst_bin_add_many(GST_BIN(bin_), convert, resample, panorama_, volume_, sink, nullptr);
    gst_element_link_many(convert, resample, panorama_, volume_, sink, nullptr);
    GstPad* pad = gst_element_get_static_pad(convert, "sink");
    gst_element_add_pad(bin_, gst_ghost_pad_new("sink", pad));
    gst_object_unref(pad);
}

GstAudioOutput::~GstAudioOutput()
{
    gst_element_set_state(bin_, GST_STATE_NULL); // a sound output may have been opened
    gst_object_unref(bin_);
}

void GstAudioOutput::setChannels(int left, int right)
{
    left_ = left;
    right_ = right;
    // The louder channel plays at the volume; the balance lowers the other
    // one to its share of it.
    const int loud = std::max(left, right);
    double balance = 0.0;
    if (loud > 0)
        balance = left >= right ? double(right) / left - 1.0 : 1.0 - double(left) / right;
    g_object_set(volume_, "volume", loud / 1000.0, nullptr);
    g_object_set(panorama_, "panorama", static_cast<gfloat>(balance), nullptr);
}

} // namespace corvane::platform
