#include "app/frmBrowser.h"

#include "app/WindowPlacement.h"

#include "app/Addresses.h"
#include "app/ErrorStyle.h"
#include "app/Forms.h"
#include "app/frmLogin.h"
#include "library/LibraryPart.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace corvane::app {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kMinimumWidthTwips = 9225;
constexpr int kMinimumHeightTwips = 7590;
} // namespace

frmBrowser::frmBrowser(QWidget* parent)
    : QMainWindow(parent),
      web_(std::make_unique<web::WebPart>(this)),
      player_(std::make_unique<player::PlayerPart>()),
      library_(std::make_unique<library::LibraryPart>()),
      settings_(*this),
      menus_(*this),
      mailbox_(this),
      load_({[this] { reloadLists(); }, [this] { finishLoading(); }, [this] { loadPassFailed(); }})
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Corvane - Music Player"));
    setCentralWidget(new QWidget(this));
    setMinimumSize(kMinimumWidthTwips / kTwipsPerPixel, kMinimumHeightTwips / kTwipsPerPixel);
    resize(minimumSize());
    centerOnScreen(*this);
}

frmBrowser::~frmBrowser() = default;

bool frmBrowser::event(QEvent* event)
{
    // Only a window on the screen becomes active; the platform may report
    // the activation of one that has just been hidden.
    if (event->type() == QEvent::WindowActivate && isVisible())
        atQtEdge([&] { Form_Activate(); });
    return QMainWindow::event(event);
}

void frmBrowser::Form_Activate()
{
    // A user other than the first of this run has logged in: their settings.
    if (Forms::isLoginLoaded() && Forms::Login().NewLogin) {
        skipOnError([&] { settings_.LoadSettings(); });
        Forms::Login().NewLogin = false; // also when the load failed: no reload at every activation
    }
    NoMouseOvers();
    mainclose = false;
    web_->txtAddress->setFocus();
}

// The splash's bar is full: the window takes over the screen.
void frmBrowser::splashComplete()
{
    setEnabled(true);
    menus_.mnuExit->setEnabled(true);
    menus_.mnuLogout->setEnabled(true);
    show();
    raise();
    activateWindow();
    if (!web_->imgMusicTab->isHidden())
        web_->imgMusicTabMini_Click();
}

void frmBrowser::NoMouseOvers()
{
    // The skin's hover images come with the skin buttons.
}

void frmBrowser::mnuFullScreen_Click()
{
    showMaximized(); // also restores a minimised window; a maximised one stays
}

void frmBrowser::mnuPreferences_Click()
{
    // Shows the preferences dialog once it exists.
}

void frmBrowser::mnuAbout_Click()
{
    // Shows the about box once it exists.
}

void frmBrowser::mnuSoundTest_Click()
{
    // Shows the speaker test once it exists.
}

void frmBrowser::mnuCheckUpdates_Click()
{
    web_->cmbAddress->setEditText(makerUpdatePage().toString());
    web_->cmdGo();
    web_->tabtab_MouseUp(static_cast<int>(web_->Browser.size()) - 1, 1, 0, 0, 0);
}

} // namespace corvane::app
