#pragma once

#include <functional>
#include <gst/gst.h>

namespace corvane::platform {

// Makes the element that finally plays the sound (a new one per call).
using AudioSinkFactory = std::function<GstElement*()>;

// The sound path of one device, given to playbin as its audio sink:
//   audioconvert ! audioresample ! audiopanorama method=simple ! volume ! SINK
// The two channel volumes are carried by one volume and one balance value,
// close to the sink, so a change is heard within a buffer or two.
class GstAudioOutput {
public:
    // Without a factory: the first sound output that works, else a sink
    // that only keeps time, so there is sound without a sound card too.
    explicit GstAudioOutput(const AudioSinkFactory& makeSink);
    ~GstAudioOutput();
    GstAudioOutput(const GstAudioOutput&) = delete;
    GstAudioOutput& operator=(const GstAudioOutput&) = delete;

    GstElement* bin() const { return bin_; }

    // Channel volumes 0 to 1000.
    void setChannels(int left, int right);
    int left() const { return left_; }
    int right() const { return right_; }

private:
    GstElement* bin_ = nullptr;
    GstElement* panorama_ = nullptr;
    GstElement* volume_ = nullptr;
    int left_ = 1000;
    int right_ = 1000;
};

} // namespace corvane::platform
