#pragma once

#include <QLabel>

namespace corvane::skin {

// An image control of the skin: a picture from the program folder's images/
// stretched over the control, or a caption. It tracks the mouse and keeps
// the mouse events it gets, so a move over it never reaches the control
// behind it.
class SkinImage : public QLabel {
    Q_OBJECT
public:
    // `picture` names a file of images/ ("play.png"); empty: no picture.
    SkinImage(QWidget* parent, const QString& name, const QString& picture = QString());

    // Loads another picture; a file that cannot be read keeps the old one.
    bool setPicture(const QString& picture);
    // Shows a picture loaded before, under the name of its file.
    void showPicture(const QString& picture, const QPixmap& pixmap);
    QString picture() const { return picture_; }

signals:
    void mouseMoved(Qt::MouseButtons buttons, QPoint at);
    void mousePressed(Qt::MouseButton button, QPoint at);
    void mouseReleased(Qt::MouseButton button, QPoint at);
    // A left-button press and release over the control.
    void clicked();
    void doubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString picture_;
};

// The path of a picture of the skin: the program folder's images/ and name.
QString picturePath(const QString& picture);

} // namespace corvane::skin
