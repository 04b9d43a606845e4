#include "player/frmVideo.h"

#include "core/ErrorStyle.h"
#include "player/Media.h"
#include "player/PlayerState.h"
#include "skin/SkinImage.h"
#include "skin/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSizeGrip>
#include <QWindow>

namespace corvane::player {

namespace {

const QString kNormal = QStringLiteral("^");
const QString kMaximised = QStringLiteral("v");
// cmdMax stands 480 twips from the right edge.
constexpr int kMaxButtonRight = 480;

// Moving a window by the pointer's movement works where the program can
// place its windows; on Wayland the desktop moves it.
bool desktopMovesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

frmVideo::frmVideo(PlayerState& state, QWidget* picVideo)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      lblVideoCaption(new QLabel(this)),
      cmdMax(new QPushButton(kNormal, lblVideoCaption)),
      picVid(new QWidget(this)),
      imgAnim1(new skin::SkinImage(picVid, QStringLiteral("imgAnim1"), QStringLiteral("anim1.png"))),
      imgAnim2(new skin::SkinImage(picVid, QStringLiteral("imgAnim2"), QStringLiteral("anim2.png"))),
      s_(state),
      dock_(picVideo),
      caption_(lblVideoCaption),
      picture_(picVid),
      grip_(new QSizeGrip(this))
{
    setObjectName(QStringLiteral("frmVideo"));
    // The native picture makes the video area and its ancestors native once
    // docked; their siblings stay painted by Qt, so no sibling's window can
    // come to lie over the picture.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setStyleSheet(QStringLiteral("#lblVideoCaption { background: #1b2130; color: #dfe6f2; padding-left: 4px; }"
                                 "#cmdMax { background: #4a5875; color: #e9eff8; border: 1px solid #0b0e15;"
                                 " font-weight: bold; padding: 0; }"
                                 "#cmdMax:hover { background: #2a7fc0; }"));
    resize(skin::toPixels(2535), skin::toPixels(1935));

    lblVideoCaption->setObjectName(QStringLiteral("lblVideoCaption"));
    lblVideoCaption->setTextFormat(Qt::PlainText);
    lblVideoCaption->setCursor(Qt::SizeAllCursor);
    lblVideoCaption->installEventFilter(this);
    cmdMax->setObjectName(QStringLiteral("cmdMax"));
    cmdMax->setFocusPolicy(Qt::NoFocus);
    cmdMax->setCursor(Qt::ArrowCursor);
    core::connectAtEdge(cmdMax, &QPushButton::clicked, this, [this] { cmdMax_Click(); });

    picVid->setObjectName(QStringLiteral("picVid"));
    picVid->setAttribute(Qt::WA_NativeWindow);
    picVid->setAutoFillBackground(true);
    setPictureColour(0x000000);
    picVid->winId(); // the devices' parent exists from the start
    for (skin::SkinImage* image : {imgAnim1, imgAnim2}) {
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->hide();
    }

    // Above the picture, so the floating window can be made larger or smaller.
    grip_->setAttribute(Qt::WA_NativeWindow);
    grip_->raise();

    tmrVisual.setObjectName(QStringLiteral("tmrVisual"));
    tmrVisual.setInterval(50);
    tmrVisual.setTimerType(Qt::PreciseTimer);
    core::connectAtEdge(&tmrVisual, &QTimer::timeout, this, [this] {
        // The mood light's timer wakes once for the steps of kMoodPaintMs.
        const int steps = s_.visual == kMoodVisual ? kMoodPaintMs / kMoodStepMs : 1;
        for (int i = 0; i < steps; ++i)
            tmrVisual_Timer();
    });

    if (dock_)
        dock_->installEventFilter(this);
    fitContent();
}

frmVideo::~frmVideo()
{
    if (dock_)
        dock_->removeEventFilter(this);
    // Docked, the picture belongs to the video area, not to this window.
    delete caption_.data();
    delete picture_.data();
}

bool frmVideo::docked() const
{
    return dock_ && picVid->parentWidget() == dock_;
}

void frmVideo::setVisible(bool visible)
{
    if (visible && !shown_)
        Form_Activate();
    shown_ = visible;
    settle();
}

void frmVideo::Form_Activate()
{
    theresize();
    resized = false;
    counter = 0;
}

void frmVideo::theresize()
{
    ++counter;
    if (counter != 2)
        return;
    counter = 0;
    // The window of its own has been resized by the user: it stays there.
    // A docked picture is resized by the main window's layout only.
    if (picVid->parentWidget() == this && (resized || maximised()))
        resized = true;
}

void frmVideo::settle()
{
    const bool ownWindow = !dock_ || resized || maximised();
    if (!shown_) {
        QWidget::setVisible(false);
        return;
    }
    if (ownWindow) {
        hostIn(this);
        if (!isVisible()) {
            QWidget::setVisible(true);
            if (dock_ && windowHandle() && dock_->window()->windowHandle())
                windowHandle()->setTransientParent(dock_->window()->windowHandle());
        }
    } else {
        hostIn(dock_);
        QWidget::setVisible(false);
    }
    if (links.placed)
        links.placed(!ownWindow);
}

