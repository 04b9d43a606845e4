/*
 * Runs the library's maintenance actions one at a time, with busy_ as the guard. The clean-up
 * resets the task panel, asks for confirmation, then builds a LibraryCleanUp child: its status and
 * counter signals feed the panel's labels, and its finished signal lands in cleanUpEnded. Emptying
 * and resetting call the store directly and return false on failure. Every clean-up path ends in
 * endSteps, which reloads the lists, hides the frame and clears busy, while setBusy keeps the wait
 * cursor pushed once at most.
 */
#include "library/page/LibraryMaintenance.h"

#include "core/Links.h"
#include "library/maintenance/GoneSongs.h"
#include "library/page/LibraryPart.h"
#include "library/store/LibraryStore.h"
#include "platform/desktop/Dialogs.h"
#include "player/PlayerPart.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtDebug>
#include <utility>

namespace corvane::library {

LibraryMaintenance::LibraryMaintenance(LibraryPart& library, player::PlayerPart& player)
    : library_(library), player_(player)
{
}

LibraryMaintenance::~LibraryMaintenance()
{
    delete cleanUp_; // stops its search; what was not committed is rolled back
    // The override cursor is a stack, so the one setBusy pushed is popped if this object goes
    // while busy; otherwise the wait cursor would stay.
    if (hourglass_)
        QApplication::restoreOverrideCursor();
}

void LibraryMaintenance::setBusy(bool busy)
{
    // A repeated state changes nothing and emits nothing, so busyChanged fires only on a real
    // change.
    if (busy == busy_)
        return;
    busy_ = busy;
    // hourglass_ records whether this object has a cursor pushed, so each setOverrideCursor is
    // matched by exactly one restoreOverrideCursor.
    if (busy != hourglass_) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        hourglass_ = busy;
    }
    emit busyChanged(busy);
}

void LibraryMaintenance::mnuCleanUp_Click()
{
    // A second request while an action runs is ignored, even if the menu entry was not yet
    // disabled.
    if (busy_)
        return;
    PlaylistPanel& task = library_.playlists;
    task.lblDuplicatesNoRemoved->setText(QStringLiteral("0"));
    task.lblFoundNo->setText(QStringLiteral("0"));
    task.lblTask->setText(QStringLiteral("Cleanup in progress, please wait..."));
    task.lblFound->setText(QStringLiteral("Duplicates found:"));
    task.lblDuplicatesRemoved->setText(QStringLiteral("Duplicates removed:"));

    // CleanUpAge is an optional link; without it the question says 0 days.
    const qint64 age = library_.window.CleanUpAge ? library_.window.CleanUpAge() : 0;
    const int answer = platform::MsgBox(
        QStringLiteral("Your last duplicate clean up was: %1 days ago.\r\nThis may take a long time depending on how "
                       "many media files are in your library, are you sure you want to continue?")
            .arg(age),
        platform::Msg::YesNo, QStringLiteral("Clean-up Duplicates"), library_.playlists.fraTask->window());
    // A "No" still goes through endSteps, so the lists reload and the frame hides; busy is still
    // false there, so setBusy(false) does nothing.
    if (answer != platform::Msg::Yes)
        return endSteps();

    task.fraTask->show();
    task.fraTask->raise();
    // Busy is set before the clean-up is built, so a throwing constructor still reaches endSteps,
    // which clears it.
    setBusy(true);
    try {
        // Parented to this object, so the destructor or cleanUpEnded deletes it.
        cleanUp_ = new LibraryCleanUp(library_.store(), cleanUpOptions, this);
    } catch (const std::exception& error) { // the library cannot be opened
        qWarning("Corvane: the clean-up could not start: %s", error.what());
        return endSteps();
    }
    connect(cleanUp_, &LibraryCleanUp::statusChanged, task.lblStatus, &QLabel::setText);
    // The found and removed counts replace the zeros written to the labels above.
    connect(cleanUp_, &LibraryCleanUp::countersChanged, this, [&task](qint64 found, qint64 removed) {
        task.lblFoundNo->setText(QString::number(found));
        task.lblDuplicatesNoRemoved->setText(QString::number(removed));
    });
    connect(cleanUp_, &LibraryCleanUp::finished, this, &LibraryMaintenance::cleanUpEnded);
    // Started only after every connection is made, so no early signal is lost.
    cleanUp_->start();
}

void LibraryMaintenance::cleanUpEnded(const CleanUpResult& result)
{
    // Only a Done outcome stamps the clean-up date through the cleanedUp link; Failed only logs,
    // and any other outcome does neither.
    if (result.outcome == CleanUpResult::Done) {
        // Dated only once every deletion is in the file.
        core::call(library_.window.cleanedUp);
        // The lists are pruned only when rows were actually removed.
        if (!result.removedSongIds.isEmpty())
            dropGone();
    } else if (result.outcome == CleanUpResult::Failed) {
        qWarning("Corvane: the clean-up ended without a change: %s", qUtf8Printable(result.error));
    }
    // The search object is done; it goes once control is back in the event
    // loop, not inside its own signal.
    if (cleanUp_)
        std::exchange(cleanUp_, nullptr)->deleteLater();
    endSteps();
}

void LibraryMaintenance::endSteps()
{
    // The reload runs for every ending: a refusal, a failed start or a finished search.
    library_.Command1();
    library_.playlists.fraTask->hide();
    setBusy(false);
}

void LibraryMaintenance::dropGone()
{
    LibraryStore& store = library_.store();
    // Both the cue list and the play queue drop songs whose IDs the store no longer has.
    dropGoneSongs(library_.cue, store);
    dropGoneSongs(player_.lstNowPlaying, store);
}

bool LibraryMaintenance::EmptyLibrary()
{
    if (busy_)
        return false;
    try {
        library_.store().EmptyLibrary();
    } catch (const std::exception& error) {
        qWarning("Corvane: the library could not be emptied: %s", error.what());
        return false;
    }
    // After emptying, no song is left, so both lists are pruned.
    dropGone();
    return true;
}

bool LibraryMaintenance::ResetPlayCounts()
{
    if (busy_)
        return false;
    try {
        library_.store().ResetPlayCounts();
    } catch (const std::exception& error) {
        qWarning("Corvane: the play counts could not be reset: %s", error.what());
        return false;
    }
    // No list is pruned: the songs are all still there.
    return true;
}

} // namespace corvane::library
