/*
 * Builds the player's widgets on their three parents and sets their starting look. The three
 * show*Look methods switch which play and pause images are visible. Two local event filters keep
 * the "No Such File" label at the right end of the title box and the re-attach button in the
 * middle of the video area, each time its box is resized. Each filter is a child of its box, so it
 * is deleted along with it.
 */
#include "player/PlayerControls.h"

#include "skin/Frames.h"
#include <QEvent>

namespace corvane::player {

namespace {

// A slider's thumb or marker: a small upright bar on its picture box.
QLabel* thumb(skin::PictureBox* box, const char* name, int width, const char* role)
{
    // The thumb is 17 px high and as wide as the caller asks: 8 for speed, 10 for progress and 3
    // for the fade marker. skinRole lets style sheets pick it out, and it takes mouse events
    // itself.
    QLabel* control = skin::makeLabel(box, name);
    control->setProperty("skinRole", QLatin1String(role));
    control->setGeometry(0, 0, width, 17);
    control->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return control;
}

// Keeps `label` at the right end of `box`, across the box's full height.
void keepAtRightEdge(QWidget* box, QLabel* label)
{
    class Follow : public QObject {
    public:
        Follow(QWidget* box, QLabel* label) : QObject(box), label_(label) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Resize) {
                const QWidget* box = static_cast<QWidget*>(watched);
                // For example, a size hint of 60 in a box 300 by 25 gives a width of 68. The label
                // then sits at x 232 and is 64 wide, leaving 4 px clear at the right.
                const int width = label_->sizeHint().width() + 8;
                label_->setGeometry(box->width() - width, 0, width - 4, box->height());
            }
            // Returning false lets the box handle its resize as usual.
            return false;
        }

    private:
        QLabel* label_;
    };
    // The filter acts only on resizes from now on, so the label is placed at the first resize.
    box->installEventFilter(new Follow(box, label));
}
// Keeps `button` in the middle of `box`, at its own size.
void keepInTheMiddle(QWidget* box, QWidget* button)
{
    class Centre : public QObject {
    public:
        Centre(QWidget* box, QWidget* button) : QObject(box), button_(button) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Resize) {
                const QWidget* box = static_cast<QWidget*>(watched);
                // The button is never larger than its box. For example, a hint of 120 by 30 in a
                // 200 by 100 box places it at (40, 35).
                const QSize size = button_->sizeHint().boundedTo(box->size());
                button_->setGeometry(QRect(QPoint((box->width() - size.width()) / 2, (box->height() - size.height()) / 2), size));
            }
            return false;
        }

    private:
        QWidget* button_;
    };
    box->installEventFilter(new Centre(box, button));
}
} // namespace

