// The settings load: each record's rule, the rows the load writes, the
// address bar's modes and the music tab.
#include "app/handover/CommandMailbox.h"
#include "app/preferences/frmInfo.h"
#include "app/settings/DateStamp.h"
#include "app/settings/SettingsStore.h"
#include "app/startup/Forms.h"
#include "app/startup/frmActivate.h"
#include "app/window/MenuTree.h"
#include "app/window/frmBrowser.h"
#include "core/ErrorStyle.h"
#include "data/Schema.h"
#include "platform/desktop/Dialogs.h"
#include "player/PlayerPart.h"
#include "web/WebPart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <utility>

namespace corvane::app {

namespace {

// Records 9 to 19 but 14: a flag of the window and its box in the dialog.
struct PreferenceRow {
    int id;
    bool Preferences::*flag;
    QCheckBox* frmInfo::*box;
};
constexpr PreferenceRow kPreferenceRows[] = {
    {9, &Preferences::Save_Settings, &frmInfo::chkSettings},
    {10, &Preferences::Open_Home_Pages, &frmInfo::chkHomePages},
    {11, &Preferences::Allow_MSN_Name, &frmInfo::chkMSN},
    {12, &Preferences::Allow_MSN_Custom, &frmInfo::chkCustom},
    {13, &Preferences::Save_MSN_names, &frmInfo::chkSaveMSN},
    {15, &Preferences::Auto_Login, &frmInfo::chkAutoLogin},
    {16, &Preferences::Save_History, &frmInfo::chkHistory},
    {17, &Preferences::Allow_Search, &frmInfo::chkGoogle},
    {18, &Preferences::Allow_Open_File, &frmInfo::chkFile},
    {19, &Preferences::Include_Sub_Folders, &frmInfo::chkSubFolders},
};

const PreferenceRow* preferenceRow(int id)
{
    for (const PreferenceRow& row : kPreferenceRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Record 4's texts and the menu entries they tick, in the order a save
// tests them; "Filename" is what a save writes when none is ticked.
struct SearchMode {
    const char* text;
    const char* entry;
};
constexpr SearchMode kSearchModes[] = {
    {"Broad", "mnuSearchBroad"},
    {"Title", "mnuSearchTitle"},
    {"Artist", "mnuSearchArtist"},
    {"Filename", "mnuSearchFilename"},
};

// The last settings row that the load reads as a setting.
constexpr int kLastLoadedRow = 19;

} // namespace

void SettingsStore::LoadSettings()
{
    if (loading_)
        return; // started from a pause of the load that runs: it reads the same rows
    const QScopedValueRollback<bool> busy(loading_, true);
    Forms::Activate().setStatus(QStringLiteral("Previous settings"));
    if (!pause())
        return;
    Walk walk;
    try {
        walkRows(walk); // an error ends the walk
    } catch (const std::exception& error) {
        qWarning("Corvane: the settings could not be read: %s", error.what());
        walk.failed = true;
    }
    loaded_ = walk.read;
    if (walk.failed) {
        // What was read is in effect; nothing is written over the rows.
        tellNotRead();
    } else {
        core::skipOnError([&] {
            storeRows(walk);
            for (int id = SettingsRows::kFirst; id <= SettingsRows::kLast; ++id)
                loaded_.insert(id);
        });
    }
    core::skipOnError([&] { OpenHomePages(); });
    if (!pause())
        return;
    rebuildModes();
    Forms::Activate().setStatus(QStringLiteral("Media GUI"));
    if (!pause())
        return;
    // Record 7 not read because of an error: the tab stays as it is.
    showMusicTab(walk.musicTab.value_or(walk.failed && window_.web().tabs.MusicTabActive));
}

// Records 1 to 19 by their keys, each by its rule, in key order: no other
// row of the table (an entry numbered 0, say) stops the walk.
void SettingsStore::walkRows(Walk& walk)
{
    SettingsRows rows(window_.datHistory.DatabaseName());
    for (const SettingsRows::Row& row : rows.rows(SettingsRows::kFirst, kLastLoadedRow)) {
        loadRow(static_cast<int>(row.id), row.text, walk);
        walk.read.insert(static_cast<int>(row.id));
    }
}

void SettingsStore::tellNotRead()
{
    if (std::exchange(toldNotRead_, true))
        return;
    platform::MsgBox(QStringLiteral("Your settings could not be read from %1: another program may be using it.\n"
                                    "Corvane goes on with the settings it has and does not save them over yours.")
                         .arg(data::kHistoryFile),
                     platform::Msg::Exclamation | platform::Msg::OKOnly, QStringLiteral("Settings Not Loaded"),
                     &window_);
}

void SettingsStore::loadRow(int id, const QString& text, Walk& walk)
{
    web::WebPart& web = window_.web();
    player::PlayerPart& player = window_.player();
    switch (id) {
    case 1: loadRepeat(text); break;
    case 2: menu("mnuShuffle")->setChecked(text == kSettingTrue); break;
    case 3: web.bar.txtRefresh->setText(text); break;
    case 4: loadSearchMode(text); break;
    case 5: prefs.CleanUpAge = ageOf(id, text, walk); break;
    case 6: prefs.LastPlayListBackUp = ageOf(id, text, walk); break;
    case 7:
        web.tabs.MusicTabActive = text == kSettingTrue || window_.mailbox().MusicTabFromCommand;
        walk.musicTab = web.tabs.MusicTabActive;
        break;
    case 8: player.ScrollTitle = text != kSettingFalse; break;
    default: loadPreference(id, text); break;
    }
}

// "True" switches repeat on when it is off. Anything else switches it off
// altogether: the repeat images decide repeat, the menu tick follows.
void SettingsStore::loadRepeat(const QString& text)
{
    player::RepeatShuffle& repeat = window_.player().order.switches;
    if (text == kSettingTrue) {
        if (!menu("mnuRepeat")->isChecked())
            repeat.mnuRepeat_Click();
    } else if (menu("mnuRepeat")->isChecked() || repeat.repeatOn()) {
        repeat.imgRepeatOver_Click();
    }
}

// A known mode is the only one ticked; any other text changes nothing.
void SettingsStore::loadSearchMode(const QString& text)
{
    Forms::Activate().setStatus(QStringLiteral("Library search"));
    for (const SearchMode& mode : kSearchModes) {
        if (text != QLatin1String(mode.text))
            continue;
        for (const SearchMode& other : kSearchModes)
            menu(other.entry)->setChecked(false);
        menu(mode.entry)->setChecked(true);
    }
}

// Records 9 to 19: "False" is off, any other text on. A tick that changes
// runs its box's click rule.
void SettingsStore::loadPreference(int id, const QString& text)
{
    frmInfo& info = Forms::Info();
    const bool on = text != kSettingFalse;
    if (id == 14) {
        info.chkMultiLogin->setChecked(on);
        info.chkAutoLogin->setEnabled(on);
        info.cmdNewUser->setEnabled(on);
        return;
    }
    const PreferenceRow* row = preferenceRow(id);
    if (!row)
        return;
    prefs.*(row->flag) = on;
    (info.*(row->box))->setChecked(on);
    if (id == 11) {
        if (!on)
            info.chkCustom->setEnabled(false);
        info.chkSaveMSN->setEnabled(on);
    } else if (id == 12) {
        info.chkSaveMSN->setEnabled(on);
    }
}

// Days since a stored date. A stamp that names no date (0, empty, not a
// date) counts as today and is replaced by today's stamp.
qint64 SettingsStore::ageOf(int id, const QString& text, Walk& walk)
{
    if (const std::optional<qint64> days = daysSince(text))
        return *days;
    walk.writes.append({id, DateStamp(), SettingsRows::Write::TextOnly});
    return 0;
}

// The dates the walk replaced, and every settings row that is missing,
// made with the value in effect: one transaction.
void SettingsStore::storeRows(Walk& walk)
{
    SettingsRows rows(window_.datHistory.DatabaseName());
    const QSet<int> present = rows.presentIds();
    for (int id = SettingsRows::kFirst; id <= SettingsRows::kLast; ++id)
        if (!present.contains(id))
            walk.writes.append({id, valueInEffect(id), SettingsRows::Write::Store});
    if (!walk.writes.isEmpty())
        rows.write(walk.writes);
}

QString SettingsStore::valueInEffect(int id) const
{
    const web::WebPart& web = window_.web();
    const player::PlayerPart& player = window_.player();
    switch (id) {
    case 1: return settingText(menu("mnuRepeat")->isChecked());
    case 2: return settingText(menu("mnuShuffle")->isChecked());
    case 3: return web.bar.txtRefresh->text();
    case 4:
        for (const SearchMode& mode : kSearchModes)
            if (menu(mode.entry)->isChecked())
                return QLatin1String(mode.text);
        return QStringLiteral("Filename");
    case 5:
    case 6: return DateStamp();
    case 7: return settingText(web.tabs.MusicTabActive);
    case 8: return settingText(player.ScrollTitle);
    case 14: return settingText(Forms::Info().chkMultiLogin->isChecked());
    case 20: return settingText(prefs.Show_Activation);
    default: break;
    }
    const PreferenceRow* row = preferenceRow(id);
    return settingText(row && prefs.*(row->flag));
}

// The address bar's modes: "Web", then those the preferences allow. A single
// mode is chosen and the list disabled; with more, none is chosen (blank acts
// as "Web") and the list can be used.
void SettingsStore::rebuildModes()
{
    web::WebPart& web = window_.web();
    QComboBox* modes = web.bar.cmbType;
    {
        const QSignalBlocker quiet(modes); // entries Qt selects by itself are no choice
        modes->clear();
        modes->addItem(QStringLiteral("Web"));
        if (prefs.Allow_MSN_Name && prefs.Allow_MSN_Custom)
            modes->addItem(QStringLiteral("MSN"));
        if (prefs.Allow_Open_File)
            modes->addItem(QStringLiteral("File"));
        if (prefs.Allow_Search)
            modes->addItem(QStringLiteral("Search"));
        modes->setCurrentIndex(modes->count() == 1 ? 0 : -1);
    }
    if (modes->count() == 1) {
        modes->setEnabled(false);
        web.cmbType_Click(); // chosen by the load as by the user
    } else {
        modes->setEnabled(true);
    }
}

// Closed only when a web tab shows instead: after a log-in the window shows
// the music tab or a web tab, never the background alone.
void SettingsStore::showMusicTab(bool open)
{
    web::WebPart& web = window_.web();
    if (!pause())
        return;
    if (open || !window_.anyWebTabOpen()) {
        web.imgMusicTab_MouseUp(1, 0, 0, 0);
        return;
    }
    web.tabMusicClose_Click();
    if (!pause())
        return;
    if (web.tabtab.size() > 1)
        web.tabtab_MouseUp(1, 1, 0, 0, 0);
    pause();
}

} // namespace corvane::app
