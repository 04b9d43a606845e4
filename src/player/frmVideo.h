#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QSizeGrip;

namespace corvane::skin {
class SkinImage;
}

namespace corvane::player {

struct PlayerState;

// The video window. Its picture box picVid (a native window) is the parent
// of every device's picture; sound files are opened with it too. Docked,
// the caption bar and the picture lie in the main window's video area
// (picVideo) and follow it; undocked or maximised they lie in this
// frameless window of its own. picVid keeps its native window, and the
// devices drawing into it, whichever parent holds it.
//
// The states: hidden; docked (shown, not `resized`, not maximised);
// undocked (shown, `resized`); maximised. Dragging the caption bar or "^"
// undocks the picture; "v" and "Re-attach Video" dock it again. Resizes of
// the video area (the main window's layout) never undock it.
class frmVideo : public QWidget {
    Q_OBJECT
public:
    // `picVideo`: the video area the picture docks in.
    frmVideo(PlayerState& state, QWidget* picVideo);
    ~frmVideo() override;

    QLabel* lblVideoCaption;   // the caption bar across the top
    QPushButton* cmdMax;       // "^" while normal, "v" while maximised
    QWidget* picVid;           // the picture
    skin::SkinImage* imgAnim1; // the animation's two pictures, over picVid
    skin::SkinImage* imgAnim2;
    // One step of the visualisation (50 ms; 10 ms for the mood light, 250 ms
    // for the strobe and party lights).
    QTimer tmrVisual;

    // The window has been undocked by the user and stays where it was put.
    bool resized = false;
    // Calls of theresize since the window was last shown or re-attached.
    int counter = 0;
    // The visualisation's tick count and the mood light's colour.
    int VisualTicks = 0;
    int MoodRed = 1;
    int MoodGreen = 1;
    int MoodBlue = 1;

    // What the window reaches of the main window.
    struct Links {
        std::function<void()> cmdAttachVid_Click; // docks the picture again
        std::function<void()> Form_Unload;        // the user closed the window
        // The picture moved: into the video area (true) or out of it.
        std::function<void(bool docked)> placed;
    } links;

    // Shown by the program (docked or in its own window): "frmVideo is visible".
    bool shown() const { return shown_; }
    // The picture lies in the video area.
    bool docked() const;
    // Showing and hiding go through the docking: a window shown while
    // docked shows its picture in the video area, not a window of its own.
    void setVisible(bool visible) override;

    // Puts the caption bar and the picture where the state says: in the
    // video area while shown, not resized and not maximised; else in this
    // window while shown. A hidden window leaves its picture where it is.
    void settle();

    // Counts calls; the second marks a picture in its own window as placed
    // by the user. A docked picture stays docked.
    void theresize();
    // The window is shown from hidden: docked again.
    void Form_Activate();
    void cmdMax_Click();
    // The caption bar, with the pointer's place on the screen.
    void lblVideoCaption_MouseDown(QPoint global);
    void lblVideoCaption_MouseMove(QPoint global);
    void lblVideoCaption_MouseUp();
    void lblVideoCaption_DblClick();

    // The device's picture fills picVid (its size in the engine's pixels).
    void placePicture();

    // The visualisation's step, and a random colour of the party light.
    void tmrVisual_Timer();
    void ShowRandomColour();
    // picVid's background, from a colour as 0xBBGGRR.
    void setPictureColour(quint32 bbggrr);
    quint32 pictureColour() const;
    // The mood light's colour now (each part at most 255).
    quint32 moodColour() const;
    // The mood light drifts every kMoodStepMs, one 255th of a part at a
    // time; its timer wakes every kMoodPaintMs for that many steps at once,
    // and picVid takes the colour once a wake, which looks the same and
    // costs an eighth of the wakes and the painting.
    static constexpr qint16 kMoodVisual = 3;
    static constexpr int kMoodStepMs = 10;
    static constexpr int kMoodPaintMs = 80;

    // How long a strobe or party colour stays at least (3 flashes a second
    // is the most photosensitive viewers can bear).
    static constexpr int kLightHoldMs = 250;
    // The caption bar's height in pixels.
    static constexpr int kCaptionHeight = 16;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hostIn(QWidget* host);
    void fitContent();
    void Form_Resize();
    bool maximised() const { return windowState() & Qt::WindowMaximized; }

    void strobeStep();
    void partyStep();
    void moodStep();
    void animationStep();
    // A strobe or party colour that has not been shown for kLightHoldMs
    // yet: the timer waits for the rest, and the tick counts for nothing.
    bool holdLight();

    PlayerState& s_;
    QPointer<QWidget> dock_;
    // The caption bar and the picture: the video area deletes them while
    // they lie in it.
    QPointer<QWidget> caption_;
    QPointer<QWidget> picture_;
    QSizeGrip* grip_;
    bool shown_ = false;
    bool captionDragging_ = false;
    QPoint dragStartGlobal_;
    QPoint dragStartPos_;
    QSize placedSize_;
    // Since when picVid has shown its colour.
    QElapsedTimer colourShown_;
    QElapsedTimer moodPainted_;
};

} // namespace corvane::player
