// The "Add Media" window: its life, its keys and the folder walk.
#include "library/addmedia/frmAddMedia.h"

#include "library/import/FolderWalk.h"
#include "library/import/ImportNames.h"
#include "library/import/Pacer.h"
#include "platform/desktop/Dialogs.h"
#include "platform/files/FileNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeView>

namespace corvane::library {

namespace {
const QString kNoneFound = QStringLiteral("None Found");

// Where the walk starts: the user's music folder, else the home folder.
QString startFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && QFileInfo(music).isDir())
        return music;
    return QDir::homePath();
}
} // namespace

frmAddMedia::frmAddMedia(std::shared_ptr<SongWriter> songs, const QString& mediaFile, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), songs_(std::move(songs)), mediaFile_(mediaFile), hooks_(std::move(hooks))
{
    tmrSearch.setInterval(10);
    buildControls();
    wireControls();
    Form_Resize();
}

frmAddMedia::~frmAddMedia()
{
    setWaitCursor(false);
}

// The hourglass while a walk is asked for and runs.
void frmAddMedia::setWaitCursor(bool on)
{
    if (on == waitCursor_)
        return;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    waitCursor_ = on;
}

void frmAddMedia::Form_Load()
{
    NoMouseOvers();
    try {
        datFolder.setDatabaseName(mediaFile_);
        datFolder.setRecordSource(QStringLiteral("SELECT * from tblFolder"));
        datFolder.Refresh();
    } catch (const std::exception&) {
    }
    Drive1->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        const QString name = volume.displayName();
        Drive1->addItem(name == root ? root : root + QStringLiteral("  [") + name + QLatin1Char(']'), root);
    }
    setDir1Path(startFolder());
    const int drive = Drive1->findData(QStorageInfo(dir1Path_).rootPath());
    if (drive >= 0)
        Drive1->setCurrentIndex(drive);
}

void frmAddMedia::Form_Activate()
{
    NoMouseOvers();
}

bool frmAddMedia::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(event);
}

void frmAddMedia::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Closing hides the window, unless the program is closing.
void frmAddMedia::closeEvent(QCloseEvent* event)
{
    if (hooks_.closing && hooks_.closing()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
    if (hooks_.enableMainWindow)
        hooks_.enableMainWindow();
    // A song "add file" wrote shows in the main window's lists once they
    // are reloaded; closed by its box the window has them reloaded too, or
    // the song would be missing there until something else reloads them.
    if (addedSinceReload_ && hooks_.reloadLists) {
        addedSinceReload_ = false;
        hooks_.reloadLists();
    }
}

bool frmAddMedia::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (watched == Drive1)
            lstPattern->setFocus();
        else if (watched == lstPattern)
            Dir1->setFocus();
        else if (watched == Dir1)
            cmdGetFiles_Click();
        else if (watched == lstFiles)
            imgAddOver_Click();
    }
    // The media and browser keys reach the main window's dispatcher through
    // the program's key forwarding, as this window passes its keys on.
    return QWidget::eventFilter(watched, event);
}

