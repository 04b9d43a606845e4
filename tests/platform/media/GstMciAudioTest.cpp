// What the devices really send to the speakers: the sound sink is an
// appsink that keeps real time, and the test measures each channel.
#include "support/AudioSamples.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace corvane;
using platform::MciError;
namespace AudioSamples = test::AudioSamples;

namespace {

struct Levels {
    double left = 0, right = 0; // root mean square, 16-bit scale
};

class GstAudio : public test::EngineFixture {
protected:
    GstAudio() : EngineFixture([this] { return sinks.make(); }) {}

    ~GstAudio() override { ask("close all"); }

    // The levels of what the sink plays of the next 0.3 s of the song, from
    // a place the last command has reached for sure: a quarter of a second
    // past where alias stands (volumes act on the sound not yet played,
    // which is never more than a buffer or two ahead).
    Levels listen(GstElement* sink, const QByteArray& alias = "a")
    {
        const GstClockTime from = GstClockTime(number("status " + alias + " position") + 250) * GST_MSECOND;
        const AudioSamples::Energy e = AudioSamples::listenFrom(sink, from, 13'230).energy;
        EXPECT_GE(e.frames, 13'230) << "the sink played too little";
        return {e.leftLevel(), e.rightLevel()};
    }

    AudioSamples::Sinks sinks;
};

// Left and right volumes as set, and each channel's level relative to full
// volume; every pair maps onto one volume and one balance in the sink.
TEST_F(GstAudio, EachChannelPlaysAtItsOwnVolume)
{
    ASSERT_EQ(open(media.wav("tone.wav", 10.0)), MciError::None);
    ask("play a");
    const Levels full = listen(sinks.made[0]);
    ASSERT_GT(full.left, 1000);
    EXPECT_NEAR(full.right / full.left, 1.0, 0.02);

    const struct Case {
        int left, right;
        qint64 reported; // status a volume: the louder channel
    } cases[] = {{1000, 0, 1000}, {0, 1000, 1000}, {250, 500, 500}, {500, 250, 500}, {300, 300, 300}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << ", right " << c.right);
        ask("setaudio a left Volume to " + QByteArray::number(c.left));
        ask("setaudio a right Volume to " + QByteArray::number(c.right));
        const Levels heard = listen(sinks.made[0]);
        EXPECT_NEAR(heard.left / full.left, c.left / 1000.0, 0.02);
        EXPECT_NEAR(heard.right / full.left, c.right / 1000.0, 0.02);
        if (c.left == 0) {
            EXPECT_LT(heard.left, 1.0) << "silent";
        }
        if (c.right == 0) {
            EXPECT_LT(heard.right, 1.0) << "silent";
        }
        EXPECT_EQ(number("status a left volume"), c.left);
        EXPECT_EQ(number("status a right volume"), c.right);
        EXPECT_EQ(number("status a volume"), c.reported);
    }

    ask("setaudio a Volume to 700");
    const Levels both = listen(sinks.made[0]);
    EXPECT_NEAR(both.left / full.left, 0.7, 0.02);
    EXPECT_NEAR(both.right / full.left, 0.7, 0.02);
    EXPECT_EQ(number("status a right volume"), 700);
}

// The player moves the balance many times a second, so a change must act
// on the sound not played yet, not after all the sound already queued has
// played: the first silent sample lies little further into the song than
// the place the device stood at when told. (How soon in time it is heard
// is a figure of BM_ChangesTakeEffect.)
TEST_F(GstAudio, AVolumeChangeActsOnTheSoundNotPlayedYet)
{
    ASSERT_EQ(open(media.wav("tone.wav", 8.0)), MciError::None);
    ask("play a");
    listen(sinks.made[0]);
    const qint64 told = number("status a position");
    ask("setaudio a right Volume to 0");
    const GstClockTime silent = AudioSamples::rightSilentFrom(sinks.made[0], 10'000);
    ASSERT_NE(silent, GST_CLOCK_TIME_NONE) << "the right channel never went silent";
    EXPECT_LT(qint64(silent / GST_MSECOND) - told, 250) << "milliseconds of the song played at the old volume";
}

TEST_F(GstAudio, TwoAliasesCrossFade)
{
    ASSERT_EQ(open(media.wav("old.wav", 8.0)), MciError::None);
    ASSERT_EQ(open(media.mp3("new.mp3", 8.0), "b"), MciError::None);
    ask("play a");
    ask("setaudio b Volume to 0");
    ask("play b");
    const Levels before[] = {listen(sinks.made[0], "a"), listen(sinks.made[1], "b")};
    ask("setaudio a Volume to 0");
    ask("setaudio b Volume to 1000");
    const Levels after[] = {listen(sinks.made[0], "a"), listen(sinks.made[1], "b")};
    EXPECT_GT(before[0].left, 1000);
    EXPECT_LT(before[1].left, 1.0);
    EXPECT_LT(after[0].left, 1.0);
    EXPECT_GT(after[1].left, 1000);
}

} // namespace
