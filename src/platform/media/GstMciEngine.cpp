#include "platform/media/GstMciEngine.h"

#include "platform/media/GstAlias.h"

#include <algorithm>

namespace corvane::platform {

namespace {
constexpr int kPollIntervalMs = 20;
}

GstMciEngine::GstMciEngine(QObject* parent, AudioSinkFactory audioSink)
    : QObject(parent), audioSink_(std::move(audioSink))
{
    ready_ = gst_is_initialized() || gst_init_check(nullptr, nullptr, nullptr);
    timer_.setInterval(kPollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &GstMciEngine::poll);
}

GstMciEngine::~GstMciEngine()
{
    closeAll();
}

GstAlias* GstMciEngine::alias(const QByteArray& name) const
{
    const auto it = aliases_.find(name);
    return it == aliases_.end() ? nullptr : it->second.get();
}

MciReply GstMciEngine::SendString(const QByteArray& command, int replyLength)
{
    const MciParse parsed = parseMciCommand(command);
    MciReply reply;
    MciError error = parsed.error;
    // A command to a device that is not open says so, whatever else is
    // wrong with it (a player that asked a closed device for its length
    // sends "to -1").
    if (!parsed.alias.isEmpty() && !alias(parsed.alias))
        error = MciError::UnknownAlias;
    else if (error == MciError::None)
        error = execute(parsed.command, reply.text);
    reply.code = static_cast<quint32>(error);
    if (error != MciError::None)
        reply.text.clear();
    reply.text.truncate(qMax(0, replyLength - 1));
    return reply;
}

MciError GstMciEngine::execute(const MciCommand& c, QByteArray& reply)
{
    using Verb = MciCommand::Verb;
    if (c.verb == Verb::Open)
        return open(c);
    if (c.verb == Verb::CloseAll) {
        closeAll();
        return MciError::None;
    }
    GstAlias* device = alias(c.alias);
    if (!device)
        return MciError::UnknownAlias;
    switch (c.verb) {
    case Verb::Close:
        aliases_.erase(c.alias);
        pollWhilePainting();
        return MciError::None;
    case Verb::Play: return device->play(c.from, c.to);
    case Verb::Pause: device->pause(); return MciError::None;
    case Verb::Stop: device->stop(); return MciError::None;
    case Verb::Resume: return device->resume();
    case Verb::Seek: return device->seek(*c.to);
    case Verb::SetTimeFormat: device->setTimeFormat(c.timeFormat); return MciError::None;
    case Verb::SetSpeed: return device->setSpeed(c.value);
    case Verb::SetAudio: return device->setVolume(c.channel, int(c.value));
    case Verb::Status: reply = device->status(c.item, c.channel); return MciError::None;
    case Verb::Put: device->putWindow(c.window); return MciError::None;
    case Verb::Open:
    case Verb::CloseAll: break;
    }
    return MciError::UnknownCommand;
}

MciError GstMciEngine::open(const MciCommand& c)
{
    if (!ready_)
        return MciError::NoEngine;
    if (alias(c.alias))
        return MciError::AliasInUse;
    MciError error = MciError::None;
    auto device = GstAlias::open(c.file, c.parent, audioSink_, error);
    if (!device)
        return error;
    aliases_[c.alias] = std::move(device);
    pollWhilePainting();
    return MciError::None;
}

void GstMciEngine::closeAll()
{
    aliases_.clear();
    timer_.stop();
}

// Every command reads its device's bus first, and a player asks its song
// for the position many times a second: sound needs no timer of its own.
// Pictures painted from frames do, to show each frame in time.
void GstMciEngine::pollWhilePainting()
{
    const bool painting = std::any_of(aliases_.begin(), aliases_.end(),
                                      [](const auto& alias) { return alias.second->paintsPictures(); });
    if (!painting)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void GstMciEngine::poll()
{
    for (auto& [name, device] : aliases_)
        device->poll();
}

} // namespace corvane::platform
