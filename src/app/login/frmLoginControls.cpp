// The controls of the log-in form and its two wizard pages.
#include "app/login/frmLogin.h"
#include "core/Addresses.h"
#include "core/ErrorStyle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace corvane::app {

namespace {

// Sets the Qt object name from a Latin-1 literal and hands the same pointer back, so a widget can
// be made, named and stored in one expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit* textBox(QWidget* parent, const char* name)
{
    // The box belongs to parent through Qt's object tree and is deleted with it.
    return named(new QLineEdit(parent), name);
}

// A password box shows one "*" for each character typed.
QLineEdit* passwordBox(QWidget* parent, const char* name)
{
    auto* box = textBox(parent, name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

QPushButton* button(const QString& caption, QWidget* parent, const char* name)
{
    return named(new QPushButton(caption, parent), name);
}

// The stretch in front pushes both buttons to the right edge, left one first; the row has no
// parent until a caller adds it to a layout, which then owns it.
QHBoxLayout* buttonRow(QPushButton* left, QPushButton* right)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(left);
    row->addWidget(right);
    return row;
}

} // namespace

void frmLogin::buildControls()
{
    // Made with this as its parent, the stacked layout becomes the form's own layout, which
    // showPage relies on when it casts layout() back; each frame added later is one page, and only
    // one shows at a time.
    auto* pages = new QStackedLayout(this);

    fraLogin_ = named(new QFrame(this), "fraLogin");
    auto* product = new QLabel(core::kAppTitle, fraLogin_);
    // Doubles the label's default point size, for example 9 points to 18, and makes it bold for
    // the title.
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    cmbUser = named(new UserNameBox(fraLogin_), "cmbUser");
    txtPassword = passwordBox(fraLogin_, "txtPassword");
    chkRememberMe = named(new QCheckBox(QStringLiteral("Remember me"), fraLogin_), "chkRememberMe");
    chkAuto = named(new QCheckBox(QStringLiteral("Sign me in automatically"), fraLogin_), "chkAuto");
    cmdLogin = button(QStringLiteral("Login"), fraLogin_, "cmdLogin");
    cmdNew = button(QStringLiteral("New User"), fraLogin_, "cmdNew");
    auto* lblBKW = named(new QLabel(core::kMakerName, fraLogin_), "lblBKW");
    lblBKW->setAlignment(Qt::AlignRight);
    auto* loginForm = new QFormLayout;
    loginForm->addRow(QStringLiteral("User Name:"), cmbUser);
    loginForm->addRow(QStringLiteral("Password:"), txtPassword);
    auto* loginLayout = new QVBoxLayout(fraLogin_);
    loginLayout->addWidget(product);
    loginLayout->addLayout(loginForm);
    loginLayout->addWidget(chkRememberMe);
    loginLayout->addWidget(chkAuto);
    loginLayout->addLayout(buttonRow(cmdNew, cmdLogin));
    loginLayout->addWidget(lblBKW);

    fraNew = named(new QFrame(this), "fraNew");
    txtNewUser = textBox(fraNew, "txtNewUser");
    txtPass1 = passwordBox(fraNew, "txtPass1");
    txtPass2 = passwordBox(fraNew, "txtPass2");
    cmdCancel = button(QStringLiteral("Cancel"), fraNew, "cmdCancel");
    cmdNext = button(QStringLiteral("Next >"), fraNew, "cmdNext");
    auto* newForm = new QFormLayout;
    newForm->addRow(QStringLiteral("User Name:"), txtNewUser);
    newForm->addRow(QStringLiteral("Password:"), txtPass1);
    newForm->addRow(QStringLiteral("Re-type:"), txtPass2);
    auto* newLayout = new QVBoxLayout(fraNew);
    newLayout->addLayout(newForm);
    newLayout->addStretch();
    newLayout->addLayout(buttonRow(cmdCancel, cmdNext));

    fraSetup = named(new QFrame(this), "fraSetup");
    auto* setupLayout = new QVBoxLayout(fraSetup);
    // Builds one site's group of an email box and a password box; e and p are references to the
    // member pointers, so each call fills the pair of members passed to it, and the groups are
    // appended to the setup page in call order.
    auto site = [&](const QString& caption, const char* email, const char* password, QLineEdit*& e, QLineEdit*& p) {
        auto* group = new QGroupBox(caption, fraSetup);
        e = textBox(group, email);
        p = passwordBox(group, password);
        auto* form = new QFormLayout(group);
        form->addRow(QStringLiteral("Email:"), e);
        form->addRow(QStringLiteral("Password:"), p);
        setupLayout->addWidget(group);
    };
    site(QStringLiteral("My Space:"), "txtMySpaceE", "txtMySpaceP", txtMySpaceE, txtMySpaceP);
    site(QStringLiteral("Hotmail:"), "txtHotmailE", "txtHotmailP", txtHotmailE, txtHotmailP);
    site(QStringLiteral("Facebook:"), "txtFacebookE", "txtFacebookP", txtFacebookE, txtFacebookP);
    cmdBack = button(QStringLiteral("< Back"), fraSetup, "cmdBack");
    cmdFinish = button(QStringLiteral("Finish"), fraSetup, "cmdFinish");
    setupLayout->addLayout(buttonRow(cmdBack, cmdFinish));

    // The three frames become the stack's pages, and the log-in page is made current explicitly so
    // the form opens on it.
    pages->addWidget(fraLogin_);
    pages->addWidget(fraNew);
    pages->addWidget(fraSetup);
    pages->setCurrentWidget(fraLogin_);

    // Every handler here is reached through connectAtEdge; pressing Enter in the log-in password
    // box runs the same handler as the Login button.
    core::connectAtEdge(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);
    core::connectAtEdge(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::cmdLogin_Click);
    core::connectAtEdge(cmdNew, &QPushButton::clicked, this, &frmLogin::cmdNew_Click);
    core::connectAtEdge(cmbUser, &UserNameBox::chosen, this, &frmLogin::cmbUser_Click);
    core::connectAtEdge(cmdNext, &QPushButton::clicked, this, &frmLogin::cmdNext_Click);
    core::connectAtEdge(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    core::connectAtEdge(cmdBack, &QPushButton::clicked, this, &frmLogin::cmdBack_Click);
    core::connectAtEdge(cmdFinish, &QPushButton::clicked, this, &frmLogin::cmdFinish_Click);
    // Enter in a text box acts as the page's default button.
    for (QLineEdit* box : {txtNewUser, txtPass1, txtPass2})
        core::connectAtEdge(box, &QLineEdit::returnPressed, this, &frmLogin::cmdNext_Click);
    // On the setup page Enter in any of the six site boxes runs Finish, as Enter on the new-user
    // page runs Next.
    for (QLineEdit* box : {txtMySpaceE, txtMySpaceP, txtHotmailE, txtHotmailP, txtFacebookE, txtFacebookP})
        core::connectAtEdge(box, &QLineEdit::returnPressed, this, &frmLogin::cmdFinish_Click);
}

void frmLogin::showPage(QFrame* page)
{
    // Valid only because buildControls installed a QStackedLayout as this form's layout; page must
    // be one of the three frames added to it.
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(page);
}

} // namespace corvane::app
