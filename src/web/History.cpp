#include "web/History.h"

#include "app/ErrorStyle.h"
#include "data/DataControl.h"
#include "data/DataError.h"
#include "data/Database.h"
#include "library/LibraryPart.h"
#include "platform/Dialogs.h"
#include "web/AddressBar.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStringListModel>
#include <QWebEngineView>
#include <optional>

namespace corvane::web {

namespace {
const QString kMusic = QStringLiteral("Music");
const QString kWeb = QStringLiteral("Web");
constexpr int kLastSongs = 20;

struct Song {
    qint64 SongID;
    QString artist;
    QString title;
};

// The first song in the table (by SongID) stored under exactly this path.
std::optional<Song> songAt(data::Database& db, const QString& path)
{
    QSqlQuery& q = db.prepared(
        QStringLiteral("SELECT SongID, artist, title FROM tblSong WHERE FilePath = ? ORDER BY SongID LIMIT 1"));
    q.bindValue(0, path);
    if (!q.exec())
        throw data::DataError(QStringLiteral("The song table cannot be read."));
    std::optional<Song> song;
    if (q.next())
        song = Song{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    q.finish();
    return song;
}

void setRows(QListView* list, const QStringList& rows)
{
    if (auto* model = qobject_cast<QStringListModel*>(list->model()))
        model->setStringList(rows);
}
} // namespace

History::History(AddressBar& bar, const QList<QWebEngineView*>& Browser) : bar_(bar), browser_(Browser)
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
    if (!window_.datHistory || window_.datHistory->DatabaseName().isEmpty())
        throw data::DataError(QStringLiteral("The history file is not bound."));
    const QString file = QFileInfo(window_.datHistory->DatabaseName()).absoluteFilePath();
    if (!table_ || table_->file() != file)
        table_ = std::make_unique<HistoryTable>(file);
    return *table_;
}

void History::AddSiteToHistory(const QString& HistoryText, const QString& HistoryType)
{
    const bool music = HistoryType == kMusic;
    if (!music && !(window_.Save_History && window_.Save_History()))
        return;
    if (!music && HistoryType != kWeb && bar_.cmbAddress->currentText().trimmed().isEmpty())
        return;
    app::skipOnError([&] {
        HistoryTable& history = table();
        if (music) {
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

void History::showLast20()
{
    library::LibraryPart* library = window_.library;
    if (!library)
        return;
    library->lstMaybe.Clear();
    library->lstMusicTest.Clear();
    setRows(library->lists.lstArtists, {QStringLiteral("  [All Artists]")});
    QStringList tracks;
    app::skipOnError([&] {
        const QStringList paths = table().newestTexts(kMusic, kLastSongs);
        if (!window_.datSong)
            return;
        const auto songs = data::Database::open(window_.datSong->DatabaseName());
        for (const QString& path : paths) {
            // A song that has left the library shows nothing but still counts.
            app::skipOnError([&] {
                if (const std::optional<Song> song = songAt(*songs, path)) {
                    tracks << song->artist.trimmed() + QStringLiteral(" - ") + song->title.trimmed();
                    library->lstMaybe.AddItem(QString::number(song->SongID));
                    library->lstMusicTest.AddItem(song->artist);
                }
            });
        }
    });
    setRows(library->lists.lstTracks, tracks);
    library->NoDuplicateArtists();
}

void History::fillAddressList(const QString& kind)
{
    QComboBox* box = bar_.cmbAddress;
    QStringList texts;
    app::skipOnError([&] { texts = table().texts(kind); });
    {
        // Filling the list is no choice of the user's: nothing hears it.
        const QSignalBlocker quiet(box);
        box->setEditText(QString());
        if (auto* model = qobject_cast<QStringListModel*>(box->model())) {
            model->setStringList(texts);
        } else {
            box->clear();
            box->addItems(texts);
        }
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    if (bar_.cmbType->currentText() != kWeb || !window_.currentbrowser)
        return;
    const int current = window_.currentbrowser();
    if (current >= 0 && current < browser_.size() && browser_[current] && !browser_[current]->isHidden())
        bar_.txtAddress->setText(browser_[current]->url().toString());
}

void History::mnuHistory_Click()
{
    if (platform::MsgBox(QStringLiteral("Are you sure you want to delete all of your history?"), platform::Msg::YesNo,
                         QStringLiteral("Delete History"), window_.parent) != platform::Msg::Yes)
        return;
    app::skipOnError([&] { table().deleteEntries(); });
    const QSignalBlocker quiet(bar_.cmbAddress);
    bar_.cmbAddress->clear();
}

} // namespace corvane::web
