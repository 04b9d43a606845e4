#pragma once

#include <QWidget>

namespace corvane::player {

// The video window: a window of its own, hidden until a video plays, whose
// picture box picVid is the parent of every device's picture (sound files
// are opened with it too). picVid is a native window, so it keeps its
// window and the pictures in it when it moves into another parent.
class frmVideo : public QWidget {
    Q_OBJECT
public:
    frmVideo();

    QWidget* picVid;

    // Fits the picture to the maximised window.
    void theresize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace corvane::player
