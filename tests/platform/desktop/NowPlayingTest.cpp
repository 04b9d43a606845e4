// The now-playing text and the song playing as the player's metadata on the
// session bus, as desktops read it.
#include "platform/desktop/Mpris.h"
#include "platform/desktop/NowPlaying.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane::platform;

namespace {

const QString kSeparator = QStringLiteral("\\0");

// Each case gives the flag, artist, title and custom text. The expected message is those pieces
// and fixed fields joined by the two-character text backslash-zero, then one real NUL character.
// messageText must return the same text as the message with that NUL cut off.
TEST(NowPlaying, TheMessengerTextHoldsEveryPieceInOrder)
{
    const struct {
        bool show;
        QString artist, title, custom;
        QString expected; // without the final NUL
    } cases[] = {
        {true, "Abba ", "Waterloo", "", "\\0Music\\01\\0{0} - {1} {2}\\0Abba \\0Waterloo\\0\\0\\0"},
        {false, "", "", "", "\\0Music\\00\\0{0} - {1} {2}\\0\\0\\0\\0\\0"},
        {true, "Blur", "Song 2", "woo hoo", "\\0Music\\01\\0{0} - {1} {2}\\0Blur\\0Song 2\\0woo hoo\\0\\0"},
    };
    for (const auto& c : cases) {
        const NowPlaying song = nowPlaying(c.show, c.artist, c.title, c.custom);
        ASSERT_FALSE(song.message.isEmpty());
        EXPECT_EQ(song.message.back(), QChar(u'\0')) << "ends in one NUL";
        EXPECT_EQ(song.message.chopped(1), c.expected);
        EXPECT_EQ(messageText(song), c.expected);
        EXPECT_EQ(song.show, c.show);
        EXPECT_EQ(song.artist, c.artist);
        EXPECT_EQ(song.customText, c.custom);
    }
    // The messenger's sizes: 49 characters (98 bytes) for the song, 36 for the clear.
    EXPECT_EQ(nowPlaying(true, "Abba ", "Waterloo", "").message.size(), 49);
    // A worked count for the clear: backslash-zero is two characters, so 2 + 5 ("Music") + 2 + 1
    // ("0") + 2 + 13 (the format) gives 25. Five more separators make 35, and the final NUL makes
    // 36.
    EXPECT_EQ(nowPlaying(false, "", "", "").message.size(), 36);
    // Given a fifth and a sixth argument, the expected text puts "{1}" where the default format
    // stood and "id7" after the custom text's field.
    EXPECT_EQ(nowPlaying(true, "a", "b", "", "id7", "{1}").message,
              QString("\\0Music\\01\\0{1}\\0a\\0b\\0\\0id7\\0") + QChar(u'\0'));
}

// Hears the player's PropertiesChanged through a connection of its own.
class ChangeListener : public QObject {
    Q_OBJECT
public:
    // Counts PropertiesChanged signals; the test waits for it to reach 1, 2 and 3, one per show.
    int heard = 0;
    QString interface;
    QVariantMap metadata;
    QStringList changedNames;

public slots:
    // Keeps only the last signal's interface, changed names and metadata; the nested a{sv} under
    // Metadata arrives as a QDBusArgument and is demarshalled into a map.
    void changed(const QString& iface, const QVariantMap& changed, const QStringList&)
    {
        ++heard;
        interface = iface;
        changedNames = changed.keys();
        metadata = qdbus_cast<QVariantMap>(changed.value("Metadata").value<QDBusArgument>());
    }
};

QVariantMap metadataOnBus(const QDBusConnection& bus, const QString& service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, MprisService::kPath, "org.freedesktop.DBus.Properties",
                                                      "Get");
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << QStringLiteral("Metadata");
    // The service answers on this thread: wait with its events running.
    const QDBusMessage reply = bus.call(get, QDBus::BlockWithGui, 10000);
    // A failed call returns a one-entry map holding the error text, so it cannot pass for the
    // empty metadata expected when nothing plays, and the text shows in the failure output.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {{"error", reply.errorMessage()}};
    // Get answers with a variant, so the a{sv} map is unwrapped from QDBusVariant first and from
    // QDBusArgument second.
    return qdbus_cast<QVariantMap>(reply.arguments().at(0).value<QDBusVariant>().variant().value<QDBusArgument>());
}

// What `gdbus call` prints for the player's Metadata.
QString metadataFromGdbus(const QString& service)
{
    QProcess gdbus;
    gdbus.start("gdbus", {"call", "--session", "--dest", service, "--object-path", MprisService::kPath, "--method",
                          "org.freedesktop.DBus.Properties.Get", "org.mpris.MediaPlayer2.Player", "Metadata"});
    if (!gdbus.waitForStarted(10000))
        return "gdbus did not start";
    // qWaitFor keeps this thread's events running, so the service registered in this process can
    // answer gdbus while the test waits.
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 15000))
        return "gdbus did not end";
    // Standard error is appended so that a failed gdbus call shows its message in the assertion
    // output.
    return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError());
}

