/*
 * A small dialog that plays the current song through the left speaker, the right speaker or both.
 * open shows the track title, turns panning off, stops a running fade and disables the calling
 * window. The buttons set each channel's volume on the playing alias. Form_Unload runs when the
 * dialog closes, by the close box or by Escape: it undoes those steps once and applies the bar's
 * volume again through SoundControls. open_ stops a second undo, and fadeRan_ records whether the
 * fade timer was running.
 */
#include "player/frmSpeakerTest.h"

#include "core/ErrorStyle.h"
#include "core/WindowPlacement.h"
#include "player/Media.h"
#include "player/Panning.h"
#include "player/PlayerState.h"
#include "player/SoundControls.h"
#include "skin/Frames.h"
#include "skin/SkinImage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace corvane::player {

namespace {

// A named push button at a fixed pixel place, owned by its parent.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

} // namespace

frmSpeakerTest::frmSpeakerTest(PlayerState& state, SoundControls& sound, Panning& panning)
    : QWidget(nullptr, Qt::Dialog),
      imgBG(new skin::SkinImage(this, QStringLiteral("imgBG"), QStringLiteral("speakertest_bg.png"))),
      lblTrack(skin::makeLabel(this, "lblTrack")),
      cmdBoth(button(this, "cmdBoth", "Both", {138, 64, 104, 30})),
      cmdLeft(button(this, "cmdLeft", "Left Speaker", {16, 64, 112, 30})),
      cmdRight(button(this, "cmdRight", "Right Speaker", {252, 64, 112, 30})),
      s_(state),
      sound_(sound),
      panning_(panning)
{
    setObjectName(QStringLiteral("frmSpeakerTest"));
    setAttribute(Qt::WA_StyledBackground); // dark also without its picture
    setWindowTitle(QStringLiteral("Speaker Test"));
    // The buttons span 16 to 364 pixels (252 + 112), which leaves 16 pixels on each side of 380.
    setFixedSize(380, 112);
    setStyleSheet(QStringLiteral(
        "#frmSpeakerTest { background: #1b2130; }"
        "#lblTrack { color: #f2f6fc; font-weight: bold; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5875, stop:1 #272f42);"
        " color: #e9eff8; border: 1px solid #0b0e15; border-radius: 3px; }"
        "QPushButton:hover { background: #2a7fc0; }"));
    // The background picture fills the dialog and lies beneath the label and buttons.
    imgBG->setGeometry(rect());
    imgBG->lower();
    lblTrack->setGeometry(16, 16, 348, 32);
    lblTrack->setAlignment(Qt::AlignCenter);
    core::connectAtEdge(cmdBoth, &QPushButton::clicked, this, [this] { cmdBoth_Click(); });
    core::connectAtEdge(cmdLeft, &QPushButton::clicked, this, [this] { cmdLeft_Click(); });
    core::connectAtEdge(cmdRight, &QPushButton::clicked, this, [this] { cmdRight_Click(); });
}

void frmSpeakerTest::open(QWidget* window, const QString& title)
{
    lblTrack->setText(title);
    // An error while turning panning off is skipped, so the dialog still opens.
    core::skipOnError([&] { panning_.mnuPanOff_Click(); });
    // Records whether a fade was running before it is stopped, so that Form_Unload restarts only
    // that fade.
    fadeRan_ = s_.tmrFade.isActive();
    s_.tmrFade.stop();
    window_ = window;
    // A null window is allowed; nothing is then disabled or enabled again.
    if (window_)
        window_->setEnabled(false);
    open_ = true;
    core::centerOnScreen(*this);
    show();
    raise();
    activateWindow();
}

// The device's answer (an alias that is not open) is of no interest.
void frmSpeakerTest::setChannels(const char* first, int firstVolume, const char* second, int secondVolume)
{
    Media::MciSetVolume(s_.CurrentAlias, QLatin1String(first), firstVolume);
    Media::MciSetVolume(s_.CurrentAlias, QLatin1String(second), secondVolume);
}

void frmSpeakerTest::cmdBoth_Click()
{
    // Full volume on both channels, whatever the bar shows; the bar's level comes back on close.
    setChannels("left", 100, "right", 100);
}

void frmSpeakerTest::cmdLeft_Click()
{
    setChannels("left", 100, "right", 0);
}

void frmSpeakerTest::cmdRight_Click()
{
    // The channel that plays is set first, then the silent one.
    setChannels("right", 100, "left", 0);
}

void frmSpeakerTest::Form_Unload()
{
    // open_ limits the undo to once per open, however often this is reached.
    if (!open_)
        return;
    open_ = false;
    // Only a cross-fade the dialog held up goes on: a fade timer started
    // with none running would fade the song that plays out.
    if (fadeRan_)
        s_.tmrFade.start();
    if (window_)
        window_->setEnabled(true);
    // volchanged applies the bar's volume to all channels again and ends mute.
    core::skipOnError([&] { sound_.volchanged(); });
}

void frmSpeakerTest::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, and the undo then runs inside core::atQtEdge.
    event->accept();
    core::atQtEdge([&] { Form_Unload(); });
}

void frmSpeakerTest::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through close(), and so through closeEvent and Form_Unload; any other key goes
    // to QWidget.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace corvane::player
