/*
 * Opens a three-second WAV as device "a" through the GStreamer engine and checks the answers to
 * status queries. Mode goes from stopped to playing, length is 3000 ms, and position after half a
 * second lands within 200 ms of 500.
 */
#include "platform/GstAlias.h"
#include "support/EngineFixture.h"

#include <QTest>

using namespace corvane;
using platform::MciError;

namespace {

class GstEngine : public test::EngineFixture {};

TEST_F(GstEngine, Smoke)
{
    const QString wav = media.wav("tone.wav", 3.0);
    ASSERT_EQ(open(wav), MciError::None);
    EXPECT_EQ(ask("status a mode"), "stopped");
    EXPECT_EQ(number("status a length"), 3000);
    ask("play a");
    EXPECT_EQ(ask("status a mode"), "playing");
    wait(500);
    const qint64 p = number("status a position");
    EXPECT_NEAR(p, 500, 200);
    ask("close a");
}

} // namespace
