#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <cmath>
#include <gst/app/gstappsink.h>

namespace corvane::test {

// Reading what an appsink with 16-bit interleaved stereo caps has played.
namespace AudioSamples {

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

// Throws away what the sink has played so far.
inline void drain(GstElement* sink)
{
    while (GstSample* s = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0))
        gst_sample_unref(s);
}

// Milliseconds until the sink plays a sample whose right channel is silent;
// -1 when that does not happen within timeoutMs.
inline qint64 untilRightIsSilent(GstElement* sink, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_MSECOND);
        if (!sample)
            continue;
        const Energy e = energyOf(sample);
        gst_sample_unref(sample);
        if (e.frames > 0 && e.right == 0)
            return clock.elapsed();
    }
    return -1;
}

} // namespace AudioSamples
} // namespace corvane::test
