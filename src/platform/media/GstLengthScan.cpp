/*
 * Finds how long a file plays by running it through parsebin into fake sinks that take frames as
 * fast as they come, with a probe on each sink recording the latest frame end and the bytes seen.
 * addStream, connected to parsebin's "pad-added", builds one such sink per stream; the probes run
 * on streaming threads, so the shared Progress keeps its counts in atomics. scanLength waits for
 * the end or an error up to the timeout, stops the pipeline, and only then reads the counts.
 */
#include "platform/media/GstLengthScan.h"

#include <atomic>

namespace corvane::platform {

namespace {

// What the streaming threads have seen so far.
struct Progress {
    GstElement* pipeline = nullptr;
    std::atomic<guint64> end{0};   // the end of the latest frame, in time
    std::atomic<guint64> bytes{0}; // the size of the frames so far
};

// Only raises the value, never lowers it: on a lost race compare_exchange_weak reloads `now`, and
// the loop retries while `to` is still larger, so two streams writing at once keep the larger end.
void raiseTo(std::atomic<guint64>& value, guint64 to)
{
    guint64 now = value.load();
    while (to > now && !value.compare_exchange_weak(now, to)) {
    }
}

gboolean countFrame(GstBuffer** buffer, guint, gpointer data)
{
    GstBuffer* b = *buffer;
    auto* progress = static_cast<Progress*>(data);
    progress->bytes += gst_buffer_get_size(b);
    // The presentation time is preferred and the decoding time used without it; a frame with
    // neither still counts its bytes but moves no end.
    GstClockTime t = GST_BUFFER_PTS_IS_VALID(b) ? GST_BUFFER_PTS(b) : GST_BUFFER_DTS(b);
    if (GST_CLOCK_TIME_IS_VALID(t)) {
        if (GST_BUFFER_DURATION_IS_VALID(b))
            t += GST_BUFFER_DURATION(b);
        raiseTo(progress->end, t);
    }
    return TRUE;
}

GstPadProbeReturn frames(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    // A buffer list is counted buffer by buffer, so both kinds of push add up the same.
    if (info->type & GST_PAD_PROBE_TYPE_BUFFER_LIST)
        gst_buffer_list_foreach(GST_PAD_PROBE_INFO_BUFFER_LIST(info), countFrame, data);
    else if (GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info))
        countFrame(&buffer, 0, data);
    return GST_PAD_PROBE_OK;
}

// Every stream the parsers find ends in a sink that takes frames as fast
// as they come.
void addStream(GstElement*, GstPad* pad, gpointer data)
{
    auto* progress = static_cast<Progress*>(data);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sink, "sync", FALSE, nullptr);
    gst_bin_add(GST_BIN(progress->pipeline), sink);
    GstPad* sinkPad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(sinkPad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST), frames,
                      progress, nullptr);
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);
    gst_element_sync_state_with_parent(sink);
}

} // namespace

ScannedLength scanLength(const QByteArray& uri, int timeoutMs)
{
    ScannedLength result;
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, uri.constData(), nullptr, nullptr);
    GstElement* parsers = gst_element_factory_make("parsebin", nullptr);
    if (!source || !parsers) {
        if (source)
            gst_object_unref(gst_object_ref_sink(source));
        if (parsers)
            gst_object_unref(gst_object_ref_sink(parsers));
        return result;
    }
    Progress progress;
    progress.pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(progress.pipeline), source, parsers, nullptr);
    gst_element_link(source, parsers);
    g_signal_connect(parsers, "pad-added", G_CALLBACK(addStream), &progress);

    GstBus* bus = gst_element_get_bus(progress.pipeline);
    gst_element_set_state(progress.pipeline, GST_STATE_PLAYING);
    GstMessage* message = gst_bus_timed_pop_filtered(bus, GstClockTime(timeoutMs) * GST_MSECOND,
                                                     GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A null message means the time ran out; that and an error both leave the scan incomplete.
    const bool complete = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    gint64 size = 0;
    // The file's size in bytes is asked for only when cut short, while the source is still
    // running.
    if (!complete)
        gst_element_query_duration(source, GST_FORMAT_BYTES, &size);
    gst_element_set_state(progress.pipeline, GST_STATE_NULL); // no thread runs after this
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    gst_object_unref(progress.pipeline);

    const guint64 end = progress.end, read = progress.bytes;
    // No timestamped frame at all: the length stays none and the caller keeps what it had.
    if (end == 0)
        return result;
    // Cut short, end is scaled by size over bytes read: 60 s after reading 1 MB of a 4 MB file
    // gives 240 s. With the size unknown, or no larger than what was read, end stands as it is.
    result.exact = complete;
    // Cut short: the frames read so far, in proportion to the whole file.
    result.length = complete || size <= 0 || read == 0 || guint64(size) <= read
                        ? end
                        : gst_util_uint64_scale(end, guint64(size), read);
    return result;
}

} // namespace corvane::platform
