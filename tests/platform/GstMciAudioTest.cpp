// What the devices really send to the speakers: the sound sink is an
// appsink that keeps real time, and the test measures each channel.
#include "support/EngineFixture.h"

#include <QElapsedTimer>
#include <cmath>
#include <gst/app/gstappsink.h>
#include <vector>

using namespace corvane;
using platform::MciError;

namespace {

// Kept per channel so the tests can compare each side against a full-volume reference.
struct Levels {
    double left = 0, right = 0; // root mean square, 16-bit scale
};

class GstAudio : public test::EngineFixture {
protected:
    // Each device the fixture opens gets its sound sink from makeSink, so sinks fill in opening
    // order.
    GstAudio() : EngineFixture([this] { return makeSink(); }) {}

    ~GstAudio() override
    {
        // Closes every device before the sinks' extra references are dropped, so no pipeline is
        // still playing into a sink that is being released.
        ask("close all");
        for (GstElement* sink : sinks)
            gst_object_unref(sink);
    }

    GstElement* makeSink()
    {
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        GstCaps* caps = gst_caps_from_string("audio/x-raw,format=S16LE,layout=interleaved,channels=2");
        // With sync on, the sink plays at the pipeline clock's pace, so a pull returns what is
        // heard now rather than everything decoded ahead of time.
        g_object_set(sink, "caps", caps, "sync", TRUE, nullptr);
        gst_caps_unref(caps);
        // An extra reference kept by the fixture, so the test can still reach the sink once a
        // pipeline has taken it; the destructor drops it.
        sinks.push_back(GST_ELEMENT(gst_object_ref(sink)));
        return sink;
    }

    // Throws away what has been played so far.
    void drain(GstElement* sink)
    {
        // With a timeout of 0, a pull returns null as soon as nothing is waiting, so the loop ends
        // once the queue is empty.
        while (GstSample* s = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0))
            gst_sample_unref(s);
    }

    // The levels of what the sink plays during the next `ms` milliseconds.
    Levels listen(GstElement* sink, int ms)
    {
        // Without draining first, samples queued before a volume change would be counted with the
        // ones heard after it.
        drain(sink);
        double left = 0, right = 0;
        qint64 frames = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            // A 20 ms timeout per pull lets the loop check the clock often, so it stops close to
            // ms even when no samples come.
            GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 20 * GST_MSECOND);
            if (!sample)
                continue;
            GstMapInfo map;
            GstBuffer* buffer = gst_sample_get_buffer(sample);
            if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                const auto* pcm = reinterpret_cast<const qint16*>(map.data);
                // map.size / 2 is the number of 16-bit samples, and each frame takes two, left
                // then right; a 4096-byte buffer holds 2048 samples, which is 1024 frames. The i +
                // 1 guard skips a stray last sample.
                for (gsize i = 0; i + 1 < map.size / 2; i += 2, ++frames) {
                    left += double(pcm[i]) * pcm[i];
                    right += double(pcm[i + 1]) * pcm[i + 1];
                }
                gst_buffer_unmap(buffer, &map);
            }
            gst_sample_unref(sample);
        }
        // No frames at all gives zero on both sides rather than a division by zero.
        if (frames == 0)
            return {};
        // Root mean square per channel: a constant amplitude of 1000 gives 1000, so half the
        // amplitude halves the level.
        return {std::sqrt(left / frames), std::sqrt(right / frames)};
    }

    // Milliseconds from now until the sink plays sound whose right channel
    // is silent; -1 when that does not happen within a second.
    qint64 untilRightIsSilent(GstElement* sink)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000) {
            GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_MSECOND);
            if (!sample)
                continue;
            GstMapInfo map;
            GstBuffer* buffer = gst_sample_get_buffer(sample);
            bool silent = false;
            if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                const auto* pcm = reinterpret_cast<const qint16*>(map.data);
                // Samples alternate left and right, so indexes size/2 - 1 and size/2 - 3 are the
                // right channel of the buffer's last two frames.
                silent = map.size >= 4 && pcm[map.size / 2 - 1] == 0 && pcm[map.size / 2 - 3] == 0;
                gst_buffer_unmap(buffer, &map);
            }
            gst_sample_unref(sample);
            if (silent)
                return clock.elapsed();
        }
        return -1;
    }

    // Index 0 belongs to the first device opened and index 1 to the second.
    std::vector<GstElement*> sinks;
};

