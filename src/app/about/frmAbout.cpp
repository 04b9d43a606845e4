/*
 * Builds and runs the about box: an emblem drawn from the skin's play button, the title, the
 * version from the build's CORVANE_VERSION, a short notice, and four buttons. Form_Load fills in
 * the texts before fixing the size to the layout's hint and centring the window. Enter is caught
 * both by an event filter on every child and by the box's own key handler. Both routes lead to
 * Form_KeyDown, which closes the box as OK and passes the key on to the main window when it is
 * loaded. Closing by OK or by the frame unloads the box through the later form of unload.
 */
#include "app/about/frmAbout.h"

#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/Addresses.h"
#include "core/ErrorStyle.h"
#include "core/KeyShift.h"
#include "core/WindowPlacement.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/SystemInfo.h"
#include "skin/SkinGlyphs.h"
#include "web/WebPart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef CORVANE_VERSION
#error "The build names the program's version (CORVANE_VERSION)."
#endif

namespace corvane::app {

namespace {

constexpr int kIconSize = 64;
constexpr int kEnter = 13;

// Each control gets an object name, so code can find it by name.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

QLabel* label(const QString& name, QWidget* parent)
{
    auto* made = new QLabel(parent);
    made->setObjectName(name);
    // Plain text format keeps a "<" in a caption from being read as markup.
    made->setTextFormat(Qt::PlainText);
    return made;
}

// The program's emblem: the skin's round play button.
QPixmap emblem(qreal pixelRatio)
{
    // Made in device pixels and then tagged with the ratio, so on a 2.0 screen it holds 128x128
    // pixels but lays out as 64x64 and stays sharp.
    QPixmap picture(QSize(kIconSize, kIconSize) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined, so it is cleared to transparent and only the drawn
    // button shows.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    skin::drawButton(painter, QRectF(0, 0, kIconSize, kIconSize), skin::Glyph::Play, false);
    return picture;
}

// A page of the maker's in a new web tab of the main window.
void openInNewTab(const QString& address)
{
    // The page opens by putting the address in the combo box's edit text and then running cmdGo,
    // the same two steps goHomePage uses.
    web::WebPart& web = Forms::Browser().web();
    web.cmbAddress->setEditText(address);
    web.cmdGo();
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    buildControls();
    // Every child that buildControls made gets this box as its event filter, so Enter is caught
    // even while a button has focus. Children added later are not covered.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void frmAbout::buildControls()
{
    picIcon = label(QStringLiteral("picIcon"), this);
    picIcon->setPixmap(emblem(devicePixelRatioF()));
    picIcon->setFixedSize(kIconSize, kIconSize);
    picIcon->setAlignment(Qt::AlignTop);

    lblTitle = label(QStringLiteral("lblTitle"), this);
    QFont titleFont = lblTitle->font();
    // The title is 1.8 times the base size, e.g. 9 pt becomes 16.2 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = label(QStringLiteral("lblVersion"), this);
    lblDisclaimer = label(QStringLiteral("lblDisclaimer"), this);
    lblDisclaimer->setWordWrap(true);
    linDivider = new QFrame(this);
    linDivider->setObjectName(QStringLiteral("linDivider"));
    linDivider->setFrameShape(QFrame::HLine);
    linDivider->setFrameShadow(QFrame::Sunken);

    cmdBKWHome = button(QStringLiteral("cmdBKWHome"), QStringLiteral("BKW Home Page"), this);
    cmdUpdates = button(QStringLiteral("cmdUpdates"), QStringLiteral("Check For Updates"), this);
    cmdSysInfo = button(QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."), this);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    core::connectAtEdge(cmdBKWHome, &QPushButton::clicked, this, &frmAbout::cmdBKWHome_Click);
    core::connectAtEdge(cmdUpdates, &QPushButton::clicked, this, &frmAbout::cmdUpdates_Click);
    core::connectAtEdge(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    core::connectAtEdge(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(10);
    texts->addWidget(lblDisclaimer);
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(8);
    buttons->setVerticalSpacing(8);
    buttons->addWidget(cmdBKWHome, 0, 0);
    buttons->addWidget(cmdUpdates, 1, 0);
    // Column 1 is the only stretching column, so it takes the spare width. This pushes OK and
    // System Info to the right edge, away from the two web buttons in column 0.
    buttons->setColumnStretch(1, 1);
    buttons->addWidget(cmdOK, 0, 2);
    buttons->addWidget(cmdSysInfo, 1, 2);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(16, 16, 16, 14);
    whole->setSpacing(12);
    whole->addLayout(top);
    whole->addWidget(linDivider);
    whole->addLayout(buttons);

    // The text may take what room the buttons leave it, and not more.
    lblDisclaimer->setMinimumWidth(300);
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + core::kAppTitle);
    lblVersion->setText(QStringLiteral("Version ") + versionText(programVersion()));
    lblTitle->setText(core::kAppTitle);
    lblDisclaimer->setText(core::kAppTitle +
                           QStringLiteral(" is free of charge and may be copied and passed on to anyone freely."));
    // Sized after the texts are set, so the hint covers them; fixed, so the box cannot be resized.
    setFixedSize(sizeHint());
    core::centerOnScreen(*this);
}

QString frmAbout::programVersion()
{
    return QStringLiteral(CORVANE_VERSION);
}

QString frmAbout::versionText(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QStringList numbers;
    for (qsizetype i = 0; i < 3; ++i) {
        // Read as decimal: a leading zero is no octal number.
        const ulong number = i < parts.size() ? parts[i].trimmed().toULong(nullptr, 10) : 0;
        numbers.append(QString::number(number));
    }
    return numbers.join(QLatin1Char('.'));
}

void frmAbout::cmdBKWHome_Click()
{
    openInNewTab(core::makerHomePageFrom(core::kAppTitle).toString());
}

void frmAbout::cmdUpdates_Click()
{
    openInNewTab(core::makerUpdatePage().toString());
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // Only the Unavailable result shows the message; other results pass silently.
    if (platform::startSystemInfo() == platform::SystemInfoStart::Unavailable)
        platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), platform::Msg::OKOnly,
                         core::kAppTitle, this);
}

void frmAbout::cmdOK_Click()
{
    // The later form of unload is used because this runs from the box's own handlers, which return
    // into the box afterwards.
    Forms::unloadAboutLater();
}

void frmAbout::Form_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == kEnter)
        cmdOK_Click(); // the box is not used after this
    // Every key, Enter included, is passed on to the main window, so its keys also work while the
    // about box has focus.
    if (Forms::isBrowserLoaded())
        Forms::Browser().KeyDown(KeyCode, Shift);
}

bool frmAbout::enterPressed(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const int shift = core::shiftOf(key.modifiers());
    // Return and keypad Enter are both handled here and reported as consumed, so a focused button
    // does not also react to the key.
    core::atQtEdge([&] { Form_KeyDown(kEnter, shift); });
    return true;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are examined; other events and keys other than Enter go on to normal
    // handling.
    if (event->type() == QEvent::KeyPress && enterPressed(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (!enterPressed(*event))
        QWidget::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The identity check keeps a close of a box that is no longer the loaded one from unloading
    // the box that replaced it.
    if (Forms::isAboutLoaded() && &Forms::About() == this)
        Forms::unloadAboutLater(); // closed as "OK" closes it
}

} // namespace corvane::app
