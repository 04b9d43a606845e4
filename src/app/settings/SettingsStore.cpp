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

// Record 20 always; records 1 to 4, 7 and 8 while Save_Settings is on, from
// the first row until one of another record (5 and 6 are passed over, their
// dates are written by what they date). All or nothing.
void SettingsStore::saveRows()
{
    SettingsRows rows(window_.datHistory.DatabaseName());
    QList<SettingsRows::Write> writes{{20, valueInEffect(20)}};
    if (prefs.Save_Settings) {
        for (const SettingsRows::Row& row : rows.leadingRows(9)) {
            const int id = static_cast<int>(row.id);
            if (id == 5 || id == 6)
                continue;
            if (id < 1 || id > 8)
                break;
            writes.append({id, valueInEffect(id)});
        }
    }
    rows.write(writes);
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
