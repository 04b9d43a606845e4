#pragma once

#include "app/login/UserNameBox.h"
#include "core/FormTimer.h"
#include "data/DataControl.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace corvane::app {

// The log-in form: the local users of tblLogin, the log-in, the remembered
// and the automatic user, and the two-page wizard that creates a user.
class frmLogin : public QWidget {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    void Form_Load();
    // The user closed the window, or it unloads itself.
    void Form_Unload();

    // Start-up timer: acts at its 2nd and 5th tick.
    void tmrLoad_Timer();
    void LoadUsers();

    void cmdLogin_Click();
    void DoLogin();
    void cmbUser_Click();

    // The new-user wizard.
    void cmdNew_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdFinish_Click();

    // The logged-in user's site e-mails, trimmed.
    QString MySpaceE, HotmailE, FaceBookE;
    // The logged-in user's password for a site (the column's name:
    // "MySpaceP", "HotmailP", "FaceBookP"), read from the secret store now,
    // as it was stored; empty when none is known.
    QString sitePassword(const QString& field) const;
    // A log-in other than the first of this run has succeeded; the main
    // window reloads the settings when it is next activated and clears it.
    bool NewLogin = false;
    // Settings record 14 says "True".
    bool Allow_Multiple_Users = false;

    // Log-in page.
    UserNameBox* cmbUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkRememberMe = nullptr;
    QCheckBox* chkAuto = nullptr;
    QPushButton* cmdLogin = nullptr;
    QPushButton* cmdNew = nullptr;
    // Wizard page 1.
    QFrame* fraNew = nullptr;
    QLineEdit* txtNewUser = nullptr;
    QLineEdit* txtPass1 = nullptr;
    QLineEdit* txtPass2 = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Wizard page 2.
    QFrame* fraSetup = nullptr;
    QLineEdit* txtMySpaceE = nullptr;
    QLineEdit* txtMySpaceP = nullptr;
    QLineEdit* txtHotmailE = nullptr;
    QLineEdit* txtHotmailP = nullptr;
    QLineEdit* txtFacebookE = nullptr;
    QLineEdit* txtFacebookP = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdFinish = nullptr;

    data::DataControl datLogin;
    data::DataControl datHistory;
    core::FormTimer tmrLoad{"tmrLoad", 100};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showPage(QFrame* page);
    void secondStart();
    void readAllowMultipleUsers();
    void completeMatch(bool plainTextPassword);
    void clearOtherRows();
    bool rememberLegacySitePasswords();
    void tellIfNotStored(bool olderFile = false);

    QFrame* fraLogin_ = nullptr; // the log-in page; the wizard pages cover it
    QString LoginUser;
    QString LoginPassword;
    QString LoggedInUser; // the name of the row the last log-in matched
    bool KeepLoginUser = false;
    bool FirstLogin = true;
    int LoginTicks = 0;
    // Set by LoadUsers for the automatic log-in it starts; cmdLogin_Click
    // takes it.
    bool automaticLogin_ = false;
};

} // namespace corvane::app
