// The commands one open device carries out (GstAlias.cpp opens it and reads
// its bus).
#include "platform/media/GstAlias.h"
#include "platform/media/GstVideoOutput.h"

#include <algorithm>

namespace corvane::platform {

MciError GstAlias::play(std::optional<qint64> from, std::optional<qint64> to)
{
    poll();
    if (broken_)
        return MciError::CannotPlay;
    const GstClockTime length = duration();
    const qint64 lengthUnits = toUnits(length);
    // "to" at or past the end plays to the very end, whatever rounding made
    // of the length; "from" past the end starts at the end.
    const GstClockTime stop = to && *to < lengthUnits ? fromUnits(*to) : GST_CLOCK_TIME_NONE;
    GstClockTime start = from ? fromUnits(*from) : position();
    if (length > 0)
        start = std::min(start, length);
    if (stop != GST_CLOCK_TIME_NONE && stop < start)
        return MciError::OutOfRange;
    if (!from && !to && atEnd_)
        return MciError::None; // nothing left to play: it stays stopped
    // A stream that cannot seek plays on from where it is; one that broke
    // on the way is done.
    if ((from || stop != stop_ || atEnd_) && !seekTo(start, stop) && broken_)
        return MciError::CannotPlay;
    stop_ = stop;
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
    mode_ = Mode::Playing;
    return MciError::None;
}

void GstAlias::pause()
{
    poll();
    if (mode_ != Mode::Playing)
        return;
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
    mode_ = Mode::Paused;
}

void GstAlias::stop()
{
    poll();
    if (mode_ == Mode::Stopped)
        return;
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
    mode_ = Mode::Stopped;
}

MciError GstAlias::resume()
{
    poll();
    if (broken_)
        return MciError::CannotPlay;
    if (mode_ != Mode::Paused)
        return MciError::None;
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
    mode_ = Mode::Playing;
    return MciError::None;
}

// Goes to the position and stays there, stopped, until the next play.
MciError GstAlias::seek(qint64 to)
{
    poll();
    if (broken_)
        return MciError::CannotPlay;
    const GstClockTime length = duration();
    const GstClockTime target = length > 0 ? std::min(fromUnits(to), length) : fromUnits(to);
    if (mode_ == Mode::Playing)
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
    mode_ = Mode::Stopped;
    stop_ = GST_CLOCK_TIME_NONE;
    return seekTo(target, GST_CLOCK_TIME_NONE) ? MciError::None : MciError::CannotPlay;
}

// The rate changes by a seek from where the stream is, to the same end. A
// stream that cannot seek keeps the rate it had; at the end, the rate
// waits for the next play.
MciError GstAlias::setSpeed(qint64 speed)
{
    poll();
    if (broken_)
        return MciError::CannotPlay;
    const double before = rate_;
    rate_ = double(speed) / 1000.0;
    if (!atEnd_ && !seekTo(position(), stop_)) {
        rate_ = before;
        return MciError::CannotPlay;
    }
    return MciError::None;
}

MciError GstAlias::setVolume(MciCommand::Channel channel, int volume)
{
    poll();
    if (broken_)
        return MciError::CannotPlay;
    switch (channel) {
    case MciCommand::Channel::Both: audio_->setChannels(volume, volume); break;
    case MciCommand::Channel::Left: audio_->setChannels(volume, audio_->right()); break;
    case MciCommand::Channel::Right: audio_->setChannels(audio_->left(), volume); break;
    }
    return MciError::None;
}

QByteArray GstAlias::status(MciCommand::Item item, MciCommand::Channel channel)
{
    poll();
    switch (item) {
    case MciCommand::Item::Mode:
        return mode_ == Mode::Playing ? "playing" : mode_ == Mode::Paused ? "paused" : "stopped";
    case MciCommand::Item::Length: return QByteArray::number(toUnits(duration()));
    case MciCommand::Item::Position: return QByteArray::number(toUnits(position()));
    case MciCommand::Item::Volume:
        break;
    }
    // Both channels: the louder one, which is the volume when they are equal.
    switch (channel) {
    case MciCommand::Channel::Left: return QByteArray::number(audio_->left());
    case MciCommand::Channel::Right: return QByteArray::number(audio_->right());
    case MciCommand::Channel::Both: break;
    }
    return QByteArray::number(std::max(audio_->left(), audio_->right()));
}

void GstAlias::putWindow(const QRect& rect)
{
    video_->putWindow(rect);
}

// The window the picture was drawn into is gone: nothing may draw into it
// again, so the device stops for good and answers errors until it is closed.
void GstAlias::windowGone()
{
    gst_element_set_state(playbin_, GST_STATE_NULL);
    broken_ = true;
    mode_ = Mode::Stopped;
}

} // namespace corvane::platform
