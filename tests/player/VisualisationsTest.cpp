// The "Visualisations" menu: the window docked with a light show, the
// colours and their order, the animation, "None"; and on the screen, with
// the real timer, the colours at the middle of the video area and how long
// each stays (never under a quarter of a second: photosensitive viewers).
#include "support/PlayerFixture.h"

#include "platform/system/Random.h"
#include "player/frmVideo.h"
#include "skin/SkinImage.h"
#include "skin/Twips.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace corvane;
using test::PlayerFixture;

namespace {

// Colours as the program gives them (0xBBGGRR).
constexpr quint32 kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000, kGreen = 0x00FF00, kRed = 0x0000FF,
                  kYellow = 0x00FFFF;

// The random fractions given out in turn, round and round.
class ScriptedRandom : public platform::Random {
public:
    explicit ScriptedRandom(QList<double> fractions) : fractions_(std::move(fractions))
    {
        platform::setRandom(this);
    }
    ~ScriptedRandom() override { platform::setRandom(nullptr); }
    double fraction() override { return fractions_[next_++ % fractions_.size()]; }

private:
    QList<double> fractions_;
    int next_ = 0;
};

class Visualisations : public PlayerFixture {
protected:
    Visualisations() { skin::setTwipRect(player().controls.picVideo, {120, 120, 2535, 1935}); }

