#pragma once

#include <QFrame>
#include <QHash>
#include <QPointer>

namespace corvane::skin {

// A picture box: a framed area with its own horizontal scale. ScaleWidth
// units span the inside width (a song's seconds, a slider's 0 to 200), and
// child controls can be placed along it in those units; they keep their
// place in units when the box is resized or its scale changes.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name);
    ~PictureBox() override;

    double ScaleWidth() const { return scaleWidth_; }
    void setScaleWidth(double units);

    // Puts the child's left edge at `left` units (its top and size stay).
    void setScaleLeft(QWidget* child, double left);
    double scaleLeft(const QWidget* child) const;

    // Units to pixels and back along the inside width.
    int toPixelX(double units) const;
    double toUnits(int pixelX) const;

signals:
    // Mouse events over the box, with X in units.
    void mousePressed(Qt::MouseButton button, double x);
    void mouseMoved(Qt::MouseButtons buttons, double x);
    void mouseReleased(Qt::MouseButton button, double x);
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place(QWidget* child, double left);

    double scaleWidth_ = 1;
    QHash<QObject*, double> lefts_;
};

} // namespace corvane::skin