void frmVideo::hostIn(QWidget* host)
{
    if (picVid->parentWidget() != host) {
        lblVideoCaption->setParent(host);
        picVid->setParent(host);
        lblVideoCaption->show();
        picVid->show();
        grip_->raise();
    }
    fitContent();
}

// The caption bar across the top, the picture below it, the animation over
// the picture; the picture is placed again when its size changed.
void frmVideo::fitContent()
{
    const QWidget* host = picVid->parentWidget();
    const int width = host->width();
    const int height = host->height();
    lblVideoCaption->setGeometry(0, 0, width, kCaptionHeight);
    const int maxLeft = width - skin::toPixels(kMaxButtonRight);
    cmdMax->setGeometry(std::max(0, maxLeft), 0, skin::toPixels(kMaxButtonRight) - 4, kCaptionHeight);
    picVid->setGeometry(0, kCaptionHeight, width, std::max(0, height - kCaptionHeight));
    for (skin::SkinImage* image : {imgAnim1, imgAnim2})
        image->setGeometry(picVid->rect());
    grip_->setGeometry(this->width() - 14, this->height() - 14, 14, 14);
    grip_->setVisible(!maximised());
    if (picVid->size() != placedSize_)
        placePicture();
}

void frmVideo::placePicture()
{
    placedSize_ = picVid->size();
    if (s_.CurrentAlias.isEmpty() || placedSize_.isEmpty())
        return;
    qint32 left = 0, top = 0, width = placedSize_.width(), height = placedSize_.height();
    Media::MciPutWindow(picVid->winId(), s_.CurrentAlias, left, top, width, height);
}

void frmVideo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    core::atQtEdge([&] { Form_Resize(); });
}

// This window's own size changed (the user, the program, maximising).
void frmVideo::Form_Resize()
{
    cmdMax->setText(maximised() ? kMaximised : kNormal);
    if (picVid->parentWidget() != this)
        return; // docked: the video area gives the size
    fitContent();
    theresize();
}

void frmVideo::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        lblVideoCaption->setText(windowTitle());
    else if (event->type() == QEvent::WindowStateChange)
        core::atQtEdge([&] {
            cmdMax->setText(maximised() ? kMaximised : kNormal);
            settle();
        });
}

// The user closed the window (the window manager's close, Alt+F4): it is
// hidden, never destroyed, as picVid holds the devices' pictures.
void frmVideo::closeEvent(QCloseEvent* event)
{
    event->ignore();
    core::atQtEdge([&] {
        hide();
        if (links.Form_Unload)
            links.Form_Unload();
    });
}

void frmVideo::cmdMax_Click()
{
    if (cmdMax->text() != kNormal) {
        cmdMax->setText(kNormal);
        setWindowState(windowState() & ~Qt::WindowMaximized);
        if (links.cmdAttachVid_Click)
            links.cmdAttachVid_Click();
    } else {
        cmdMax->setText(kMaximised);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void frmVideo::lblVideoCaption_DblClick()
{
    cmdMax_Click();
}

// A press on the caption bar undocks the picture: its window takes the
// place the docked picture had, then follows the pointer.
void frmVideo::lblVideoCaption_MouseDown(QPoint global)
{
    if (docked())
        setGeometry(QRect(dock_->mapToGlobal(QPoint(0, 0)), dock_->size()));
    resized = true;
    settle();
    if (desktopMovesWindows() && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    captionDragging_ = true;
    dragStartGlobal_ = global;
    dragStartPos_ = pos();
    // The bar has left the window the press was made in: it takes the
    // pointer until the release.
    lblVideoCaption->grabMouse();
}

void frmVideo::lblVideoCaption_MouseMove(QPoint global)
{
    if (captionDragging_)
        move(dragStartPos_ + global - dragStartGlobal_);
}

void frmVideo::lblVideoCaption_MouseUp()
{
    if (captionDragging_)
        lblVideoCaption->releaseMouse();
    captionDragging_ = false;
}

bool frmVideo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dock_) {
        if (event->type() == QEvent::Resize && docked())
            core::atQtEdge([&] { fitContent(); });
        return false;
    }
    if (watched != lblVideoCaption)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            core::atQtEdge([&] { lblVideoCaption_MouseDown(mouse->globalPosition().toPoint()); });
        return true;
    case QEvent::MouseMove:
        core::atQtEdge([&] { lblVideoCaption_MouseMove(mouse->globalPosition().toPoint()); });
        return true;
    case QEvent::MouseButtonRelease:
        lblVideoCaption_MouseUp();
        return true;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton)
            core::atQtEdge([&] { lblVideoCaption_DblClick(); });
        return true;
    default:
        return false;
    }
}

} // namespace corvane::player
