#pragma once

#include "platform/desktop/NowPlaying.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace corvane::platform {

// The player's face on the session bus (MPRIS 2), the way desktops that
// take the media keys themselves hand them to the active player. Its calls
// arrive as the key codes of the media keys: Play, Pause and PlayPause as
// play/pause (179), Stop (178), Next (176), Previous (177). As the
// now-playing sink it publishes the song playing as the player's Metadata.
class MprisService : public QObject, public NowPlayingSink {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int keyCode)> key;
        std::function<bool()> playing; // the pause button shows: a song plays
        std::function<void()> raise;   // bring the main window forward
    };
    static constexpr const char* kService = "org.mpris.MediaPlayer2.corvane";
    static constexpr const char* kPath = "/org/mpris/MediaPlayer2";

    explicit MprisService(Hooks hooks, QObject* parent = nullptr);
    ~MprisService() override;

    // Offers the service on the session bus; false when there is none (the
    // program runs on without it) or the name is taken.
    bool registerOnBus();

    // The calls as the bus delivers them.
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Raise();
    QString playbackStatus() const;

    // The song playing: each shown song gets a track id of its own, a hide
    // empties the metadata; either way listeners hear PropertiesChanged.
    // Off the bus it is only kept. Once on the bus the window makes it the
    // sink in use (setNowPlayingSink); it stops being that when it goes.
    void show(const NowPlaying& song) override;
    const QVariantMap& metadata() const { return metadata_; }

    // The bus name it holds: kService, or, when another player of this
    // name holds that, kService + ".instance" + the process id.
    const QString& serviceName() const { return serviceName_; }

private:
    Hooks hooks_;
    bool registered_ = false;
    QString serviceName_;
    QVariantMap metadata_;
    quint64 tracks_ = 0;
};

} // namespace corvane::platform
