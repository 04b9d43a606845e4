#include "app/startup/Forms.h"

#include "app/about/frmAbout.h"
#include "app/login/SiteSecrets.h"
#include "app/login/frmLogin.h"
#include "app/preferences/frmInfo.h"
#include "app/startup/frmActivate.h"
#include "app/window/frmBrowser.h"
#include "library/addmedia/frmAddMedia.h"
#include "web/UserProfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <memory>
#include <utility>

namespace corvane::app {

// Made in window/AddMediaWindow.cpp, with what it reaches of the main window.
std::unique_ptr<library::frmAddMedia> makeAddMediaWindow();

namespace {
bool ended = false;
// An about box unloaded from its own handler, until the event loop deletes it.
QPointer<frmAbout> aboutGoing;

// A window's slot holds a plain pointer: nothing of a window is destroyed by
// the exit handlers of the C++ run-time, whatever their order. The windows go
// in unloadAll(), at the end of main(); an exit() elsewhere (a library that
// gives up) leaves them to the operating system with the rest of the process.
template <class Form>
Form*& slot()
{
    static Form* form = nullptr;
    return form;
}

template <class Form>
void unload()
{
    delete std::exchange(slot<Form>(), nullptr);
}

// Creates the window on first use. It is in its slot before its load runs,
// so code the load calls finds the same window.
template <class Form>
Form& load(bool runLoad)
{
    auto& form = slot<Form>();
    if (!form) {
        form = new Form();
        if constexpr (requires(Form& f) { f.Form_Load(); }) {
            if (runLoad)
                form->Form_Load();
        }
    }
    return *form;
}

template <class Form>
void hideIfLoaded()
{
    if (slot<Form>())
        slot<Form>()->hide();
}
} // namespace

frmActivate& Forms::Activate() { return load<frmActivate>(false); }
frmLogin& Forms::Login() { return load<frmLogin>(true); }
frmBrowser& Forms::Browser() { return load<frmBrowser>(true); }
frmInfo& Forms::Info() { return load<frmInfo>(true); }
frmAbout& Forms::About() { return load<frmAbout>(true); }

library::frmAddMedia& Forms::AddMedia()
{
    auto& form = slot<library::frmAddMedia>();
    if (!form) {
        form = makeAddMediaWindow().release();
        form->Form_Load();
    }
    return *form;
}

bool Forms::isActivateLoaded() { return slot<frmActivate>() != nullptr; }
bool Forms::isLoginLoaded() { return slot<frmLogin>() != nullptr; }
bool Forms::isBrowserLoaded() { return slot<frmBrowser>() != nullptr; }
bool Forms::isInfoLoaded() { return slot<frmInfo>() != nullptr; }
bool Forms::isAboutLoaded() { return slot<frmAbout>() != nullptr; }
bool Forms::isAddMediaLoaded() { return slot<library::frmAddMedia>() != nullptr; }

void Forms::unloadActivate() { unload<frmActivate>(); }
void Forms::unloadLogin() { unload<frmLogin>(); }
void Forms::unloadBrowser() { unload<frmBrowser>(); }
void Forms::unloadInfo() { unload<frmInfo>(); }

void Forms::unloadAbout()
{
    unload<frmAbout>();
    delete aboutGoing.data(); // nothing when the event loop has deleted it
}

void Forms::unloadAddMedia()
{
    auto& form = slot<library::frmAddMedia>();
    if (form && form->busy())
        std::exchange(form, nullptr)->deleteWhenIdle();
    unload<library::frmAddMedia>();
}

void Forms::unloadLoginLater()
{
    if (frmLogin* old = std::exchange(slot<frmLogin>(), nullptr)) {
        old->hide();
        old->deleteLater();
    }
}

void Forms::unloadAboutLater()
{
    if (frmAbout* old = std::exchange(slot<frmAbout>(), nullptr)) {
        old->hide();
        aboutGoing = old;
        old->deleteLater();
    }
}

void Forms::endProgram()
{
    ended = true;
    hideIfLoaded<frmInfo>();
    hideIfLoaded<frmAbout>();
    hideIfLoaded<library::frmAddMedia>();
    hideIfLoaded<frmBrowser>();
    hideIfLoaded<frmLogin>();
    hideIfLoaded<frmActivate>();
    // Leaves the event loop. Before it runs (and in tests, which run none)
    // there is none to leave, and a quit asked for then would also end at
    // once every event loop started later in the process.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool Forms::programEnded()
{
    return ended;
}

void Forms::unloadAll()
{
    unloadInfo();
    unloadAbout();
    unloadAddMedia();
    unloadBrowser();
    web::userProfile().release(); // after the pages the window held
    unloadLogin();
    unloadActivate();
    siteSecrets().clear();
    ended = false;
}

} // namespace corvane::app
