#include "app/Forms.h"

#include "app/SiteSecrets.h"
#include "app/frmActivate.h"
#include "app/frmBrowser.h"
#include "app/frmLogin.h"
#include "web/UserProfile.h"

#include <QCoreApplication>
#include <memory>

namespace corvane::app {

namespace {
bool ended = false;

template <class Form>
std::unique_ptr<Form>& slot()
{
    static std::unique_ptr<Form> form;
    return form;
}

// Creates the window on first use. It is in its slot before its load runs,
// so code the load calls finds the same window.
template <class Form>
Form& load(bool runLoad)
{
    auto& form = slot<Form>();
    if (!form) {
        form = std::make_unique<Form>();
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

bool Forms::isActivateLoaded() { return slot<frmActivate>() != nullptr; }
bool Forms::isLoginLoaded() { return slot<frmLogin>() != nullptr; }
bool Forms::isBrowserLoaded() { return slot<frmBrowser>() != nullptr; }

void Forms::unloadActivate() { slot<frmActivate>().reset(); }
void Forms::unloadLogin() { slot<frmLogin>().reset(); }
void Forms::unloadBrowser() { slot<frmBrowser>().reset(); }

void Forms::unloadLoginLater()
{
    if (frmLogin* old = slot<frmLogin>().release()) {
        old->hide();
        old->deleteLater();
    }
}

void Forms::endProgram()
{
    ended = true;
    hideIfLoaded<frmBrowser>();
    hideIfLoaded<frmLogin>();
    hideIfLoaded<frmActivate>();
    QCoreApplication::exit(0); // nothing to do before the event loop runs
}

bool Forms::programEnded()
{
    return ended;
}

void Forms::unloadAll()
{
    unloadBrowser();
    web::userProfile().release(); // after the pages the window held
    unloadLogin();
    unloadActivate();
    siteSecrets().clear();
    ended = false;
}

} // namespace corvane::app
