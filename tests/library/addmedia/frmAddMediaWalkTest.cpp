// The "Add Media" window's walk: what it lists, what it asks, what it tells,
// and that it stays responsive and cannot be started twice.
#include "library/AddMediaTestSupport.h"
#include "support/MediaTree.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <sys/stat.h>

using namespace corvane;
using platform::Msg::No;
using platform::Msg::Yes;

namespace {

// The exact prompt the walk shows when the sub folder preference is off; each test compares the
// shown question against it in full, so it has to match character for character.
const QString kQuestion = "Sub folders are not currently being search because of you preferences.\n"
                          "Would you like to search sub folders?";

// Shares the fixture's dialog, its recorded dialogs and queued answers; touch makes an empty file
// at a path relative to the fixture's music folder, with the folders on the way.
class AddMediaWalk : public test::AddMediaFixture {
protected:
    void touch(const char* relative) { test::touchFile(music.path(), relative); }
};

TEST_F(AddMediaWalk, TheWalkListsTheMediaFilesAndCountsThem)
{
    // Three of these are no media to the walk: "cover.jpg", "notes.txt" and "a/Song.midi"; ".AVI"
    // in capitals and ".jpeg" are taken.
    for (const char* file : {"Abba - Waterloo.mp3", "cover.jpg", "b/Clip.AVI", "b/notes.txt", "a/x.jpeg",
                             "a/deep/Song.wma", "a/Song.midi"})
        touch(file);
    // A count left over from an earlier walk, so the check below shows that starting a walk puts
    // it back to "0".
    dialog->lblTotalFiles->setText("12"); // left from an earlier walk
    dialog->cmdGetFiles_Click();
    EXPECT_FALSE(dialog->fraSearch->isHidden());
    EXPECT_EQ(dialog->lblTotalFiles->text(), "0");
    // The real timer is stopped so that only the hand-driven ticks below run the search, not the
    // event loop.
    dialog->tmrSearch.stop();
    for (int tick = 1; tick < 5; ++tick)
        dialog->tmrSearch_Timer();
    EXPECT_TRUE(listed().isEmpty()); // the walk starts at the fifth tick
    dialog->tmrSearch_Timer();
    // The chosen folder's own file comes first, then the folders in name order, each folder's
    // files before the folders below it: "a/x.jpeg", then "a/deep", then "b".
    EXPECT_EQ(listed(), QStringList({"Abba - Waterloo.mp3", "a/x.jpeg", "a/deep/Song.wma", "b/Clip.AVI"}));
    EXPECT_EQ(dialog->lblTotalFiles->text(), "4");
    EXPECT_TRUE(dialog->fraSearch->isHidden());
    EXPECT_FALSE(dialog->busy());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // The format list decides, "*.mpeg" by its last three letters.
    dialog->lstPattern->setCurrentRow(10);
    ASSERT_EQ(dialog->lstPattern->currentItem()->text(), "*.mpeg");
    getFiles();
    EXPECT_EQ(listed(), QStringList({"a/x.jpeg"}));
}

TEST_F(AddMediaWalk, AnEmptyFolderShowsNoneFoundAsksNothingAndCannotBeAdded)
{
    // With the preference off and nothing in the folder, no question is asked: the walk only asks
    // when something is there.
    includeSubFolders = false;
    getFiles();
    EXPECT_EQ(listed(), QStringList({"None Found"}));
    EXPECT_EQ(dialog->lblTotalFiles->text(), "0");
    EXPECT_TRUE(dialogs.shown.isEmpty());

    dialog->show();
    // Only the "None Found" entry is listed, so adding all keeps the window open, reloads nothing
    // and stores nothing.
    dialog->imgAddAllOver_Click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(AddMediaWalk, WithoutTheSubFolderPreferenceTheWalkAsks)
{
    touch("top.mp3");
    touch("below/low.mp3");
    includeSubFolders = false;
    const struct {
        int answer;
        bool ticked;
        QStringList listed;
    } cases[] = {
        {Yes, false, {"top.mp3", "below/low.mp3"}},
        {No, false, {"top.mp3"}},
        {No, true, {"top.mp3", "below/low.mp3"}}, // the preferences' box is ticked
    };
    for (const auto& c : cases) {
        // Each round clears the shown dialogs and queues one answer, so the single question
        // checked below belongs to this walk alone.
        dialogs.shown.clear();
        dialogs.answers.enqueue(c.answer);
        subFoldersTicked = c.ticked;
        getFiles();
        EXPECT_EQ(listed(), c.listed) << c.answer << c.ticked;
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].prompt, kQuestion);
        EXPECT_EQ(dialogs.shown[0].title, "Search sub folders?");
        EXPECT_EQ(dialogs.shown[0].style, platform::Msg::YesNo);
    }
    // Asked also when the chosen folder has no folders below it.
    dialogs.shown.clear();
    // This folder holds only "low.mp3" and no folders, yet the question still comes.
    dialog->setDir1Path(music.path() + "/below");
    getFiles();
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(AddMediaWalk, AFolderThatCannotBeReadIsSkippedAndTheUserIsTold)
{
    for (const char* file : {"a/1.mp3", "locked/2.mp3", "z/3.mp3"})
        touch(file);
    // The tree is opened to every user so that the walk, run as a user without rights, can reach
    // every folder except the one locked with mode 0.
    test::openToEveryone(music.path());
    const QByteArray locked = QFile::encodeName(music.path() + "/locked");
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    {
        test::FilesAsNobody nobody;
        getFiles();
    }
    ::chmod(locked.constData(), 0755);
    EXPECT_EQ(listed(), QStringList({"a/1.mp3", "z/3.mp3"}));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].prompt, "1 folder could not be read and was skipped: the files in it are not listed.");
    EXPECT_EQ(dialogs.shown[0].title, "Searching Directory");
}

