#pragma once

#include "platform/media/GstAudioOutput.h"
#include "platform/media/MciCommand.h"
#include "platform/media/MciEngine.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

namespace corvane::platform {

class GstAlias;

// The multimedia command engine over GStreamer: one playbin per alias, all
// driven from the thread that sends the commands (the GUI thread). Each
// command first reads what its device has reported; while a device paints
// its pictures from frames, a timer on the event loop does the same between
// commands and shows each new picture.
class GstMciEngine : public QObject, public MciEngine {
    Q_OBJECT
public:
    // audioSink makes the element that plays each device's sound; the
    // default is the first sound output that works, else a silent one.
    explicit GstMciEngine(QObject* parent = nullptr, AudioSinkFactory audioSink = {});
    ~GstMciEngine() override;

    MciReply SendString(const QByteArray& command, int replyLength) override;

private:
    GstAlias* alias(const QByteArray& name) const; // null when not open
    MciError execute(const MciCommand& command, QByteArray& reply);
    MciError open(const MciCommand& command);
    void closeAll();
    void pollWhilePainting();
    void poll();

    bool ready_ = false;
    AudioSinkFactory audioSink_;
    std::map<QByteArray, std::unique_ptr<GstAlias>> aliases_;
    QTimer timer_;
};

} // namespace corvane::platform
