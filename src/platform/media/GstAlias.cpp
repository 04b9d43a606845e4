#include "platform/media/GstAlias.h"

#include "platform/media/GstLengthScan.h"
#include "platform/media/GstVideoOutput.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace corvane::platform {

namespace {
constexpr guint kPlayFlagText = 1u << 2; // playbin: subtitles
constexpr guint kTempoSearchMs = 7;      // scaletempo: how far it looks for the best overlap
} // namespace

std::unique_ptr<GstAlias> GstAlias::open(const QByteArray& path, quint64 parentWindow,
                                         const AudioSinkFactory& audioSink, MciError& error)
{
    // The path stays bytes all the way: a name need not be valid text.
    if (!g_file_test(path.constData(), G_FILE_TEST_IS_REGULAR)) {
        error = MciError::FileNotFound;
        return nullptr;
    }
    gchar* absolute = g_canonicalize_filename(path.constData(), nullptr);
    gchar* uri = g_filename_to_uri(absolute, nullptr, nullptr);
    g_free(absolute);
    if (!uri) {
        error = MciError::BadFileName;
        return nullptr;
    }
    std::unique_ptr<GstAlias> alias(new GstAlias);
    error = alias->prepare(uri, parentWindow, audioSink);
    g_free(uri);
    return error == MciError::None ? std::move(alias) : nullptr;
}

MciError GstAlias::prepare(const QByteArray& uri, quint64 parentWindow, const AudioSinkFactory& audioSink)
{
    playbin_ = gst_element_factory_make("playbin", nullptr);
    if (!playbin_)
        return MciError::NoEngine;
    gst_object_ref_sink(playbin_);
    bus_ = gst_element_get_bus(playbin_);
    audio_ = std::make_unique<GstAudioOutput>(audioSink);
    video_ = std::make_unique<GstVideoOutput>(parentWindow);
    video_->onWindowGone = [this] { windowGone(); };
    g_object_set(playbin_, "uri", uri.constData(), "audio-sink", audio_->bin(), "video-sink", video_->sink(), nullptr);
    // Speed changes keep the pitch. Its delay does not matter here, unlike
    // the volumes', which sit in the sink. Every song plays a little faster
    // than normal (103 % is the start), so it works all the time: its search
    // for the best overlap, over 14 ms of sound at every 30 ms stride, was
    // the largest share of what a playing song cost. Half of that still
    // finds the overlap for all but the deepest notes.
    if (GstElement* tempo = gst_element_factory_make("scaletempo", nullptr)) {
        g_object_set(tempo, "search", guint(kTempoSearchMs), nullptr);
        g_object_set(playbin_, "audio-filter", tempo, nullptr);
    }
    guint flags = 0;
    g_object_get(playbin_, "flags", &flags, nullptr);
    g_object_set(playbin_, "flags", flags & ~kPlayFlagText, nullptr);

    if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        return MciError::CannotPlay;
    if (!waitForAsyncDone(kOpenTimeoutMs))
        return failed_ ? MciError::CannotPlay : MciError::Timeout;
    gint audioStreams = 0, videoStreams = 0;
    g_object_get(playbin_, "n-audio", &audioStreams, "n-video", &videoStreams, nullptr);
    if (audioStreams == 0 && videoStreams == 0)
        return MciError::CannotPlay;
    if (videoStreams > 0)
        readStreams();
    measureLength(uri);
    // A still picture (whatever its name says) has no sound and no length:
    // there is nothing to play.
    if (audioStreams == 0 && duration() == 0)
        return MciError::CannotPlay;
    return MciError::None;
}

// Some streams cannot tell their length until they have played a while (an
// MP3 without a Xing or Info header estimates it from the bitrate of what
// it has seen). The player needs it at once: the file's frames are counted.
void GstAlias::measureLength(const QByteArray& uri)
{
    gint64 d = 0;
    if (gst_element_query_duration(playbin_, GST_FORMAT_TIME, &d) && d > 0) {
        duration_ = GstClockTime(d);
        lengthUnsure_ = false;
        return;
    }
    const ScannedLength scanned = scanLength(uri, kLengthScanTimeoutMs);
    if (scanned.length == GST_CLOCK_TIME_NONE)
        return;
    duration_ = scanned.length;
    lengthCounted_ = scanned.exact;
}

// The picture's size and frame rate, from the first video stream.
void GstAlias::readStreams()
{
    GstPad* pad = nullptr;
    g_signal_emit_by_name(playbin_, "get-video-pad", 0, &pad);
    GstCaps* caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
    if (pad)
        gst_object_unref(pad);
    QSize size(320, 240);
    if (caps) {
        const GstStructure* s = gst_caps_get_structure(caps, 0);
        int num = 0, den = 0, width = 0, height = 0;
        if (gst_structure_get_fraction(s, "framerate", &num, &den) && num > 0 && den > 0) {
            framesNum_ = num;
            framesDen_ = den;
        }
        if (gst_structure_get_int(s, "width", &width) && gst_structure_get_int(s, "height", &height))
            size = QSize(width, height);
        gst_caps_unref(caps);
    }
    video_->prepared(size);
}