TEST_F(AddMediaWalk, EventsRunDuringTheWalkWhichCannotBeStartedAgain)
{
    test::makeMediaTree(music.path(), 300); // six albums: a pause after each folder
    // A pace interval of 0 lets events run at every pause of the walk, so the probe below gets
    // many turns.
    dialog->setPaceInterval(0);
    QStringList counts;
    int enabledWhileWalking = 0;
    QTimer probe; // runs whenever the walk lets events run
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!dialog->busy())
            return;
        counts << dialog->lblTotalFiles->text();
        // The three flags are summed as numbers; a total of zero means all three buttons were
        // disabled at every turn.
        enabledWhileWalking += dialog->cmdGetFiles->isEnabled() + dialog->addAll.over->isEnabled() +
                               dialog->add.over->isEnabled();
        // Both clicks come while the walk is on the stack; the checks below show that neither
        // started anything: 300 files listed once and nothing stored.
        dialog->cmdGetFiles_Click(); // a second walk
        dialog->imgAddAllOver_Click(); // an import of what is listed so far
    });
    probe.start();
    getFiles();
    probe.stop();
    ASSERT_GE(counts.size(), 5);
    for (qsizetype i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i - 1].toInt(), counts[i].toInt());
    EXPECT_EQ(enabledWhileWalking, 0);
    EXPECT_EQ(listed().size(), 300); // once
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(dialog->cmdGetFiles->isEnabled());
    EXPECT_TRUE(dialog->addAll.over->isEnabled());
}

TEST_F(AddMediaWalk, UnloadedDuringAWalkItStopsAndGoesWhenIdle)
{
    test::makeMediaTree(music.path(), 300);
    dialog->setPaceInterval(0);
    // Ownership leaves the fixture so that the window's own deferred deletion can be watched
    // through the QPointer without a second delete.
    QPointer<library::frmAddMedia> window = dialog.release();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Deletion is asked for only once the walk has listed at least one file.
        if (window && window->busy() && window->files.ListCount() > 0)
            window->deleteWhenIdle();
    });
    probe.start();
    window->cmdGetFiles_Click();
    window->tmrSearch.stop();
    // The loop ends early if the window goes away, so no tick runs on a deleted window.
    for (int tick = 1; tick <= 5 && window; ++tick)
        window->tmrSearch_Timer();
    probe.stop();
    ASSERT_TRUE(window); // not while its walk was on the stack
    EXPECT_LT(window->files.ListCount(), 300);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Runs the pending deferred deletes; only now does the window go and the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

} // namespace
