#include "app/Forms.h"

#include "app/frmActivate.h"
#include "app/frmLogin.h"

#include <memory>

namespace corvane::app {

namespace {
template <class Form>
std::unique_ptr<Form>& slot()
{
    static std::unique_ptr<Form> form;
    return form;
}

template <class Form>
Form& load()
{
    auto& form = slot<Form>();
    if (!form)
        form = std::make_unique<Form>();
    return *form;
}
} // namespace

frmActivate& Forms::Activate() { return load<frmActivate>(); }
frmLogin& Forms::Login() { return load<frmLogin>(); }

bool Forms::isActivateLoaded() { return slot<frmActivate>() != nullptr; }
bool Forms::isLoginLoaded() { return slot<frmLogin>() != nullptr; }

void Forms::unloadActivate() { slot<frmActivate>().reset(); }
void Forms::unloadLogin() { slot<frmLogin>().reset(); }

void Forms::unloadAll()
{
    unloadLogin();
    unloadActivate();
}

} // namespace corvane::app
