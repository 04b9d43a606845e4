// The now-playing title: its marquee, a click that stops and starts it,
// and files dropped on its box.
#include "support/PlayerFixture.h"

#include "player/CueList.h"
#include "player/TrackTitle.h"
#include "skin/Twips.h"

#include <QDir>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace corvane;
using test::PlayerFixture;

namespace {

// Fixture with the title box at a fixed place; its helpers read the title label's rectangle in
// twips, so each expected number below is in twips.
class TrackTitle : public PlayerFixture {
protected:
    TrackTitle()
    {
        // Box at left 0, top 960, 6000 wide and 375 high: the right edge 6000 and the depth 375 in
        // the tests come from here.
        skin::setTwipRect(player().controls.picTrackTitle, {0, 960, 6000, 375});
        window.show();
    }

    player::TrackTitle& title() { return player().title; }
    skin::TwipRect place() { return skin::twipRect(player().controls.lblTrack); }
    QPoint at() { return {place().left, place().top}; }
    // One tick of the play timer; the image test below takes ten of these as half a second.
    void tick() { player().progress.tmrPlay_Timer(); }
    QImage capture() { return player().controls.picTrackTitle->grab().toImage(); }

    void setTitle(const QString& text, int left, int top)
    {
        QLabel* label = player().controls.lblTrack;
        label->setText(text);
        // Width is the label's size hint in pixels times kTwipsPerPixel, so a longer text gives a
        // wider title; the height stays 315.
        skin::setTwipRect(label, {left, top, label->sizeHint().width() * skin::kTwipsPerPixel, 315});
    }
};

// Trace: from left 100 each step lowers the title 40, so ten steps reach 400, below the box's 375;
// the next step puts it at 6000, top 0, and each step after moves it 40 left: 6000 − 40 × 147 =
// 120 is still above 100, 6000 − 40 × 148 = 80 is not, and there it sinks again.
TEST_F(TrackTitle, AShortTitleSinksComesInFromTheRightAndSinksAgain)
{
    setTitle("Abba - Waterloo", 100, 0);
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(100, 40)) << "at the left: it sinks";
    for (int i = 0; i < 9; ++i)
        title().marqueeStep();
    EXPECT_EQ(at(), QPoint(100, 400)) << "below the box (375)";
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(6000, 0)) << "in again at the right edge";
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(5960, 0));
    while (place().left > 100)
        title().marqueeStep();
    EXPECT_EQ(at(), QPoint(80, 0)) << "40 a tick from 6000 ends at 80";
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(80, 40));
}

TEST_F(TrackTitle, AWideTitleStops200TwipsInsideThenSinks)
{
    // Sixty W's make the title wider than the 6000-twip box, which the assertion checks before the
    // rest depends on it.
    setTitle(QString("Artist - ") + QString(60, 'W'), 100, 0);
    const int width = place().width;
    ASSERT_GT(width, 6000);
    // Steps until the top changes, that is until the title starts to sink; its right edge must
    // then lie from 200 to 240 twips inside the box's right edge, one 40-twip step of slack.
    while (place().top == 0)
        title().marqueeStep();
    EXPECT_LT(place().right(), 6000 - 200);
    EXPECT_GE(place().right(), 6000 - 200 - 40);
}

TEST_F(TrackTitle, AClickStopsTheTitleAtTheLeftAndAnotherStartsIt)
{
    setTitle("Abba - Waterloo", 3000, 0);
    // A click on the box stops scrolling and pins the label at (5, 0); the later setTitle moves
    // it, and the next step puts it back there.
    QTest::mouseClick(player().controls.picTrackTitle, Qt::LeftButton);
    EXPECT_FALSE(player().ScrollTitle);
    EXPECT_EQ(at(), QPoint(5, 0));
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(5, 0));
    setTitle("Abba - Waterloo", 100, 0); // a new song
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(5, 0)) << "held still at every tick";

    // A click on the label rather than the box turns scrolling back on, and the title restarts by
    // sinking.
    QTest::mouseClick(player().controls.lblTrack, Qt::LeftButton); // on the title itself
    EXPECT_TRUE(player().ScrollTitle);
    title().marqueeStep();
    EXPECT_EQ(at(), QPoint(5, 40)) << "scrolling again: it sinks first";
}

