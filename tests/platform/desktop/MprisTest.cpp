// The player on the session bus: a desktop's media keys arrive as the key
// codes of the player's keys.
#include "platform/desktop/Mpris.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <gtest/gtest.h>
#include <vector>

using namespace corvane::platform;

namespace {

TEST(Mpris, TheBusCallsArriveAsTheMediaKeys)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    // std::vector: comparing two empty QLists passes a null pointer to memcmp
    // in Qt's own header, which the sanitized build reports.
    std::vector<int> keys;
    bool playing = false;
    int raised = 0;
    MprisService service({[&](int key) { keys.push_back(key); }, [&] { return playing; }, [&] { ++raised; }});
    ASSERT_TRUE(service.registerOnBus());

    QDBusInterface player(service.serviceName(), MprisService::kPath, "org.mpris.MediaPlayer2.Player");
    ASSERT_TRUE(player.isValid());
    const struct {
        const char* call;
        bool playing;
        // std::vector: comparing two empty QLists passes a null pointer to memcmp
    // in Qt's own header, which the sanitized build reports.
    std::vector<int> keys;
    } cases[] = {
        {"PlayPause", false, {179}}, {"PlayPause", true, {179}}, {"Play", false, {179}}, {"Play", true, {}},
        {"Pause", true, {179}},      {"Pause", false, {}},       {"Stop", true, {178}},  {"Next", true, {176}},
        {"Previous", true, {177}},
    };
    for (const auto& c : cases) {
        keys.clear();
        playing = c.playing;
        const QDBusMessage reply = player.call(QLatin1String(c.call));
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << c.call;
        EXPECT_EQ(keys, c.keys) << c.call << " while " << (c.playing ? "playing" : "stopped");
    }
    playing = true;
    EXPECT_EQ(player.property("PlaybackStatus").toString(), "Playing");
    EXPECT_TRUE(player.property("CanControl").toBool());

    QDBusInterface root(service.serviceName(), MprisService::kPath, "org.mpris.MediaPlayer2");
    EXPECT_EQ(root.property("Identity").toString(), "Corvane");
    root.call("Raise");
    EXPECT_EQ(raised, 1);
}

} // namespace
