#pragma once

#include "core/FormTimer.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace corvane::app {

// The loading splash: checks the database files at start-up, then shows the
// main window's loading progress after every log-in.
class frmActivate : public QWidget {
    Q_OBJECT
public:
    explicit frmActivate(QWidget* parent = nullptr);

    // Shows the splash and checks the four database files. False when one is
    // missing: the user has been told and the program ends.
    bool Form_Load();

    // The status caption; every setting of it advances the bar by 10.
    void setStatus(const QString& caption);
    QString status() const;

    // One progress tick (Timer1, every 100 ms while enabled).
    void Timer1_Timer();

    QProgressBar* pbLoad = nullptr;
    QLabel* lblLoading = nullptr;
    core::FormTimer Timer1{"Timer1", 100};

    bool Internet_Connection = false;
    bool Just_Music = false;

    // The splash's picture, over which the log-in form stands at start-up.
    QWidget* picture() const { return picture_; }

signals:
    // The bar is full: the main window takes over the screen. Emitted before
    // the splash hides itself.
    void loadingComplete();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void lblLoading_Change();
    void advance(int step);
    void standBehind(QWidget& form);

    QWidget* picture_ = nullptr;
};

} // namespace corvane::app
