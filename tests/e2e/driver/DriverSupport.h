#pragma once
// What the drivers share: the program folder's user, and the one message a
// driver expects.

#include "app/AppPaths.h"
#include "app/PasswordHash.h"
#include "data/DataControl.h"

#include <QAbstractButton>
#include <QMessageBox>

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

// The music tab, shown with an empty library, offers to add media: the
// driver declines. True when the box was that offer.
inline bool declineAddMedia(QMessageBox* box)
{
    if (box->windowTitle() != QLatin1String("Add Media"))
        return false;
    box->button(QMessageBox::No)->click();
    return true;
}

} // namespace corvane::e2e
