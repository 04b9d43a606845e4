#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvane::skin {
class SkinImage;
}

namespace corvane::player {

struct PlayerState;
class SoundControls;
class Panning;

// "Speaker Test": plays the song that plays now on both speakers, the left
// or the right one only. While it is open the main window is disabled, the
// balance sweep is off and the cross-fade waits; closing it (its close
// button or Escape) gives the main window back, the volume bar's volume to
// both speakers, and the cross-fade goes on if one was running.
class frmSpeakerTest : public QWidget {
    Q_OBJECT
public:
    frmSpeakerTest(PlayerState& state, SoundControls& sound, Panning& panning);

    skin::SkinImage* imgBG;
    QLabel* lblTrack; // the title of the song playing
    QPushButton* cmdBoth;
    QPushButton* cmdLeft;
    QPushButton* cmdRight;

    // Opens the dialog over `window` (the main window, disabled meanwhile)
    // with the now-playing title.
    void open(QWidget* window, const QString& title);

    void cmdBoth_Click();
    void cmdLeft_Click();
    void cmdRight_Click();
    // Once per opening, however the dialog is closed.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setChannels(const char* first, int firstVolume, const char* second, int secondVolume);

    PlayerState& s_;
    SoundControls& sound_;
    Panning& panning_;
    QWidget* window_ = nullptr;
    bool open_ = false;
    // The cross-fade ran when the dialog opened.
    bool fadeRan_ = false;
};

} // namespace corvane::player
