/*
 * Adds a remembered, automatically signed-in user to the program folder's login file and reports
 * when the main window is visible and enabled.
 */
#include "AutoUser.h"

#include "app/AppPaths.h"
#include "app/Forms.h"
#include "app/PasswordHash.h"
#include "app/frmBrowser.h"
#include "data/DataControl.h"

using namespace corvane;

void addAutomaticUser()
{
    data::DataControl dat(app::inApplicationFolder(QStringLiteral("dbLogin.mdb")),
                          QStringLiteral("SELECT * from tblLogin"));
    dat.Refresh();
    auto& rs = dat.Recordset();
    rs.AddNew();
    rs.SetField("UserName", QStringLiteral("Ann"));
    // The password column receives a hash of a fixed word, not the word itself.
    rs.SetField("Password", app::PasswordHash::hash(QStringLiteral("screenshot")));
    rs.SetField("RememberMe", QStringLiteral("True"));
    rs.SetField("AutoLogin", QStringLiteral("True"));
    // Each of the six site columns is set to one space rather than left unset.
    for (const char* column : {"MySpaceE", "MySpaceP", "HotmailE", "HotmailP", "FaceBookE", "FaceBookP"})
        rs.SetField(column, QStringLiteral(" "));
    rs.Update();
}

bool mainWindowShown()
{
    return app::Forms::isBrowserLoaded() && app::Forms::Browser().isVisible() && app::Forms::Browser().isEnabled();
}
