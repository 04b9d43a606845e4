#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace corvane::app {

// The about box: the program's title and version, a notice that it may be
// passed on freely, the maker's home page and update page (each in a new web
// tab of the main window), and the desktop's system-information program. Not
// modal; one at a time (Forms::About). "OK", Enter and closing it unload it.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void Form_Load();

    void cmdBKWHome_Click();
    void cmdUpdates_Click();
    void cmdSysInfo_Click();
    // Unloads the box: it is hidden at once and goes when control returns to
    // the event loop.
    void cmdOK_Click();
    // Starts the first system-information program found on PATH, or says
    // that there is none.
    void StartSysInfo();
    // Enter (13) is "OK"; then the key goes to the main window's dispatcher.
    // The box is not used after its "OK".
    void Form_KeyDown(int KeyCode, int Shift);

    // The version as the box shows it: the first three numbers of `version`
    // ("1.01.0043"), each as a plain decimal number, joined by "." ("1.1.43");
    // a number missing counts 0.
    static QString versionText(const QString& version);
    // The program's version as the build names it.
    static QString programVersion();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* linDivider = nullptr;
    QPushButton* cmdBKWHome = nullptr;
    QPushButton* cmdUpdates = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    // Enter reaches the box before the control with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool enterPressed(const QKeyEvent& key);
};

} // namespace corvane::app
