#pragma once

#include "platform/media/GstAudioOutput.h"
#include "platform/media/MciCommand.h"

#include <QByteArray>
#include <QRect>
#include <gst/gst.h>
#include <memory>
#include <optional>

namespace corvane::platform {

class GstVideoOutput;

// One open device: one file in one playbin, driven from the GUI thread.
//
// The mode word is the state last commanded ("playing", "paused",
// "stopped"), so it is known at once although GStreamer changes state in
// the background; the end of the stream, or an error in it, makes it
// "stopped" with the position at the end. After an error the device only
// answers "cannot be played" to what would make it play. Positions and
// lengths are in frames or milliseconds. Frames are the video's own frames;
// a file without pictures counts kSoundFramesPerSecond nominal frames a
// second.
class GstAlias {
public:
    static constexpr int kSoundFramesPerSecond = 100;
    static constexpr int kOpenTimeoutMs = 5000;
    static constexpr int kSeekTimeoutMs = 2000;
    static constexpr int kLengthScanTimeoutMs = 2000;

    // Opens a local file and waits until its first picture and sound are
    // ready (or the time limit passes). Null with the error on failure; a
    // file without sound that has no pictures, or no length (a still
    // picture), cannot be played.
    static std::unique_ptr<GstAlias> open(const QByteArray& path, quint64 parentWindow,
                                          const AudioSinkFactory& audioSink, MciError& error);
    ~GstAlias();
    GstAlias(const GstAlias&) = delete;
    GstAlias& operator=(const GstAlias&) = delete;

    MciError play(std::optional<qint64> from, std::optional<qint64> to);
    void pause();
    void stop();
    MciError resume();
    MciError seek(qint64 to);
    void setTimeFormat(MciCommand::TimeFormat format) { format_ = format; }
    MciError setSpeed(qint64 speed);
    MciError setVolume(MciCommand::Channel channel, int volume);
    QByteArray status(MciCommand::Item item, MciCommand::Channel channel);
    void putWindow(const QRect& rect);

    // Reads what the pipeline has reported and shows new pictures.
    void poll();
    // Its pictures are painted frame by frame from poll().
    bool paintsPictures() const;

private:
    enum class Mode { Stopped, Paused, Playing };
    GstAlias() = default;

    MciError prepare(const QByteArray& uri, quint64 parentWindow, const AudioSinkFactory& audioSink);
    void readStreams();
    void measureLength(const QByteArray& uri);
    bool waitForAsyncDone(int timeoutMs);
    void handle(GstMessage* message);
    bool beforeLastSeek(GstMessage* message) const;
    bool seekTo(GstClockTime start, GstClockTime stop);
    GstClockTime duration();
    GstClockTime position();
    qint64 toUnits(GstClockTime time) const;
    GstClockTime fromUnits(qint64 units) const;
    void windowGone();

    GstElement* playbin_ = nullptr;
    GstBus* bus_ = nullptr;
    std::unique_ptr<GstAudioOutput> audio_;
    std::unique_ptr<GstVideoOutput> video_;

    Mode mode_ = Mode::Stopped;
    MciCommand::TimeFormat format_ = MciCommand::TimeFormat::Milliseconds;
    int framesNum_ = kSoundFramesPerSecond;
    int framesDen_ = 1;
    double rate_ = 1.0;
    GstClockTime stop_ = GST_CLOCK_TIME_NONE; // where the current play ends
    GstClockTime duration_ = GST_CLOCK_TIME_NONE; // the last length known
    bool lengthCounted_ = false; // at open, frame by frame: the stream's guesses are no better
    bool lengthUnsure_ = true;   // the stream has not told its length since it last said it changed
    GstClockTime lastPosition_ = 0;
    GstClockTime furthest_ = 0; // the furthest position played at normal speed
    guint32 seekSeqnum_ = GST_SEQNUM_INVALID; // of the last seek carried out
    bool atEnd_ = false;
    bool broken_ = false; // an error, or the window it drew into went
    bool asyncDone_ = false;
    bool failed_ = false;
};

} // namespace corvane::platform
