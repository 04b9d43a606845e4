#pragma once

#include <atomic>
#include <gst/gst.h>

namespace corvane::test {

// A sound sink for the engine that keeps time like a sound card and can be
// told to act as real streams sometimes do: refuse to seek, stop telling
// their length, announce that it changed, or report their end just as a
// command is being carried out. A fakesink does the playing; what it asks
// of the stream passes through a pad of this bin on the way.
class ScriptedSink {
public:
    ScriptedSink();
    ~ScriptedSink();
    ScriptedSink(const ScriptedSink&) = delete;
    ScriptedSink& operator=(const ScriptedSink&) = delete;

    // The element to give a device (as its audio sink factory's result).
    GstElement* element() const { return bin_; }

    // Seeks fail, as in a stream that cannot seek.
    std::atomic<bool> refuseSeeks{false};

    // Length (duration) questions to the stream go unanswered.
    std::atomic<bool> hideLength{false};

    // The next seek finds the end of the stream reported just before it
    // (once), as by a sink that reached it while the seek was being made:
    // the report comes with the seek, numbered as older than it.
    std::atomic<bool> endBeforeNextSeek{false};

    // Posts a duration change, as a stream that found out more about itself.
    void announceNewLength();

    // The rate the sink last was told the song plays at (its segment's
    // rate and applied rate): 2 for twice as fast.
    std::atomic<double> playedRate{1.0};

private:
    static gboolean query(GstPad* pad, GstObject* parent, GstQuery* query);
    static gboolean event(GstPad* pad, GstObject* parent, GstEvent* event);
    static GstPadProbeReturn segment(GstPad* pad, GstPadProbeInfo* info, gpointer self);

    GstPadQueryFunction passQuery_ = nullptr; // the pad's own
    GstPadEventFunction passEvent_ = nullptr;
    GstElement* bin_ = nullptr;
    GstElement* sink_ = nullptr;
};

} // namespace corvane::test
