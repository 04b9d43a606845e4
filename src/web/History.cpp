/*
 * Records and lists the user's history through a HistoryTable opened on the file of the window's
 * history data control. attach must come before use: table() throws until datHistory names a file.
 * Every table call goes through core::skipOnError, and each list starts empty before its read. The
 * table is opened again whenever the bound file's absolute path changes, and the drop-down is
 * refilled without signals.
 */
#include "web/History.h"

#include "core/ErrorStyle.h"
#include "core/Links.h"
#include "data/DataControl.h"
#include "data/DataError.h"
#include "platform/desktop/Dialogs.h"
#include "web/AddressBar.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

namespace corvane::web {

namespace {
const QString kMusic = QStringLiteral("Music");
const QString kWeb = QStringLiteral("Web");
// The number of songs the music tab's "[Last 20]" asks for.
constexpr int kLastSongs = 20;
} // namespace

History::History(AddressBar& bar, TabAddress LocationURL) : bar_(bar), locationURL_(std::move(LocationURL))
{
    // The drop-down holds a whole kind's entries: a plain list of texts
    // takes 100,000 of them at once.
    bar_.cmbAddress->setModel(new QStringListModel(bar_.cmbAddress));
}

void History::attach(Window window)
{
    window_ = std::move(window);
}

HistoryTable& History::table()
{
    // Checked on every call, since the control may be unbound or point at another file later.
    if (!window_.datHistory || window_.datHistory->DatabaseName().isEmpty())
        throw data::DataError(QStringLiteral("The history file is not bound."));
    const QString file = QFileInfo(window_.datHistory->DatabaseName()).absoluteFilePath();
    // Comparing absolute paths lets a relative and an absolute name of one file share the open
    // table; another file replaces it.
    if (!table_ || table_->file() != file)
        table_ = std::make_unique<HistoryTable>(file);
    return *table_;
}

void History::AddSiteToHistory(const QString& HistoryText, const QString& HistoryType)
{
    const bool music = HistoryType == kMusic;
    // Music ignores Save_History. With no Save_History callback set, the other kinds are never
    // recorded.
    if (!music && !(window_.Save_History && window_.Save_History()))
        return;
    // Kinds other than Web and Music are recorded only while the address box holds text: a
    // "Search" entry made with an empty box is dropped.
    if (!music && HistoryType != kWeb && bar_.cmbAddress->currentText().trimmed().isEmpty())
        return;
    core::skipOnError([&] {
        HistoryTable& history = table();
        if (music) {
            // Only the song just before is compared: playing A, B, A records all three, while A, A
            // records one.
            const std::optional<QString> newest = history.newest(kMusic);
            if (newest && newest->compare(HistoryText, Qt::CaseInsensitive) == 0)
                return; // the same song again, straight after itself
        } else if (HistoryText.trimmed().isEmpty() || history.holdsText(HistoryText)) {
            return;
        }
        history.add(HistoryType, HistoryText);
    });
}

void History::PopulateHistory(const QString& HistType)
{
    if (HistType == kMusic)
        showLast20();
    else
        fillAddressList(HistType);
}

// The newest songs played, newest first, for the library's "[Last 20]".
void History::showLast20()
{
    if (!window_.ShowMusicHistory)
        return;
    QStringList newest;
    core::skipOnError([&] { newest = table().newestTexts(kMusic, kLastSongs); });
    window_.ShowMusicHistory(newest);
}

void History::fillAddressList(const QString& kind)
{
    QComboBox* box = bar_.cmbAddress;
    QStringList texts;
    core::skipOnError([&] { texts = table().texts(kind); });
    {
        // Filling the list is no choice of the user's: nothing hears it.
        const QSignalBlocker quiet(box);
        box->setEditText(QString());
        // The string-list model set in the constructor takes the whole list in one call; the other
        // branch serves a box whose model was replaced.
        if (auto* model = qobject_cast<QStringListModel*>(box->model())) {
            model->setStringList(texts);
        } else {
            box->clear();
            box->addItems(texts);
        }
        // Index -1 leaves no entry chosen, so the edit field stays blank instead of showing the
        // first entry.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    // Only in Web mode does the address line then show the current tab's address again, and only
    // when that tab is open.
    if (bar_.cmbType->currentText() != kWeb || !window_.currentbrowser)
        return;
    if (const std::optional<QString> shown = core::call(locationURL_, window_.currentbrowser()))
        bar_.txtAddress->setText(*shown);
}

void History::mnuHistory_Click()
{
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete all of your history?"), platform::Msg::YesNo,
                         QStringLiteral("Delete History"), window_.parent) != platform::Msg::Yes)
        return;
    core::skipOnError([&] { table().deleteEntries(); });
    // As in the refill, the drop-down is emptied with its signals blocked, so no handler takes the
    // clearing for a choice.
    const QSignalBlocker quiet(bar_.cmbAddress);
    bar_.cmbAddress->clear();
}

} // namespace corvane::web