// Two pictures of the box half a second of ticks apart: they differ while
// the title scrolls and are the same once a click stopped it.
TEST_F(TrackTitle, TheBoxMovesWhileScrollingAndStandsAfterAClick)
{
    ASSERT_TRUE(player().PlaySong(media.wav("Abba - Waterloo.wav", 20.0)));
    const auto halfASecond = [&] {
        for (int i = 0; i < 10; ++i)
            tick();
    };
    // QImage comparison is pixel by pixel, so any movement of the title shows as a difference.
    const QImage first = capture();
    halfASecond();
    EXPECT_NE(capture(), first);
    QTest::mouseClick(player().controls.picTrackTitle, Qt::LeftButton);
    const QImage stopped = capture();
    halfASecond();
    EXPECT_EQ(capture(), stopped);
}

// Only a first file that plays when dropped is played; later playable files are cued with the name
// without its extension; the address is entered only when not blank, "   " counting as blank.
TEST_F(TrackTitle, DroppedFilesPlayTheFirstCueTheRestAndEnterOnlyANonBlankAddress)
{
    const QString song = media.wav("Abba - Waterloo.wav", 20.0);
    const QString second = media.wav("Queen - Bicycle.wav", 2.0);
    const QString mpeg = media.path("Clip.mpeg");
    const QString text = media.text("Notes.txt");
    struct Case {
        QStringList files;
        QString address;
        QString played;
        QList<QPair<QString, QString>> cued;
        int enters;
    } cases[] = {
        {{song, second, mpeg, text}, "www.example.com", song, {{second, "Queen - Bicycle"}}, 4},
        {{text, second}, "", QString(), {{second, "Queen - Bicycle"}}, 0},
        {{song}, "   ", song, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(", ").toStdString());
        // Each case starts stopped and with cleared records, so nothing from an earlier case shows
        // in the now-playing label or the counters.
        player().imgStopOver_Click();
        player().controls.lblFileNowPlaying->clear();
        cued.clear();
        addressEnters = 0;
        addressText = c.address;
        title().picTrackTitle_OLEDragDrop(c.files);
        EXPECT_EQ(player().controls.lblFileNowPlaying->text(), c.played);
        EXPECT_EQ(cued, c.cued);
        EXPECT_EQ(addressEnters, c.enters);
    }
}

TEST_F(TrackTitle, WhichFilesPlayWhenDropped)
{
    // The check ignores case ("b.WAV") and accepts "h.peg" while rejecting "a.mpeg", so it is not
    // a plain list of extensions.
    for (const char* name : {"a.mp3", "b.WAV", "c.mid", "d.wma", "e.wmv", "f.avi", "g.mpg", "h.peg"})
        EXPECT_TRUE(player::TrackTitle::playsWhenDropped(name)) << name;
    for (const char* name : {"a.mpeg", "/x/i.jpeg", "b.ogg", "c.mp3.txt", "mp3x", "/music/noextension", ""})
        EXPECT_FALSE(player::TrackTitle::playsWhenDropped(name)) << name;
}

// A drop as the desktop makes it (file URLs) reaches the title's box, and
// a cued path however short plays as a path, not as a SongID.
TEST_F(TrackTitle, ADropOnTheBoxAndAShortCuedPath)
{
    // A local cue list is hooked in so the cued paths can be read; the pointer is reset to null at
    // the end because the list dies with the test.
    player::CueList cue;
    player().order.cue = &cue;
    player().window.CueFile = [&](const QString& path, const QString& caption) { cue.AddFile(path, caption); };
    const QString song = media.wav("Song.wav", 20.0);
    const QString shortName = media.wav("a.wav", 2.0);
    const QString oldFolder = QDir::currentPath();
    // The current folder becomes the short file's folder so that the bare "a.wav" names a file
    // that exists.
    QDir::setCurrent(QFileInfo(shortName).path());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(song)});
    QWidget* box = player().controls.picTrackTitle;
    // The box must accept the drag's enter event before a drop on it counts; both go through
    // sendEvent as a desktop drop would.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), song);

    // Both names are relative: "x.txt" is left out and "a.wav" is cued exactly as written, then
    // played by path at the end of the song.
    title().picTrackTitle_OLEDragDrop({"x.txt", "a.wav"});
    ASSERT_EQ(cue.lstCuedSongsPath.items, QStringList({"a.wav"}));
    EXPECT_TRUE(cue.CuePending);
    player().EndOfSongCode();
    EXPECT_EQ(player().controls.lblFileNowPlaying->text(), "a.wav");
    QDir::setCurrent(oldFolder);
    player().order.cue = nullptr;
}

} // namespace