GstAlias::~GstAlias()
{
    if (playbin_) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        gst_bus_set_flushing(bus_, TRUE);
    }
    video_.reset();
    if (bus_)
        gst_object_unref(bus_);
    if (playbin_)
        gst_object_unref(playbin_);
}

void GstAlias::poll()
{
    while (GstMessage* message = gst_bus_pop(bus_)) {
        handle(message);
        gst_message_unref(message);
    }
    if (video_)
        video_->poll();
}

bool GstAlias::paintsPictures() const
{
    return video_ && video_->paintsFrames();
}

// An end or a settling posted before the last seek belongs to the play
// that seek replaced. Sequence numbers only grow; what a seek causes
// carries the seek's own or a newer one.
bool GstAlias::beforeLastSeek(GstMessage* message) const
{
    return seekSeqnum_ != GST_SEQNUM_INVALID &&
           gst_util_seqnum_compare(gst_message_get_seqnum(message), seekSeqnum_) < 0;
}

void GstAlias::handle(GstMessage* message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        if (beforeLastSeek(message))
            break;
        position(); // how far it got, for streams longer than they said
        atEnd_ = true;
        mode_ = Mode::Stopped;
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
        break;
    case GST_MESSAGE_ERROR:
        // The stream cannot go on: it ends here, as at its end (a player
        // waiting for the end would wait for good), and the device stops
        // for good.
        failed_ = true;
        if (!broken_)
            duration(); // while the pipeline can still tell
        broken_ = true;
        atEnd_ = true;
        mode_ = Mode::Stopped;
        gst_element_set_state(playbin_, GST_STATE_NULL);
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        lengthUnsure_ = true;
        duration(); // the new length, when the stream can tell it yet
        break;
    case GST_MESSAGE_ASYNC_DONE:
        if (!beforeLastSeek(message))
            asyncDone_ = true;
        break;
    default:
        break;
    }
}

// Reads the bus until the pipeline has settled after a state change or a
// flushing seek. False on an error or when the time is up.
bool GstAlias::waitForAsyncDone(int timeoutMs)
{
    asyncDone_ = false;
    failed_ = false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!asyncDone_ && !failed_) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        GstMessage* message = gst_bus_timed_pop(bus_, GstClockTime(left) * GST_MSECOND);
        if (!message)
            return false;
        handle(message);
        gst_message_unref(message);
    }
    return asyncDone_;
}

bool GstAlias::seekTo(GstClockTime start, GstClockTime stop)
{
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    GstEvent* event = gst_event_new_seek(rate_, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, gint64(start),
                                         GST_SEEK_TYPE_SET, stop == GST_CLOCK_TIME_NONE ? -1 : gint64(stop));
    const guint32 seqnum = gst_event_get_seqnum(event);
    if (!gst_element_send_event(playbin_, event))
        return false;
    seekSeqnum_ = seqnum;
    lastPosition_ = start;
    atEnd_ = false;
    return waitForAsyncDone(kSeekTimeoutMs) || !failed_;
}

// The length the stream reports, or how far it has been seen to play at
// normal speed when that is further (some formats only estimate their
// length). A stream that
// cannot tell its length for a while (it has announced a change, or it has
// stopped) keeps the last one it told. A length counted at open stands.
GstClockTime GstAlias::duration()
{
    // A question to the whole pipeline (most of what a player asking for
    // the place many times a second cost): asked until the stream tells its
    // length, then again only when it says the length changed.
    gint64 d = 0;
    if (!lengthCounted_ && lengthUnsure_ && gst_element_query_duration(playbin_, GST_FORMAT_TIME, &d) && d > 0) {
        duration_ = GstClockTime(d);
        lengthUnsure_ = false;
    }
    const GstClockTime reported = duration_ == GST_CLOCK_TIME_NONE ? 0 : duration_;
    return std::max(reported, furthest_);
}

// At another speed than normal the sink can report a place past what it
// has played (its last buffer, stretched by the rate), the further the
// faster: only a position at normal speed tells how far a stream runs, and
// no position goes past the length.
GstClockTime GstAlias::position()
{
    if (atEnd_)
        return stop_ != GST_CLOCK_TIME_NONE ? stop_ : duration();
    gint64 p = 0;
    if (gst_element_query_position(playbin_, GST_FORMAT_TIME, &p) && p >= 0) {
        lastPosition_ = GstClockTime(p);
        if (rate_ == 1.0)
            furthest_ = std::max(furthest_, lastPosition_);
    }
    const GstClockTime length = duration();
    return length > 0 ? std::min(lastPosition_, length) : lastPosition_;
}

qint64 GstAlias::toUnits(GstClockTime time) const
{
    if (format_ == MciCommand::TimeFormat::Milliseconds)
        return qint64(time / GST_MSECOND);
    return qint64(gst_util_uint64_scale(time, framesNum_, GST_SECOND * framesDen_));
}

GstClockTime GstAlias::fromUnits(qint64 units) const
{
    if (format_ == MciCommand::TimeFormat::Milliseconds)
        return GstClockTime(units) * GST_MSECOND;
    return gst_util_uint64_scale_ceil(guint64(units), GST_SECOND * framesDen_, framesNum_);
}

} // namespace corvane::platform
