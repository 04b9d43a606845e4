// The "Add Media" window's three buttons: "add folder", "add file" and
// "cancel", and the writer of new songs they share.
#include "library/addmedia/frmAddMedia.h"

#include "library/import/ImportNames.h"
#include "library/import/NotAdded.h"
#include "library/import/Pacer.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/FileNames.h"

#include <QApplication>
#include <algorithm>
#include <QFileInfo>
#include <QListView>
#include <QStorageInfo>

namespace corvane::library {

namespace {

const QString kNoneFound = QStringLiteral("None Found");
const QString kAddingMedia = QStringLiteral("Adding Media");

void report(const NotAdded& notAdded, QWidget* parent)
{
    if (notAdded.total() == 0)
        return;
    platform::MsgBox(notAdded.lines().join(QLatin1Char('\n')), platform::Msg::Exclamation, kAddingMedia, parent);
}

} // namespace

std::optional<qint64> frmAddMedia::addfile(const QString& thepath, const QString& theartist, const QString& thetitle)
{
    return addMediaFile(*songs_, thepath, theartist, thetitle);
}

// "add folder": every listed file, in one transaction; the lists are
// reloaded once at the end.
void frmAddMedia::imgAddAllOver_Click()
{
    if (busy() || files.ListCount() == 0 || files.List(0) == kNoneFound)
        return;
    setState(State::Adding);
    const QStringList entries = files.items();
    NotAdded notAdded;
    const auto media = std::count_if(entries.begin(), entries.end(),
                                     [](const QString& entry) { return mediaKind(entry) != MediaKind::None; });
    qsizetype reached = entries.size(); // where the import stopped
    try {
        ImportScope scope(*songs_);
        Pacer pacer(paceMs_);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (pacer.due()) {
                lstFiles->setCurrentIndex(files.index(static_cast<int>(i)));
                QApplication::processEvents();
                if (!keepGoing()) {
                    reached = i;
                    break;
                }
            }
            const QString& entry = entries.at(i);
            if (mediaKind(entry) == MediaKind::None)
                continue;
            const TrackName name = splitTrackFileName(entry);
            if (!name.extensionCut) {
                ++notAdded.noTitle;
                continue;
            }
            try {
                if (!addfile(entry, name.artist, name.title))
                    ++notAdded.tooLong;
            } catch (const std::exception&) {
                ++notAdded.failed;
            }
        }
        scope.commit();
    } catch (const std::exception&) {
        // The import could not begin or commit: nothing of it was kept.
        notAdded.failed = static_cast<int>(media) - notAdded.tooLong - notAdded.noTitle;
    }
    if (!keepGoing()) {
        // The program closes (or the window goes): what was written stays,
        // and nothing more is shown or reloaded.
        const auto notReached = std::count_if(entries.begin() + reached, entries.end(), [](const QString& entry) {
            return mediaKind(entry) != MediaKind::None;
        });
        qWarning("Corvane: adding media stopped as the program closed: %lld files were not reached",
                 static_cast<long long>(notReached));
    } else {
        if (hooks_.showMainWindow)
            hooks_.showMainWindow();
        if (hooks_.reloadLists)
            hooks_.reloadLists();
        addedSinceReload_ = false;
        files.Clear();
        lblTotalFiles->setText(QStringLiteral("0"));
        close();
        report(notAdded, parentWidget());
    }
    endOfWork();
}

// "add file": one path typed or taken from the list.
void frmAddMedia::imgAddOver_Click()
{
    if (busy())
        return;
    try {
        const QModelIndex selected = lstFiles->currentIndex();
        const QString offered = selected.isValid() ? files.List(selected.row())
                                                   : QStorageInfo(QFileInfo(mediaFile_).absolutePath()).rootPath();
        const auto answer = platform::dialogs().InputBox(
            QStringLiteral("What is the path of the song you would like to add?"), kAddingMedia, offered, this);
        if (!answer || answer->isEmpty() || !platform::fileExists(*answer) || mediaKind(*answer) == MediaKind::None)
            return;
        const TrackName name = splitTrackFileName(*answer);
        if (!name.extensionCut)
            return;
        NotAdded notAdded;
        if (!addfile(*answer, name.artist, name.title))
            ++notAdded.tooLong;
        else
            addedSinceReload_ = true;
        report(notAdded, this);
    } catch (const std::exception&) {
        // Any error ends the action silently.
    }
}

// "cancel": back to the main window, its lists reloaded.
void frmAddMedia::imgBackOver_Click()
{
    if (hooks_.showMainWindow)
        hooks_.showMainWindow();
    if (hooks_.reloadLists)
        hooks_.reloadLists();
    addedSinceReload_ = false;
    close();
}

} // namespace corvane::library
