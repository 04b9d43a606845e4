#include "app/window/frmBrowser.h"

#include "app/about/frmAbout.h"
#include "app/handover/WindowCommandTargets.h"
#include "app/keys/WindowKeyTargets.h"
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/window/MainRegions.h"
#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "app/window/WindowPlayerAndLibrary.h"
#include "app/window/WindowSurface.h"
#include "core/Addresses.h"
#include "core/ErrorStyle.h"
#include "core/WindowPlacement.h"
#include "library/page/LibraryMaintenance.h"
#include "library/page/LibraryPart.h"
#include "library/addmedia/frmAddMedia.h"
#include "platform/instance/CommandSocket.h"
#include "platform/desktop/Mpris.h"
#include "player/PlayerPart.h"
#include "skin/SkinStyle.h"
#include "web/WebPart.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace corvane::app {

namespace {
// The window's size at its first start; never below its minimum, never
// beyond the screen (centerOnScreen fits it).
constexpr QSize kStartSize(1024, 740);
} // namespace

frmBrowser::frmBrowser(QWidget* parent)
    : QMainWindow(parent),
      settings_(*this),
      load_({[this] { reloadLists(); }, [this] { finishLoading(); }, [this] { loadPassFailed(); }})
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Corvane - Music Player"));
    setStyleSheet(skin::styleSheet());
    auto* surface = new WindowSurface(this, [this] { Form_Resize(); });
    setCentralWidget(surface);
    // The client area's smallest size: the window's minimum less its frame.
    surface->setMinimumSize(skin::toPixels(kMinimumWidthTwips - kFrameWidthTwips),
                            skin::toPixels(kMinimumHeightTwips - kFrameHeightTwips));

    // The regions first, then each subsystem's controls in them: what is made
    // later lies on top.
    const auto reset = [this] { NoMouseOvers(); };
    menuTree_ = std::make_unique<MenuTree>(*this);
    regions_ = std::make_unique<MainRegions>(surface);
    media_ = std::make_unique<WindowPlayerAndLibrary>(*this);
    web_ = std::make_unique<web::WebPart>(surface, reset, webLinks());
    player_ = std::make_unique<player::PlayerPart>(surface, regions_->fraControls, regions_->fraSearch, reset,
                                                   playerMenus(*menuTree_), playerLinks());
    library_ = std::make_unique<library::LibraryPart>(surface, regions_->fraMusicTab, regions_->fraSearch,
                                                      regions_->fraControls, reset, *player_, ListMaybeChanged,
                                                      libraryLinks());
    commandTargets_ = std::make_unique<WindowCommandTargets>(*this);
    windowKeys_ = std::make_unique<WindowKeyTargets>(*this);
    keyTargets_ = windowKeys_.get();
    mailbox_ = std::make_unique<CommandMailbox>(surface, *commandTargets_);
    new KeyForwarding([this](int KeyCode, int Shift) { KeyDown(KeyCode, Shift); }, this);
    menus_ = std::make_unique<ShellMenus>(*this, *menuTree_);
    web_->connectMenus(webMenus(*menuTree_));
    library_->connectMenus(libraryMenus(*menuTree_));
    connect(&library_->maintenance(), &library::LibraryMaintenance::busyChanged, this, [](bool busy) {
        if (Forms::isInfoLoaded())
            Forms::Info().libraryBusy(busy);
    });
    registerControls();
    wireSkin();
    wireAddressFocus();
    wireHistory();

    QSize start = kStartSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        start = start.boundedTo(screen->availableGeometry().size() - QSize(8, 40));
    resize(start.expandedTo(minimumSizeHint()));
    core::centerOnScreen(*this);
}

frmBrowser::~frmBrowser() = default;

bool frmBrowser::event(QEvent* event)
{
    // Only a window on the screen becomes active; the platform may report
    // the activation of one that has just been hidden.
    if (event->type() == QEvent::WindowActivate && isVisible())
        core::atQtEdge([&] { Form_Activate(); });
    return QMainWindow::event(event);
}

void frmBrowser::Form_Activate()
{
    // A user other than the first of this run has logged in: their settings.
    if (Forms::isLoginLoaded() && Forms::Login().NewLogin) {
        // Cleared first: an activation in one of the load's pauses (or a
        // failed load) starts no second load.
        Forms::Login().NewLogin = false;
        core::skipOnError([&] { settings_.LoadSettings(); });
    }
    NoMouseOvers();
    mainclose = false;
    web_->txtAddress->setFocus();
}

// The splash's bar is full: the window takes over the screen.
void frmBrowser::splashComplete()
{
    setEnabled(true);
    menus_->mnuExit->setEnabled(true);
    menus_->mnuLogout->setEnabled(true);
    show();
    raise();
    activateWindow();
    if (!web_->imgMusicTab->isHidden())
        web_->imgMusicTabMini_Click();
}

void frmBrowser::mnuFullScreen_Click()
{
    showMaximized(); // also restores a minimised window; a maximised one stays
}

void frmBrowser::mnuPreferences_Click()
{
    frmInfo& preferences = Forms::Info();
    preferences.show();
    preferences.raise();
    preferences.activateWindow();
}

void frmBrowser::mnuAbout_Click()
{
    frmAbout& about = Forms::About(); // one at a time, not modal
    about.show();
    about.raise();
    about.activateWindow();
}

void frmBrowser::mnuSoundTest_Click()
{
    player_->mnuSoundTest_Click();
}

void frmBrowser::mnuAddToLibrary_Click()
{
    core::skipOnError([] {
        library::frmAddMedia& dialog = Forms::AddMedia();
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
}

void frmBrowser::mnuCheckUpdates_Click()
{
    web_->cmbAddress->setEditText(core::makerUpdatePage().toString());
    web_->cmdGo();
    web_->tabtab_MouseUp(static_cast<int>(web_->Browser.size()) - 1, 1, 0, 0, 0);
}

} // namespace corvane::app