// The service as the sink in use, as the main window will put it.
struct SinkInPlace {
    explicit SinkInPlace(NowPlayingSink* sink) { setNowPlayingSink(sink); }
    // Clearing the sink on destruction leaves no sink pointing at a service that is gone.
    ~SinkInPlace() { setNowPlayingSink(nullptr); }
};

TEST(NowPlaying, TheSongPlayingIsThePlayersMetadataUntilAHide)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    // The three callbacks do nothing, and the second always returns true; only the metadata
    // matters here.
    MprisService service({[](int) {}, [] { return true; }, [] {}});
    ASSERT_TRUE(service.registerOnBus());
    // Declared after the service, so it is destroyed first and the sink is reset before the
    // service itself goes.
    SinkInPlace inPlace(&service);

    // Another program on the bus: calls through our own connection would not
    // leave the process.
    QDBusConnection watcher = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "now-playing-watcher");
    // Drops the named connection at scope exit, also when an ASSERT leaves the test early.
    struct Hangup {
        ~Hangup() { QDBusConnection::disconnectFromBus("now-playing-watcher"); }
    } hangup;
    ASSERT_TRUE(watcher.isConnected());
    ChangeListener listener;
    ASSERT_TRUE(watcher.connect(service.serviceName(), MprisService::kPath, "org.freedesktop.DBus.Properties",
                                "PropertiesChanged", &listener, SLOT(changed(QString, QVariantMap, QStringList))));
    EXPECT_TRUE(metadataOnBus(watcher, service.serviceName()).isEmpty()) << "nothing plays yet";

    const NowPlaying waterloo = nowPlaying(true, "Abba ", "Waterloo", "", QString());
    nowPlayingSink().show(waterloo);
    // One show should bring exactly one PropertiesChanged, and it should name only Metadata.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.heard == 1; }, 10000));
    EXPECT_EQ(listener.interface, "org.mpris.MediaPlayer2.Player");
    EXPECT_EQ(listener.changedNames, QStringList{"Metadata"});
    EXPECT_EQ(listener.metadata.value("xesam:title").toString(), "Waterloo");

    QVariantMap shown = metadataOnBus(watcher, service.serviceName());
    EXPECT_EQ(shown.value("xesam:artist").toStringList(), QStringList{"Abba "});
    EXPECT_EQ(shown.value("xesam:title").toString(), "Waterloo");
    EXPECT_FALSE(shown.contains("xesam:comment")) << "no custom text";
    // On the bus the message carries no final NUL.
    EXPECT_EQ(shown.value("corvane:nowPlayingMessage").toString(), waterloo.message.chopped(1));
    const QString firstTrack = shown.value("mpris:trackid").value<QDBusObjectPath>().path();
    // The track id is an object path with the program's own prefix; its last part is not checked.
    EXPECT_TRUE(firstTrack.startsWith("/org/corvane/Track/")) << firstTrack.toStdString();

    // As a desktop's own tools see it: types and the exact text (GVariant
    // text doubles each backslash).
    const QString printed = metadataFromGdbus(service.serviceName());
    EXPECT_TRUE(printed.contains("'xesam:artist': <['Abba ']>")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("'xesam:title': <'Waterloo'>")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("'mpris:trackid': <objectpath '" + firstTrack + "'>")) << printed.toStdString();
    QString wireText = waterloo.message.chopped(1);
    wireText.replace("\\", "\\\\");
    EXPECT_TRUE(printed.contains("'corvane:nowPlayingMessage': <'" + wireText + "'>")) << printed.toStdString();

    // The next song, with a custom text: a track of its own.
    const NowPlaying song2 = nowPlaying(true, "Blur", "Song 2", "at full volume");
    nowPlayingSink().show(song2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.heard == 2; }, 10000));
    shown = metadataOnBus(watcher, service.serviceName());
    EXPECT_EQ(shown.value("xesam:artist").toStringList(), QStringList{"Blur"});
    EXPECT_EQ(shown.value("xesam:comment").toStringList(), QStringList{"at full volume"});
    EXPECT_EQ(shown.value("corvane:nowPlayingMessage").toString(), song2.message.chopped(1));
    // A new song gets a track id other than the first one.
    EXPECT_NE(shown.value("mpris:trackid").value<QDBusObjectPath>().path(), firstTrack);

    // Stop: a hide empties it.
    nowPlayingSink().show(nowPlaying(false, "", "", ""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.heard == 3; }, 10000));
    // The hide's signal carries an empty metadata map, and Get agrees with it.
    EXPECT_TRUE(listener.metadata.isEmpty());
    EXPECT_TRUE(metadataOnBus(watcher, service.serviceName()).isEmpty());
    // gdbus prints the empty a{sv} map in this form, inside the one-element reply tuple.
    EXPECT_TRUE(metadataFromGdbus(service.serviceName()).contains("(<@a{sv} {}>,)"));
}

} // namespace

#include "NowPlayingTest.moc"