void frmAddMedia::setDir1Path(const QString& path)
{
    const QModelIndex index = folders_->index(path);
    if (index.isValid()) {
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
    dir1Path_ = path;
}

void frmAddMedia::Drive1_Change()
{
    const QString root = Drive1->currentData().toString();
    if (root.isEmpty() || !QFileInfo(root).isReadable())
        return; // the folder list stays where it was
    setDir1Path(root);
}

void frmAddMedia::setState(State state)
{
    state_ = state;
    const bool idle = state == State::Idle;
    cmdGetFiles->setEnabled(idle);
    for (skin::SkinButton* button : {&addAll, &add}) {
        button->plain->setEnabled(idle);
        button->over->setEnabled(idle);
        if (!idle)
            button->over->hide();
    }
}

void frmAddMedia::deleteWhenIdle()
{
    hide();
    stop_ = true;
    deleteWhenIdle_ = true;
    if (state_ == State::Requested) { // a walk asked for but not begun
        tmrSearch.stop();
        setWaitCursor(false);
        setState(State::Idle);
    }
    if (!busy())
        deleteLater();
}

bool frmAddMedia::keepGoing() const
{
    return !stop_ && !(hooks_.closing && hooks_.closing());
}

// Back to idle after a walk or an import.
void frmAddMedia::endOfWork()
{
    setState(State::Idle);
    if (deleteWhenIdle_)
        deleteLater();
}

void frmAddMedia::cmdGetFiles_Click()
{
    if (busy())
        return;
    setWaitCursor(true);
    fraSearch->show();
    lblDirectory->setText(platform::displayFileName(dir1Path_));
    files.Clear();
    lblTotalFiles->setText(QStringLiteral("0"));
    WalkTicks = 0;
    setState(State::Requested);
    tmrSearch.start();
}

void frmAddMedia::tmrSearch_Timer()
{
    ++WalkTicks;
    if (WalkTicks != 5)
        return;
    tmrSearch.stop();
    setState(State::Walking);
    FolderWalk::Result result;
    try {
        result = SearchFolder(dir1Path_);
    } catch (const std::exception&) {
        // What was listed so far stays.
    }
    showWalkProgress();
    if (files.ListCount() == 0)
        files.AddItem(kNoneFound);
    else
        lblTotalFiles->setText(QString::number(files.ListCount()));
    fraSearch->hide();
    setWaitCursor(false);
    reportSkippedFolders(result.skippedFolders);
    endOfWork();
}

FolderWalk::Result frmAddMedia::SearchFolder(const QString& srcFol)
{
    found_.clear();
    walkCount_ = 0;
    walkFolder_ = srcFol;
    format_ = lstPattern->currentItem() ? lstPattern->currentItem()->text() : QString();
    Pacer pacer(paceMs_);
    FolderWalk::Visitor visitor;
    visitor.files = [this](const QString& folder, const QStringList& paths) { GetFiles(folder, paths); };
    visitor.subFolders = [this] {
        if (!hooks_.includeSubFolders || hooks_.includeSubFolders())
            return true;
        showWalkProgress();
        const int answer = platform::MsgBox(
            QStringLiteral("Sub folders are not currently being search because of you preferences.\n"
                           "Would you like to search sub folders?"),
            platform::Msg::YesNo, QStringLiteral("Search sub folders?"), this);
        return (hooks_.subFoldersTicked && hooks_.subFoldersTicked()) || answer == platform::Msg::Yes;
    };
    visitor.pace = [this, &pacer] { return paceWalk(pacer); };
    return FolderWalk::run(srcFol, visitor);
}

void frmAddMedia::reportSkippedFolders(int skippedFolders)
{
    if (skippedFolders > 0 && !stop_) {
        platform::MsgBox(skippedFolders == 1
                             ? QStringLiteral("1 folder could not be read and was skipped: the files in it are not listed.")
                             : QStringLiteral("%1 folders could not be read and were skipped: the files in them are not "
                                              "listed.")
                                   .arg(skippedFolders),
                         platform::Msg::Exclamation, QStringLiteral("Searching Directory"), this);
    }
}

// Lists the media files among a folder's files that the format list takes.
void frmAddMedia::GetFiles(const QString& folder, const QStringList& paths)
{
    walkFolder_ = folder;
    for (const QString& path : paths) {
        if (passesFormat(format_, path)) {
            found_.append(path);
            ++walkCount_;
        }
    }
}

// Shows the walk's progress and lets events run, at most once per interval.
bool frmAddMedia::paceWalk(Pacer& pacer)
{
    if (pacer.due()) {
        showWalkProgress();
        QApplication::processEvents();
        // The format list may have changed meanwhile; the next files take it.
        format_ = lstPattern->currentItem() ? lstPattern->currentItem()->text() : QString();
    }
    return keepGoing();
}

void frmAddMedia::showWalkProgress()
{
    files.AddItems(found_);
    found_.clear();
    lblTotalFiles->setText(QString::number(walkCount_));
    lblDirectory->setText(platform::displayFileName(walkFolder_));
}

} // namespace corvane::library