// Each thumb and child label is built from a box that is set up earlier in this list. This depends
// on the box being declared before it in the class.
PlayerControls::PlayerControls(QWidget* surface, QWidget* fraControls, QWidget* fraSearch,
                               const std::function<void()>& reset)
    : play(fraControls, QStringLiteral("imgPlay"), QStringLiteral("imgPlayOver"), QStringLiteral("play"),
           skin::Hover::ResetFirst, reset),
      pause(fraControls, QStringLiteral("imgPause"), QStringLiteral("imgPauseOver"), QStringLiteral("pause"),
            skin::Hover::ShowOnly, reset),
      stop(fraControls, QStringLiteral("imgStop"), QStringLiteral("imgStopOver"), QStringLiteral("stop"),
           skin::Hover::ResetFirst, reset),
      repeat(fraControls, QStringLiteral("imgRepeat"), QStringLiteral("imgRepeatOver"), QStringLiteral("repeat"),
             skin::Hover::ShowOnly, reset),
      noRepeat(fraControls, QStringLiteral("imgNoRepeat"), QStringLiteral("imgNoRepeatOver"),
               QStringLiteral("norepeat"), skin::Hover::ShowOnly, reset),
      picSpeed(new skin::PictureBox(fraControls, QStringLiteral("picSpeed"))),
      lblSongSpeed(thumb(picSpeed, "lblSongSpeed", 8, "thumb")),
      linCenter(new QFrame(fraControls)),
      lblSpeedLabel(skin::makeLabel(fraControls, "lblSpeedLabel", QStringLiteral("Speed:"))),
      picTrackTitle(new skin::PictureBox(fraControls, QStringLiteral("picTrackTitle"))),
      lblTrack(skin::makeLabel(picTrackTitle, "lblTrack")),
      picSongProgress(new skin::PictureBox(fraControls, QStringLiteral("picSongProgress"))),
      lblProgress(thumb(picSongProgress, "lblProgress", 10, "thumb")),
      lblStartFade(thumb(picSongProgress, "lblStartFade", 3, "marker")),
      lblVol(new skin::SkinImage(fraSearch, QStringLiteral("lblVol"), QStringLiteral("volume_empty.png"))),
      imgVol(new skin::SkinImage(fraSearch, QStringLiteral("imgVol"), QStringLiteral("volume.png"))),
      lblMute(new skin::SkinImage(fraSearch, QStringLiteral("lblMute"))),
      picRunningTime(new skin::PictureBox(fraSearch, QStringLiteral("picRunningTime"))),
      lblRunningTime(new skin::SkinImage(picRunningTime, QStringLiteral("lblRunningTime"))),
      picVideo(new QFrame(surface)),
      cmdAttachVid(new QPushButton(QStringLiteral("Re-attach Video"), picVideo)),
      lblNoFile(skin::makeLabel(picTrackTitle, "lblNoFile", QStringLiteral("No Such File"))),
      lblFileNowPlaying(skin::makeLabel(fraControls, "lblFileNowPlaying"))
{
    // At rest the play look shows; the repeat group's hover image of "off"
    // is up until the window's first reset settles the group on that look.
    pause.plain->hide();
    repeat.plain->hide();
    noRepeat.over->show();
    linCenter->setObjectName(QStringLiteral("linCenter"));
    linCenter->setProperty("skinRole", QStringLiteral("line"));
    lblSpeedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The 4000 px width keeps a long title on one line, and start sets its left edge back at each
    // new song.
    lblTrack->setGeometry(7, 2, 4000, 21);
    lblMute->setText(QStringLiteral("MUTE"));
    lblMute->setAlignment(Qt::AlignCenter);
    lblMute->hide();
    lblRunningTime->setText(QStringLiteral("00:00/00:00"));
    lblRunningTime->setAlignment(Qt::AlignCenter);
    lblRunningTime->setGeometry(0, 0, 133, 25);
    picVideo->setObjectName(QStringLiteral("picVideo"));
    picVideo->setStyleSheet(QStringLiteral("#picVideo { background: black; }"));
    picVideo->hide();
    cmdAttachVid->setObjectName(QStringLiteral("cmdAttachVid"));
    cmdAttachVid->setToolTip(QStringLiteral("re-attach the video to this form"));
    cmdAttachVid->setFocusPolicy(Qt::NoFocus);
    cmdAttachVid->hide();
    keepInTheMiddle(picVideo, cmdAttachVid);
    // The speed scale runs from 0 to 200, and the thumb starts at 100, the middle.
    picSpeed->setScaleWidth(200);
    picSpeed->setScaleLeft(lblSongSpeed, 100);
    lblNoFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNoFile->hide();
    keepAtRightEdge(picTrackTitle, lblNoFile);
    lblFileNowPlaying->hide();
}

void PlayerControls::showPlayLook()
{
    play.over->show();
    play.plain->show();
    pause.over->hide();
    pause.plain->hide();
}

void PlayerControls::showPauseLook()
{
    play.over->hide();
    play.plain->hide();
    pause.over->show();
    pause.plain->show();
}

void PlayerControls::showStoppedLook()
{
    // The progress thumb goes back to the start of the scale.
    picSongProgress->setScaleLeft(lblProgress, 0);
    picVideo->hide();
    // Unlike the play look, the hover image of play is hidden as well, so only the plain play
    // image is left.
    play.over->hide();
    pause.over->hide();
    pause.plain->hide();
    play.plain->show();
}

} // namespace corvane::player
