#pragma once
// What the drivers share: the program folder's user, and the one message a
// driver expects.

#include "app/AppPaths.h"
#include "app/Forms.h"
#include "app/PasswordHash.h"
#include "app/frmBrowser.h"
#include "data/DataControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace corvane::e2e {

// "Ann", remembered and signed in automatically, so the program starts
// straight into the main window.
inline void addAutomaticUser()
{
    data::DataControl dat(app::inApplicationFolder(QStringLiteral("dbLogin.mdb")),
                          QStringLiteral("SELECT * from tblLogin"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    rs.AddNew();
    rs.SetField("UserName", QStringLiteral("Ann"));
    rs.SetField("Password", app::PasswordHash::hash(QStringLiteral("screenshot")));
    rs.SetField("RememberMe", QStringLiteral("True"));
    rs.SetField("AutoLogin", QStringLiteral("True"));
    for (const char* column : {"MySpaceE", "MySpaceP", "HotmailE", "HotmailP", "FaceBookE", "FaceBookP"})
        rs.SetField(column, QStringLiteral(" "));
    rs.Update();
}

// The main window is on the screen and can be used.
inline bool mainShown()
{
    using app::Forms;
    return Forms::isBrowserLoaded() && Forms::Browser().isVisible() && Forms::Browser().isEnabled();
}

// A modal message box is up. The music tab, shown with an empty library,
// offers to add media: the driver declines that one (false). Any other is
// unexpected: it is reported, with what the driver waited for, and true is
// returned.
inline bool unexpectedMessage(const char* waitingFor)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return false;
    if (box->windowTitle() == QLatin1String("Add Media")) {
        box->button(QMessageBox::No)->click();
        return false;
    }
    std::fprintf(stderr, "driver: unexpected message \"%s\" while waiting for %s\n", qPrintable(box->text()),
                 waitingFor);
    return true;
}

} // namespace corvane::e2e
