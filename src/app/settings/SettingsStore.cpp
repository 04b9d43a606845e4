#include "app/settings/SettingsStore.h"

#include "app/preferences/frmInfo.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "data/Walk.h"
#include "player/Media.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace corvane::app {

namespace {
const QString kHomePages = QStringLiteral("Home Pages");
} // namespace

QAction* SettingsStore::menu(const char* name) const
{
    return window_.menuTree().action(QLatin1String(name));
}

bool SettingsStore::pause() const
{
    QApplication::processEvents();
    return !Forms::programEnded();
}

void SettingsStore::SaveSettings()
{
    core::skipOnError([&] { saveRows(); }); // a failing save still lets the program end
    if (window_.LoggingOut)
        return;
    closeDown();
}

// Record 20; records 1 to 4, 7 and 8 while Save_Settings is on (5 and 6 are
// written by what they date); each only when the last load read it or made
// it, so a value that was never loaded does not replace a stored one. All or
// nothing.
void SettingsStore::saveRows()
{
    QList<SettingsRows::Write> writes;
    const QList<int> ids = prefs.Save_Settings ? QList<int>{20, 1, 2, 3, 4, 7, 8} : QList<int>{20};
    for (int id : ids)
        if (loaded_.contains(id))
            writes.append({id, valueInEffect(id)});
    if (!writes.isEmpty())
        SettingsRows(window_.datHistory.DatabaseName()).write(writes);
}

void SettingsStore::closeDown()
{
    // The other windows go with the main window at the end of the program.
    if (Forms::isInfoLoaded())
        Forms::Info().unloadme = true;
    Media::MciCloseAll();
    window_.player().playback.tellNothingPlays();
    window_.player().imgStopOver_Click();
    QApplication::processEvents();
    Forms::endProgram();
}

void SettingsStore::OpenHomePages()
{
    if (!prefs.Open_Home_Pages)
        return;
    Forms::Activate().setStatus(QStringLiteral("Home pages"));
    if (!pause())
        return;
    struct Page {
        QString url;
        QString name;
    };
    QList<Page> pages;
    data::DataControl& datFav = window_.datFav;
    datFav.setRecordSource(QStringLiteral("SELECT * from tblFavs"));
    datFav.Refresh(); // the favourites as they are now
    data::RecordSet& rs = datFav.Recordset();
    data::walkRows(rs, [&] {
        const QString url = rs.Fields(QStringLiteral("URL")).toString();
        if (rs.Fields(QStringLiteral("GroupName")).toString() == kHomePages && !url.trimmed().isEmpty())
            pages.append({url, rs.Fields(QStringLiteral("FriendName")).toString()});
        return true;
    });
    web::WebPart& web = window_.web();
    for (const Page& page : pages) {
        if (Forms::programEnded())
            return;
        // Each home page opens as a web page whatever mode the address bar is in.
        web.cmbAddress->setEditText(page.url);
        const qsizetype tabsBefore = web.tabtab.size();
        web.cmdGo();
        const qsizetype newest = web.tabtab.size() - 1;
        if (newest >= tabsBefore && newest < web.strip.tabLabel.size())
            web.strip.tabLabel[newest]->setText(page.name);
        web.tabs.WebTabShown = true;
        web.tabs.currentbrowser = 1;
    }
}

} // namespace corvane::app
