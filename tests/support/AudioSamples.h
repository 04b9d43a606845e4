#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <cmath>
#include <vector>
#include <gst/app/gstappsink.h>

namespace corvane::test {

// Reading what an appsink with 16-bit interleaved stereo caps has played.
namespace AudioSamples {

// An appsink that takes 16-bit interleaved stereo and plays in real time.
inline GstElement* stereoSink()
{
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    GstCaps* caps = gst_caps_from_string("audio/x-raw,format=S16LE,layout=interleaved,channels=2");
    g_object_set(sink, "caps", caps, "sync", TRUE, nullptr);
    gst_caps_unref(caps);
    return sink;
}

// Sums of squares per channel, and how many sample frames went into them.
struct Energy {
    double left = 0, right = 0;
    qint64 frames = 0;
    double leftLevel() const { return frames ? std::sqrt(left / double(frames)) : 0.0; }
    double rightLevel() const { return frames ? std::sqrt(right / double(frames)) : 0.0; }
};

// The energy of one sample.
inline Energy energyOf(GstSample* sample)
{
    Energy e;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return e;
    const auto* pcm = reinterpret_cast<const qint16*>(map.data);
    for (gsize i = 0; i + 1 < map.size / 2; i += 2, ++e.frames) {
        e.left += double(pcm[i]) * pcm[i];
        e.right += double(pcm[i + 1]) * pcm[i + 1];
    }
    gst_buffer_unmap(buffer, &map);
    return e;
}

// Makes the sound sinks of an engine (stereoSink, one per device opened)
// and keeps them to listen to.
class Sinks {
public:
    Sinks() = default;
    Sinks(const Sinks&) = delete;
    Sinks& operator=(const Sinks&) = delete;
    ~Sinks()
    {
        for (GstElement* sink : made)
            gst_object_unref(sink);
    }
    GstElement* make()
    {
        GstElement* sink = stereoSink();
        made.push_back(GST_ELEMENT(gst_object_ref(sink)));
        return sink;
    }
    std::vector<GstElement*> made;
};

// Throws away what the sink has played so far.
inline void drain(GstElement* sink)
{
    while (GstSample* s = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0))
        gst_sample_unref(s);
}

// Where in the song a sample lies (its stream time).
inline GstClockTime songTimeOf(GstSample* sample)
{
    return gst_segment_to_stream_time(gst_sample_get_segment(sample), GST_FORMAT_TIME,
                                      GST_BUFFER_PTS(gst_sample_get_buffer(sample)));
}

// What the sink plays from the song's time `from` on (samples before it are
// passed over): `frames` sample frames of it, waiting at most timeoutMs for
// them. The energy of each channel, and how far the song's own time moved
// over them (at another speed than normal, more or less than they last).
// Counted in samples, not in time waited, so a busy machine changes
// nothing of it.
struct Heard {
    Energy energy;
    double songSeconds = 0;
};
inline Heard listenFrom(GstElement* sink, GstClockTime from, qint64 frames, int timeoutMs = 10'000)
{
    Heard heard;
    GstClockTime first = GST_CLOCK_TIME_NONE, last = GST_CLOCK_TIME_NONE;
    QElapsedTimer clock;
    clock.start();
    while (heard.energy.frames < frames && clock.elapsed() < timeoutMs) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 20 * GST_MSECOND);
        if (!sample)
            continue;
        const GstClockTime at = songTimeOf(sample);
        if (at == GST_CLOCK_TIME_NONE || at < from) {
            gst_sample_unref(sample);
            continue;
        }
        const Energy e = energyOf(sample);
        gst_sample_unref(sample);
        heard.energy.left += e.left;
        heard.energy.right += e.right;
        heard.energy.frames += e.frames;
        if (first == GST_CLOCK_TIME_NONE)
            first = at;
        last = at;
    }
    if (first != GST_CLOCK_TIME_NONE && last != GST_CLOCK_TIME_NONE && last >= first)
        heard.songSeconds = double(last - first) / GST_SECOND;
    return heard;
}

// The first sample the sink plays with its right channel silent: where it
// lies in the song, and how many milliseconds the wait for it took; none
// (GST_CLOCK_TIME_NONE, -1) when it does not come within timeoutMs.
struct RightSilent {
    GstClockTime songTime = GST_CLOCK_TIME_NONE;
    qint64 afterMs = -1;
};
inline RightSilent firstRightSilent(GstElement* sink, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_MSECOND);
        if (!sample)
            continue;
        const Energy e = energyOf(sample);
        const GstClockTime at = songTimeOf(sample);
        gst_sample_unref(sample);
        if (e.frames > 0 && e.right == 0)
            return {at, clock.elapsed()};
    }
    return {};
}

inline GstClockTime rightSilentFrom(GstElement* sink, int timeoutMs)
{
    return firstRightSilent(sink, timeoutMs).songTime;
}

inline qint64 untilRightIsSilent(GstElement* sink, int timeoutMs)
{
    return firstRightSilent(sink, timeoutMs).afterMs;
}

} // namespace AudioSamples
} // namespace corvane::test