    player::frmVideo& video() { return player().video.video(); }
    QList<QAction*> items()
    {
        const player::PlayerMenus& m = player().menus;
        return {m.mnuStrobe, m.mnuParty, m.mnuMood, m.mnuAnim, m.mnuNone};
    }
    QList<bool> ticks()
    {
        QList<bool> checked;
        for (QAction* item : items())
            checked << item->isChecked();
        return checked;
    }
    // Ticks by hand, each at least a quarter of a second after the last
    // colour: the lights wait for that themselves.
    quint32 tickAfterHold()
    {
        QElapsedTimer clock;
        clock.start();
        const int ticks = video().VisualTicks;
        while (video().VisualTicks == ticks && clock.elapsed() < 5000) {
            video().tmrVisual_Timer();
            if (video().VisualTicks == ticks)
                QTest::qWait(5);
        }
        return video().pictureColour();
    }
};

TEST_F(Visualisations, EachItemDocksTheWindowAndTicksItselfOnly)
{
    struct Case {
        QAction* player::PlayerMenus::*item;
        qint16 visual;
        bool firstLoad;
    } cases[] = {{&player::PlayerMenus::mnuStrobe, 1, false},
                 {&player::PlayerMenus::mnuParty, 2, false},
                 {&player::PlayerMenus::mnuMood, 3, true},
                 {&player::PlayerMenus::mnuAnim, 4, false},
                 {&player::PlayerMenus::mnuStrobe, 1, false}};
    for (const Case& c : cases) {
        QAction* item = player().menus.*c.item;
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        QList<bool> expected(5, false);
        expected[items().indexOf(item)] = true;
        EXPECT_EQ(ticks(), expected);
        EXPECT_EQ(player().visual, c.visual);
        EXPECT_EQ(player().FirstLoad, c.firstLoad);
        EXPECT_TRUE(player().VisualisationShown);
        EXPECT_FALSE(player().controls.picVideo->isHidden());
        EXPECT_TRUE(video().shown());
        EXPECT_TRUE(video().docked());
        EXPECT_TRUE(video().tmrVisual.isActive());
        EXPECT_TRUE(video().imgAnim1->isHidden());
    }
    EXPECT_EQ(sidePanelClicks, 5) << "the closed side panel opens each time";

    // A sound file keeps the window up, captioned "Visualisations".
    ASSERT_TRUE(player().PlaySong(media.wav("Song.wav", 5.0)));
    EXPECT_TRUE(video().docked());
    EXPECT_EQ(video().lblVideoCaption->text(), "Visualisations");

    player().menus.mnuNone->trigger();
    EXPECT_EQ(ticks(), QList<bool>({false, false, false, false, true}));
    EXPECT_FALSE(player().VisualisationShown);
    EXPECT_TRUE(player().controls.picVideo->isHidden()) << "\"None\" hides the video area";
    EXPECT_FALSE(video().shown());
    EXPECT_FALSE(video().tmrVisual.isActive());
}

TEST_F(Visualisations, NoneWhileAVideoPlaysLeavesItsWindow)
{
    player().menus.mnuParty->trigger();
    ASSERT_TRUE(player().PlaySong(media.avi("Clip.avi", 5.0)));
    EXPECT_FALSE(video().tmrVisual.isActive()) << "a video stops the light";
    EXPECT_EQ(video().pictureColour(), kBlack);
    player().menus.mnuNone->trigger();
    EXPECT_FALSE(player().VisualisationShown);
    EXPECT_TRUE(video().shown());
    EXPECT_TRUE(video().docked());
    EXPECT_FALSE(player().controls.picVideo->isHidden());
}

TEST_F(Visualisations, TheStrobeAndThePartyLightsColoursInTheirOrder)
{
    player().menus.mnuStrobe->trigger();
    QList<quint32> strobe;
    for (int i = 0; i < 4; ++i)
        strobe << tickAfterHold();
    EXPECT_EQ(strobe, QList<quint32>({kBlue, kWhite, kBlack, kBlue}));
    EXPECT_EQ(video().tmrVisual.interval(), player::frmVideo::kLightHoldMs);

    // The party light: r x 4 rounded (halves to even) picks green, red,
    // yellow, blue or black; ticks 1 to 7 a colour, tick 8 none. The count
    // goes on from the strobe's (1), so the tick without a colour is the 7th.
    ScriptedRandom random({0.1, 0.3, 0.375, 0.7, 0.9, 0.125, 0.6});
    player().menus.mnuParty->trigger();
    QList<quint32> party;
    for (int i = 0; i < 8; ++i)
        party << tickAfterHold();
    EXPECT_EQ(party, QList<quint32>({kGreen, kRed, kYellow, kBlue, kBlack, kGreen, kGreen, kYellow}));
}

TEST_F(Visualisations, ALightChangedTooLatelyWaits)
{
    player().menus.mnuStrobe->trigger();
    const quint32 first = tickAfterHold();
    const int ticks = video().VisualTicks;
    video().tmrVisual_Timer(); // at once: too soon
    EXPECT_EQ(video().pictureColour(), first);
    EXPECT_EQ(video().VisualTicks, ticks) << "the early tick counts for nothing";
    EXPECT_TRUE(video().tmrVisual.isActive());
    EXPECT_LE(video().tmrVisual.remainingTime(), player::frmVideo::kLightHoldMs);
}

TEST_F(Visualisations, TheMoodLightsFirstCycle)
{
    player().menus.mnuMood->trigger();
    player::frmVideo& v = video();
    const auto runTo = [&](int tick) {
        while (v.VisualTicks < tick)
            v.tmrVisual_Timer();
    };
    runTo(254);
    EXPECT_EQ(v.MoodRed, 255);
    EXPECT_EQ(v.tmrVisual.interval(), player::frmVideo::kMoodPaintMs) << "a wake for eight steps";
    runTo(509);
    EXPECT_EQ(v.MoodGreen, 256);
    EXPECT_EQ(v.moodColour(), 0x01FFFFu) << "each part at most 255";
    runTo(1009);
    EXPECT_EQ(v.MoodRed, 10);
    runTo(1264);
    EXPECT_EQ(v.MoodGreen, 1);
    runTo(1509);
    EXPECT_EQ(v.MoodBlue, 11);
    EXPECT_EQ(v.moodColour(), 0x0B010Au);
    v.tmrVisual_Timer();
    EXPECT_EQ(v.VisualTicks, 0);
    // The picture takes the colour at most every 80 ms: ticks sooner leave it.
    QTest::qWait(player::frmVideo::kMoodPaintMs + 5);
    v.tmrVisual_Timer();
    const quint32 painted = v.pictureColour();
    EXPECT_EQ(painted, v.moodColour());
    v.tmrVisual_Timer();
    EXPECT_EQ(v.pictureColour(), painted);
    EXPECT_NE(v.moodColour(), painted);
}

TEST_F(Visualisations, TheAnimationAlternatesItsPictures)
{
    player().menus.mnuAnim->trigger();
    player::frmVideo& v = video();
    QString shown;
    for (int tick = 1; tick <= 17; ++tick) {
        v.tmrVisual_Timer();
        shown += !v.imgAnim1->isHidden() ? '1' : !v.imgAnim2->isHidden() ? '2' : '-';
    }
    EXPECT_EQ(shown, "11111112222222221") << "eight ticks each; the sixteenth starts again";
    EXPECT_EQ(v.tmrVisual.interval(), 50);
}

// The colours at the middle of the video area over three seconds, as the
// screen shows them with the visualisation's own timer.
class VisualisationsShown : public Visualisations {
protected:
    struct Seen {
        quint32 colour;
        qint64 firstMs; // when it was first seen
        qint64 lastOtherMs; // the sample before, which showed another colour
    };

