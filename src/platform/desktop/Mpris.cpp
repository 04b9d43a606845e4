/*
 * Turns desktop media-player requests on the session bus into the player's own key presses and
 * publishes the song playing. Two adaptors, owned by the service object, carry the root and Player
 * interfaces; their slots and property reads forward to MprisService. MprisService turns transport
 * calls into the media key codes passed to hooks_.key and reads the playing state from
 * hooks_.playing. show() rebuilds the Metadata map and, only after registerOnBus has succeeded,
 * announces it with PropertiesChanged. The destructor gives back the object path, the bus name
 * and, if it still holds that place, the now-playing sink.
 */
#include "platform/desktop/Mpris.h"

#include <QCoreApplication>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace corvane::platform {

namespace {
// The media key codes the header lists; every transport call reaches the player only as one of
// these, through hooks_.key.
constexpr int kPlayPause = 179;
constexpr int kStop = 178;
constexpr int kNext = 176;
constexpr int kPrevious = 177;
// Sent as the first argument of PropertiesChanged in show(), naming the interface whose Metadata
// changed.
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";

// org.mpris.MediaPlayer2: who the player is.
class RootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)
public:
    // The service is the adaptor's parent, so the adaptor is destroyed with it and the stored
    // pointer never outlives its target.
    explicit RootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Corvane"); }
    QStringList none() const { return {}; }

public slots:
    // Quit is accepted and does nothing, matching CanQuit reading false.
    void Raise() { service_->Raise(); }
    void Quit() {}

private:
    MprisService* service_;
};

// org.mpris.MediaPlayer2.Player: the transport.
class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ one)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(double Volume READ one)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)
public:
    explicit PlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}
    QString playbackStatus() const { return service_->playbackStatus(); }
    // Rate, MinimumRate, MaximumRate and Volume all read 1.0 through this one getter.
    double one() const { return 1.0; }
    QVariantMap metadata() const { return service_->metadata(); }
    // Always 0; with CanSeek false, Seek and SetPosition below are accepted and have no effect, as
    // is OpenUri with no URI schemes offered.
    qlonglong position() const { return 0; }
    bool yes() const { return true; }
    bool no() const { return false; }

public slots:
    void Play() { service_->Play(); }
    void Pause() { service_->Pause(); }
    void PlayPause() { service_->PlayPause(); }
    void Stop() { service_->Stop(); }
    void Next() { service_->Next(); }
    void Previous() { service_->Previous(); }
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    MprisService* service_;
};
} // namespace

MprisService::MprisService(Hooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks))
{
    // Not deleted here: as children of this object the adaptors go with it, and registerObject
    // with ExportAdaptors publishes both.
    new RootAdaptor(this);
    new PlayerAdaptor(this);
}

MprisService::~MprisService()
{
    // Clears the seam only while it still points here, so a different sink set in the meantime
    // stays in place.
    if (&nowPlayingSink() == this)
        setNowPlayingSink(nullptr);
    // Only a successful registerOnBus left an object and a name on the bus to take back.
    if (!registered_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QLatin1String(kPath));
    bus.unregisterService(serviceName_);
}

bool MprisService::registerOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object goes on before the name; when both names fail it is taken off again, so a failed
    // call leaves nothing registered.
    if (!bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAdaptors))
        return false;
    serviceName_ = QLatin1String(kService);
    if (!bus.registerService(serviceName_)) {
        // With process id 4321 the second try is "org.mpris.MediaPlayer2.corvane.instance4321".
        serviceName_ += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus.registerService(serviceName_)) {
            bus.unregisterObject(QLatin1String(kPath));
            serviceName_.clear();
            return false;
        }
    }
    // Set only once both the object and a name are registered; show() and the destructor test it.
    registered_ = true;
    return true;
}

// The player has only a toggle key, so Play and Pause send it only when the state differs: Play
// while playing sends nothing.
void MprisService::Play()
{
    if (!hooks_.playing())
        hooks_.key(kPlayPause);
}

void MprisService::Pause()
{
    if (hooks_.playing())
        hooks_.key(kPlayPause);
}

void MprisService::PlayPause()
{
    hooks_.key(kPlayPause);
}

void MprisService::Stop()
{
    hooks_.key(kStop);
}

void MprisService::Next()
{
    hooks_.key(kNext);
}

void MprisService::Previous()
{
    hooks_.key(kPrevious);
}

// The raise hook may be left empty; calling an empty std::function would throw, so it is checked
// first.
void MprisService::Raise()
{
    if (hooks_.raise)
        hooks_.raise();
}

void MprisService::show(const NowPlaying& song)
{
    // Cleared first, so a hide (song.show false) publishes an empty map.
    metadata_.clear();
    if (song.show) {
        // Pre-incremented: the first shown song gets /org/corvane/Track/1, the next /2, even when
        // it is the same song again.
        const QString track = QStringLiteral("/org/corvane/Track/%1").arg(++tracks_);
        metadata_.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(track)));
        // Artist and comment go as string lists, the title as one string.
        metadata_.insert(QStringLiteral("xesam:artist"), QStringList{song.artist});
        metadata_.insert(QStringLiteral("xesam:title"), song.title);
        if (!song.customText.isEmpty())
            metadata_.insert(QStringLiteral("xesam:comment"), QStringList{song.customText});
        metadata_.insert(QStringLiteral("corvane:nowPlayingMessage"), messageText(song));
    }
    // Off the bus the map is only kept; later reads of Metadata return it.
    if (!registered_)
        return;
    QDBusMessage changed = QDBusMessage::createSignal(QLatin1String(kPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    // Arguments are the interface, the changed properties and an empty list of invalidated ones.
    changed << QLatin1String(kPlayerInterface) << QVariantMap{{QStringLiteral("Metadata"), metadata_}} << QStringList();
    QDBusConnection::sessionBus().send(changed);
}

QString MprisService::playbackStatus() const
{
    // Only two states: a paused song reads as Stopped.
    return hooks_.playing() ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

} // namespace corvane::platform

#include "Mpris.moc"
