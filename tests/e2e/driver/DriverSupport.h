#pragma once

// What the end-to-end drivers share: their steps, the main window on the
// screen, the user they sign in automatically, and the one message a driver
// expects.
#include "app/login/PasswordHash.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "data/DataControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <functional>

namespace corvane::e2e {

// One step of a driver: it acts once `ready` holds.
struct Step {
    const char* what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// One poll of a driver: the next step acts once it is ready; a minute
// without a step ends the program with 1.
inline void pollSteps(const QList<Step>& steps, qsizetype& next, QElapsedTimer& sinceLastStep)
{
    if (next >= steps.size())
        return;
    if (steps[next].ready()) {
        std::printf("driver: %s\n", steps[next].what);
        std::fflush(stdout);
        steps[next].act();
        ++next;
        sinceLastStep.restart();
    } else if (sinceLastStep.elapsed() > 60'000) {
        std::fprintf(stderr, "driver: gave up waiting for %s\n", steps[next].what);
        QCoreApplication::exit(1);
    }
}

// The main window is on the screen and can be used.
inline bool mainShown()
{
    return app::Forms::isBrowserLoaded() && app::Forms::Browser().isVisible() && app::Forms::Browser().isEnabled();
}

// One user, "Ann", remembered and signed in automatically, unless the
// program folder has users already.
inline void addAutomaticUser(const QString& password)
{
    data::DataControl dat(core::inApplicationFolder(QStringLiteral("dbLogin.mdb")),
                          QStringLiteral("SELECT * from tblLogin"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    if (rs.RecordCount() > 0)
        return;
    rs.AddNew();
    rs.SetField("UserName", QStringLiteral("Ann"));
    rs.SetField("Password", app::PasswordHash::hash(password));
    rs.SetField("RememberMe", QStringLiteral("True"));
    rs.SetField("AutoLogin", QStringLiteral("True"));
    for (const char* column : {"MySpaceE", "MySpaceP", "HotmailE", "HotmailP", "FaceBookE", "FaceBookP"})
        rs.SetField(column, QStringLiteral(" "));
    rs.Update();
}

// The music tab, shown with an empty library, offers to add media: a driver
// declines (true when the offer was up).
inline bool declineAddMedia()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->windowTitle() != QLatin1String("Add Media"))
        return false;
    box->button(QMessageBox::No)->click();
    return true;
}

// A modal message box other than the offer to add media (which is
// declined) is up: it is reported, with what the driver waited for, and
// true is returned.
inline bool unexpectedMessage(const char* waitingFor)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || declineAddMedia())
        return false;
    std::fprintf(stderr, "driver: unexpected message \"%s\" while waiting for %s\n", qPrintable(box->text()),
                 waitingFor);
    return true;
}

} // namespace corvane::e2e
