#include "app/startup/frmActivate.h"

#include "app/login/frmLogin.h"
#include "app/startup/Forms.h"
#include "core/Addresses.h"
#include "core/AppPaths.h"
#include "core/Useful.h"
#include "core/WindowPlacement.h"
#include "data/Schema.h"
#include "platform/desktop/Dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

namespace corvane::app {

namespace {

// Room around the log-in form on the picture: a margin on each side, and
// above it the title bar a window manager puts on the form.
const QSize kRoomAroundForm(2 * 28, 2 * 28 + 30);

QLabel* caption(const QString& text, QWidget* parent, qreal scale = 1, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

frmActivate::frmActivate(QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setWindowTitle(core::kAppTitle);
    setObjectName(QStringLiteral("frmActivate"));
    // Light writing on the dark picture, so the log-in form reads as a
    // window standing on the splash.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* product = caption(core::kAppTitle, this, 2.6, true);
    auto* loading = caption(QStringLiteral("Now Loading..."), this, 1.2);
    lblLoading = caption(core::kAppTitle, this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    pbLoad = new QProgressBar(this);
    pbLoad->setObjectName(QStringLiteral("pbLoad"));
    pbLoad->setPalette(QApplication::palette());
    pbLoad->setRange(0, 100);
    pbLoad->setValue(0);
    pbLoad->setTextVisible(false);
    auto* maker = caption(core::kMakerName, this, 0.9);
    picture_ = new QWidget(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setMinimumSize(QSize(240, 335) + kRoomAroundForm); // the log-in form at the usual font size

    auto* words = new QVBoxLayout;
    words->setContentsMargins(24, 24, 0, 18);
    words->addWidget(product);
    words->addWidget(loading);
    words->addStretch();
    words->addWidget(lblLoading);
    words->addWidget(pbLoad);
    words->addSpacing(12);
    words->addWidget(maker);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    layout->addLayout(words);
    layout->addWidget(picture_);
    setFixedSize(sizeHint());
    core::centerOnScreen(*this);

    Timer1.onTick(this, [this] { Timer1_Timer(); });
}

bool frmActivate::Form_Load()
{
    pbLoad->setValue(0);
    Internet_Connection = true;
    show();
    QApplication::processEvents();
    setStatus(QStringLiteral("Logging in"));
    QApplication::processEvents();

    bool allThere = true;
    for (const QString& file : data::databaseFiles())
        allThere = Useful::FileExists(core::inApplicationFolder(file)) && allThere; // every file is tested

    if (!allThere) {
        Timer1.stop();
        platform::MsgBox(QStringLiteral("Some of your databases are not in there correct directory, please re-install "
                                        "the application to ensure all databases and components are corerct.\n"
                                        "Corvane can be downloaded from ")
                             + core::makerHomePage(),
                         platform::Msg::Critical | platform::Msg::OKOnly, QStringLiteral("Database missing..."), this);
        hide();
        return false;
    }
    frmLogin& login = Forms::Login(); // its load may end the program (a second start)
    if (!Forms::programEnded()) {
        standBehind(login);
        login.show();
    }
    return true;
}

// The splash stays behind the form, which stands on its picture with room
// to spare all round; the splash grows when the form needs more room.
void frmActivate::standBehind(QWidget& form)
{
    const QSize needed = picture_->minimumSize().expandedTo(form.size() + kRoomAroundForm);
    if (needed != picture_->minimumSize()) {
        picture_->setMinimumSize(needed);
        setFixedSize(sizeHint());
        core::centerOnScreen(*this);
    }
    layout()->activate();
    QRect outer(QPoint(0, 0), form.frameGeometry().size());
    outer.moveCenter(QRect(geometry().topLeft() + picture_->pos(), picture_->size()).center());
    form.move(outer.topLeft());
}

// The picture: a dark backdrop with rings of sound spreading from a play
// sign in the middle of the picture's area.
void frmActivate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, 0, height());
    backdrop.setColorAt(0, QColor(0x24, 0x34, 0x5a));
    backdrop.setColorAt(1, QColor(0x0e, 0x15, 0x26));
    painter.fillRect(rect(), backdrop);

    const QPointF centre = QRectF(picture_->geometry()).center();
    const qreal step = std::hypot(picture_->width(), picture_->height()) / 10;
    for (int ring = 1; ring <= 7; ++ring) {
        painter.setPen(QPen(QColor(150, 190, 255, 160 - 20 * ring), 3));
        painter.drawEllipse(centre, step * ring, step * ring);
    }
    const qreal r = step * 0.7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 190, 255, 200));
    painter.drawEllipse(centre, r, r);
    painter.setBrush(QColor(0x18, 0x24, 0x40));
    painter.drawPolygon(QPolygonF({centre + QPointF(-r * 0.35, -r * 0.5), centre + QPointF(r * 0.55, 0),
                                   centre + QPointF(-r * 0.35, r * 0.5)}));
}

QString frmActivate::status() const
{
    return lblLoading->text();
}

// Every setting of the caption counts as a change, the same text again too
// ("Previous settings" comes twice in a row at the first load): the bar
// fills with the loading's steps rather than waiting for the ticks.
void frmActivate::setStatus(const QString& caption)
{
    lblLoading->setText(caption);
    lblLoading_Change();
}

void frmActivate::lblLoading_Change()
{
    advance(10);
}

void frmActivate::advance(int step)
{
    // A step that would pass the maximum is dropped: the bar keeps its value.
    if (pbLoad->value() + step <= pbLoad->maximum())
        pbLoad->setValue(pbLoad->value() + step);
}

void frmActivate::Timer1_Timer()
{
    show();
    advance(1);
    if (pbLoad->value() < pbLoad->maximum())
        return;
    Timer1.stop();
    emit loadingComplete();
    hide();
}

} // namespace corvane::app