    static quint32 colourOf(QRgb c) { return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16; }

    QList<Seen> watch(int ms)
    {
        held.release();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget* area = player().controls.picVideo;
        const QPoint middle = area->rect().center();
        QList<Seen> seen;
        QElapsedTimer clock;
        clock.start();
        qint64 previous = 0;
        while (clock.elapsed() < ms) {
            QTest::qWait(2);
            QRgb c;
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                const QPoint at = area->mapToGlobal(middle);
                c = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
            } else {
                c = area->grab(QRect(middle, QSize(1, 1))).toImage().pixel(0, 0);
            }
            const qint64 now = clock.elapsed();
            if (seen.isEmpty() || seen.last().colour != colourOf(c))
                seen << Seen{colourOf(c), now, previous};
            previous = now;
        }
        return seen;
    }

    // Each colour between the first and the last change stayed at least
    // this long: from the sample before it was first seen to the first
    // sighting of the next (the longest it can have been shown).
    static qint64 shortestHold(const QList<Seen>& seen)
    {
        qint64 shortest = std::numeric_limits<qint64>::max();
        for (int i = 1; i + 1 < seen.size(); ++i)
            shortest = std::min(shortest, seen[i + 1].firstMs - seen[i].lastOtherMs);
        return shortest;
    }
};

TEST_F(VisualisationsShown, TheStrobeShowsBlueWhiteBlackInTurnNeverFaster)
{
    player().menus.mnuStrobe->trigger();
    const QList<Seen> seen = watch(3000);
    ASSERT_GE(seen.size(), 8) << "about four changes a second";
    // From the first blue on: blue, white, black, blue, ...
    int i = 0;
    while (i < seen.size() && seen[i].colour != kBlue)
        ++i;
    const quint32 order[] = {kBlue, kWhite, kBlack};
    for (int k = 0; i + k < seen.size(); ++k)
        EXPECT_EQ(seen[i + k].colour, order[k % 3]) << "change " << k;
    EXPECT_GE(shortestHold(seen), 240);
}

TEST_F(VisualisationsShown, ThePartyLightShowsTheRandomColoursNeverFaster)
{
    // No colour twice in a row, so each shows as a change: green, red,
    // yellow, blue, black, red, yellow, and again.
    ScriptedRandom random({0.0, 0.25, 0.5, 0.75, 1.0 - 1e-9, 0.3, 0.55});
    player().menus.mnuParty->trigger();
    const QList<Seen> seen = watch(3000);
    ASSERT_GE(seen.size(), 8);
    const quint32 order[] = {kGreen, kRed, kYellow, kBlue, kBlack, kRed, kYellow};
    int start = 0;
    while (start < seen.size() && seen[start].colour != kGreen)
        ++start;
    for (int k = 0; start + k < seen.size(); ++k)
        EXPECT_EQ(seen[start + k].colour, order[k % 7]) << "change " << k;
    EXPECT_GE(shortestHold(seen), 240);
}

} // namespace
