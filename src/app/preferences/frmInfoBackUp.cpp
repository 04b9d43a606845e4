// The preferences' "Back Up" page: the playlists written as playlist files
// into a folder, and the date of the last back-up of them all.
#include "app/preferences/frmInfo.h"

#include "app/settings/DateStamp.h"
#include "app/settings/SettingsRows.h"
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "core/AppPaths.h"
#include "core/ErrorStyle.h"
#include "data/Schema.h"
#include "library/page/LibraryPart.h"
#include "library/playlistfiles/PlayListBackUp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace corvane::app {

namespace {

// The key code the KeyDown handlers test for; eventFilter maps both Return and keypad Enter to it.
constexpr int kEnter = 13;
// The settings record that holds the date of the last full back-up.
constexpr int kLastBackUpRow = 6;

// The back-up object gets a function that looks up the library store when it is called, not a
// store fetched now.
library::PlayListBackUp backUpOf(QWidget* parent)
{
    return library::PlayListBackUp([]() -> library::LibraryStore& { return Forms::Browser().library().store(); },
                                   parent);
}

// The hourglass while a back-up runs.
struct Hourglass {
    // Made as a const local inside the try blocks, so the cursor is restored when the scope ends,
    // whether the back-up returns or throws.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void frmInfo::cmdBackingUp_Click()
{
    hideallframes();
    // Asks the library to display its playlists before the page shows; a failure there is skipped
    // and the page still opens.
    core::skipOnError([] { Forms::Browser().library().DisplayPlayLists(); });
    fraBackUp->show();
    txtBackFolder->setText(core::inApplicationFolder(QStringLiteral("BackUp/")));
    // The age the last settings load found: after a back-up the page shows
    // "0 days ago." until it is opened again.
    core::skipOnError([&] {
        // The label changes only when record 6 exists; it uses LastPlayListBackUp from the loaded
        // preferences, so a missing record leaves the label's earlier text.
        if (SettingsRows(core::inApplicationFolder(data::kHistoryFile)).presentIds().contains(kLastBackUpRow))
            lblLastBackup->setText(QString::number(Forms::Browser().settings().prefs.LastPlayListBackUp) +
                                   QStringLiteral(" days ago."));
    });
}

void frmInfo::fillEditPlayList(const QStringList& names)
{
    lstEditPlayList->clear();
    lstEditPlayList->addItems(names);
}

void frmInfo::cmdBackUpAll_Click()
{
    const QListWidgetItem* chosen = lstEditPlayList->currentItem();
    // Passes the current item's text only when that item is also selected, otherwise an empty
    // name.
    const QString name = chosen && chosen->isSelected() ? chosen->text() : QString();
    library::BackUpResult result;
    try {
        const Hourglass busy;
        result = backUpOf(this).BackUp(txtBackFolder->text(), name);
    } catch (const std::exception& error) {
        qWarning("Corvane: the playlists were not backed up: %s", error.what());
        // On an exception nothing is recorded: backUpDone is skipped, so neither the folder box
        // nor record 6 changes.
        return;
    }
    backUpDone(result.allBackedUp, result.folder);
}

// Backs up through BackUpAll into the folder typed in the box; Enter in the list or the folder box
// lands here.
void frmInfo::cmdBackUp_Click()
{
    library::BackUpResult result;
    try {
        const Hourglass busy;
        result = backUpOf(this).BackUpAll(txtBackFolder->text());
    } catch (const std::exception& error) {
        qWarning("Corvane: the playlists were not backed up: %s", error.what());
        return;
    }
    backUpDone(result.allBackedUp, result.folder);
}

void frmInfo::backUpDone(bool allBackedUp, const QString& folder)
{
    // A non-empty folder from the result replaces the box's text, even when not every playlist was
    // backed up.
    if (!folder.isEmpty())
        txtBackFolder->setText(folder);
    if (!allBackedUp)
        return;
    core::skipOnError([&] {
        // Only a complete back-up writes today's DateStamp into record 6 in Edit mode and sets the
        // label to zero days.
        SettingsRows(core::inApplicationFolder(data::kHistoryFile))
            .write({{kLastBackUpRow, DateStamp(), SettingsRows::Write::Edit}});
        lblLastBackup->setText(QStringLiteral("0 days ago."));
    });
}

void frmInfo::lstEditPlayList_KeyDown(int KeyCode, int /*Shift*/)
{
    if (KeyCode == kEnter)
        cmdBackUp_Click();
}

void frmInfo::txtBackFolder_KeyDown(int KeyCode, int /*Shift*/)
{
    if (KeyCode == kEnter)
        cmdBackUp_Click();
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == lstEditPlayList || watched == txtBackFolder)) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Other keys pass their Qt key value unchanged; the event still goes on to the base class
        // filter afterwards.
        const int code = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ? kEnter : key.key();
        core::atQtEdge([&] {
            if (watched == lstEditPlayList)
                lstEditPlayList_KeyDown(code, 0);
            else
                txtBackFolder_KeyDown(code, 0);
        });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane::app
