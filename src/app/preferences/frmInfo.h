#pragma once

#include "data/DataControl.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane::app {

// The preferences dialog: the pages "Options" (the eleven preferences of
// settings records 9 to 19), "History" (library maintenance and the history)
// and "Back Up" (playlist back-up), switched by the buttons along its top.
// One instance, made on first use (the settings load already makes it,
// hidden); closing it only hides it until the program's close-down sets
// `unloadme`.
class frmInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    void Form_Load();

    // Hides the three pages.
    void hideallframes();
    void cmdOptions_Click();
    void cmdHistory_Click();
    void cmdBackingUp_Click();

    // The click rules: they run for a user's click and whenever code changes
    // a box's tick. A disabled box keeps its tick.
    void chkMSN_Click();
    void chkCustom_Click();
    void chkMultiLogin_Click();

    // Shows the log-in form at the first page of its new-user wizard.
    void cmdNewUser_Click();
    // Writes records 9 to 19 from the ticks, all or none, and says which.
    void cmdApply_Click();
    // The texts Apply writes, by record, 9 to 19.
    QList<QPair<int, QString>> applyRows() const;

    // The "History" page's buttons.
    void cmdDeleteHistory_Click();
    void cmdEmpty_Click();
    void cmdReset_Click();
    void cmdAddMedia_Click();
    // Turns "Empty Library" and "Reset Play Count" off while an action on
    // the library runs, and on again after it.
    void libraryBusy(bool busy);
    // The "Back Up" page: "Back up" (the selected playlist) and "Back Up
    // All"; Enter in the folder box or the playlist list is "Back Up All".
    void cmdBackUpAll_Click();
    void cmdBackUp_Click();
    void lstEditPlayList_KeyDown(int KeyCode, int Shift);
    void txtBackFolder_KeyDown(int KeyCode, int Shift);
    // The playlist names, in table order (the library's reload fills it).
    void fillEditPlayList(const QStringList& names);

    // Set by the program's close-down: the dialog may really close.
    bool unloadme = false;
    data::DataControl datHistory;

    QPushButton* cmdOptions = nullptr;
    QPushButton* cmdHistory = nullptr;
    QPushButton* cmdBackingUp = nullptr;
    QFrame* fraOptions = nullptr;
    QFrame* fraMisc = nullptr;
    QFrame* fraBackUp = nullptr;

    // Options.
    QCheckBox* chkMultiLogin = nullptr;
    QPushButton* cmdNewUser = nullptr;
    QCheckBox* chkAutoLogin = nullptr;
    QCheckBox* chkHomePages = nullptr;
    QCheckBox* chkHistory = nullptr;
    QCheckBox* chkSettings = nullptr;
    QCheckBox* chkGoogle = nullptr;
    QCheckBox* chkFile = nullptr;
    QCheckBox* chkMSN = nullptr;
    QCheckBox* chkCustom = nullptr;
    QCheckBox* chkSaveMSN = nullptr;
    QCheckBox* chkSubFolders = nullptr;
    QPushButton* cmdApply = nullptr;

    // History.
    QPushButton* cmdDeleteHistory = nullptr;
    QPushButton* cmdEmpty = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdAddMedia = nullptr;

    // Back Up.
    QLineEdit* txtBackFolder = nullptr;
    QListWidget* lstEditPlayList = nullptr;
    QPushButton* cmdBackUpAll = nullptr;
    QPushButton* cmdBackUp = nullptr;
    QLabel* lblLastBackup = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildOptions();
    void buildMisc();
    void buildBackUp();
    void fitToText();
    // After a back-up of every playlist: today's date in settings record 6.
    void backUpDone(bool allBackedUp, const QString& folder);
};

} // namespace corvane::app