TEST_F(GstAudio, EachChannelPlaysAtItsOwnVolume)
{
    ASSERT_EQ(open(media.wav("tone.wav", 8.0)), MciError::None);
    ask("play a");
    const Levels full = listen(sinks[0], 300);
    ASSERT_GT(full.left, 1000);
    EXPECT_NEAR(full.right / full.left, 1.0, 0.02);

    // The volume scale runs from 0 to 1000, where 1000 plays at full level.
    ask("setaudio a left Volume to 1000");
    ask("setaudio a right Volume to 0");
    // Leaves time for the change to reach the sink before measuring.
    wait(150);
    Levels l = listen(sinks[0], 300);
    EXPECT_NEAR(l.left / full.left, 1.0, 0.02);
    EXPECT_LT(l.right, 1.0) << "the right channel is silent";
    EXPECT_EQ(number("status a left volume"), 1000);
    EXPECT_EQ(number("status a right volume"), 0);
    // The overall volume reports the larger of the two channel volumes.
    EXPECT_EQ(number("status a volume"), 1000) << "the louder channel";

    ask("setaudio a left Volume to 0");
    ask("setaudio a right Volume to 1000");
    wait(150);
    l = listen(sinks[0], 300);
    EXPECT_LT(l.left, 1.0);
    EXPECT_NEAR(l.right / full.left, 1.0, 0.02);

    ask("setaudio a left Volume to 250");
    ask("setaudio a right Volume to 500");
    wait(150);
    l = listen(sinks[0], 300);
    // Levels scale linearly with the volume: 250 of 1000 gives a quarter of the full level, and
    // 500 gives half.
    EXPECT_NEAR(l.left / full.left, 0.25, 0.02);
    EXPECT_NEAR(l.right / full.left, 0.5, 0.02);
    // The larger of 250 and 500.
    EXPECT_EQ(number("status a volume"), 500);

    // Setting the overall volume sets both channels to the same value, replacing the uneven
    // balance set before.
    ask("setaudio a Volume to 300");
    wait(150);
    l = listen(sinks[0], 300);
    EXPECT_NEAR(l.left / full.left, 0.3, 0.02);
    EXPECT_NEAR(l.right / full.left, 0.3, 0.02);
    EXPECT_EQ(number("status a left volume"), 300);
}

// The player moves the balance many times a second, so a change must be
// heard at once, not after the sound already queued has played.
TEST_F(GstAudio, AVolumeChangeIsHeardQuickly)
{
    ASSERT_EQ(open(media.wav("tone.wav", 8.0)), MciError::None);
    ask("play a");
    // Makes sure sound is already flowing and the sink's queue is filled before the change.
    listen(sinks[0], 300);
    ask("setaudio a right Volume to 0");
    const qint64 delay = untilRightIsSilent(sinks[0]);
    ASSERT_GE(delay, 0) << "the right channel never went silent";
    // Counts from the change until a buffer with silent right samples is pulled, so queued sound
    // played after the change adds to the delay.
    EXPECT_LT(delay, 400) << "milliseconds until the change was heard";
}

TEST_F(GstAudio, TwoAliasesCrossFade)
{
    ASSERT_EQ(open(media.wav("old.wav", 8.0)), MciError::None);
    ASSERT_EQ(open(media.mp3("new.mp3", 8.0), "b"), MciError::None);
    ask("play a");
    // b starts at volume 0 so that, once both play, only a is heard.
    ask("setaudio b Volume to 0");
    ask("play b");
    // The two listens run one after the other, 200 ms each.
    const Levels before[] = {listen(sinks[0], 200), listen(sinks[1], 200)};
    ask("setaudio a Volume to 0");
    ask("setaudio b Volume to 1000");
    wait(150);
    const Levels after[] = {listen(sinks[0], 200), listen(sinks[1], 200)};
    EXPECT_GT(before[0].left, 1000);
    EXPECT_LT(before[1].left, 1.0);
    EXPECT_LT(after[0].left, 1.0);
    EXPECT_GT(after[1].left, 1000);
}

} // namespace
