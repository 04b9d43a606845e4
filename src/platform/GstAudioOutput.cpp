/*
 * Builds a GStreamer bin that converts, resamples, pans and scales audio before a sink, and sets
 * its volume and balance from two channel levels. The bin is reached through a single ghost "sink"
 * pad on the converter. setChannels then drives the panorama and volume elements that the object
 * keeps.
 */
#include "platform/GstAudioOutput.h"

#include <algorithm>

namespace corvane::platform {

namespace {

GstElement* defaultSink()
{
    if (GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr))
        return sink;
    // With no automatic audio sink available, a fake sink that syncs to the clock keeps playback
    // timed without any sound.
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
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
