#pragma once

#include "data/DataControl.h"
#include "library/import/FileList.h"
#include "library/import/FolderWalk.h"
#include "library/import/SongWriter.h"
#include "skin/SkinButton.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;

namespace corvane::library {

class Pacer;

// The "Add Media" window: walks a chosen folder and the folders below it for
// media files, lists them, and adds them all ("add folder") or one typed
// path ("add file") to the library. One instance for the program's life;
// closing hides it.
class frmAddMedia : public QWidget {
    Q_OBJECT
public:
    // What the window reaches of the main window.
    struct Hooks {
        std::function<void()> showMainWindow;
        std::function<void()> enableMainWindow;
        std::function<void()> reloadLists;             // the main window reloads its lists
        std::function<bool()> includeSubFolders;       // the preference Include_Sub_Folders
        std::function<bool()> subFoldersTicked;        // the preferences' "sub folders" box
        std::function<bool()> closing;                 // the program is closing (mainclose)
    };

    // `mediaFile` is the media database file (for datFolder and the drive
    // the "add file" box offers).
    frmAddMedia(std::shared_ptr<SongWriter> songs, const QString& mediaFile, Hooks hooks, QWidget* parent = nullptr);
    ~frmAddMedia() override;

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void NoMouseOvers();

    // Writes one song (artist and title cleaned as stored); the new SongID,
    // or nothing when the file is no media file or a text is too long.
    std::optional<qint64> addfile(const QString& thepath, const QString& theartist, const QString& thetitle);

    void cmdGetFiles_Click();
    void tmrSearch_Timer();
    void imgAddAllOver_Click(); // "add folder"
    void imgAddOver_Click();    // "add file"
    void imgBackOver_Click();   // "cancel"
    void Drive1_Change();

    // The folder Dir1 shows as chosen.
    QString Dir1Path() const { return dir1Path_; }
    void setDir1Path(const QString& path);

    // A walk has been asked for or runs, or "add folder" runs.
    bool busy() const { return state_ != State::Idle; }
    // The window is unloaded while busy: the work stops at its next pause
    // and the window deletes itself when it is idle.
    void deleteWhenIdle();
    // How often a long walk or import shows progress and lets events run.
    void setPaceInterval(int ms) { paceMs_ = ms; }

    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListWidget* lstPattern = nullptr;
    QPushButton* cmdGetFiles = nullptr;
    QLabel* lblFiles = nullptr;
    QListView* lstFiles = nullptr;
    FileList files; // lstFiles' entries
    QLabel* lblTotalFilesLabel = nullptr;
    QLabel* lblTotalFiles = nullptr;
    QGroupBox* fraSearch = nullptr;
    QLabel* lblDirectory = nullptr;
    skin::SkinImage* imgBG = nullptr;
    QFrame* fraControls = nullptr;
    skin::SkinImage* imgControlsBG = nullptr;
    skin::SkinButton addAll; // imgAddAll / imgAddAllOver: "add folder"
    skin::SkinButton add;    // imgAdd / imgAddOver: "add file"
    skin::SkinButton back;   // imgBack / imgBackOver: "cancel"

    data::DataControl datFolder;
    QTimer tmrSearch;
    int WalkTicks = 0;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Requested, Walking, Adding };

    void buildControls();
    void wireControls();
    void setState(State state);
    void setWaitCursor(bool on);
    FolderWalk::Result SearchFolder(const QString& srcFol);
    void reportSkippedFolders(int skippedFolders);
    void GetFiles(const QString& folder, const QStringList& paths);
    bool paceWalk(Pacer& pacer);
    void showWalkProgress();
    bool keepGoing() const;
    void endOfWork();

    std::shared_ptr<SongWriter> songs_;
    QString mediaFile_;
    Hooks hooks_;
    QFileSystemModel* folders_ = nullptr;
    skin::HoverReset hovers_;
    QString dir1Path_;
    State state_ = State::Idle;
    int paceMs_ = 50;
    bool stop_ = false;
    bool deleteWhenIdle_ = false;
    bool waitCursor_ = false;
    bool addedSinceReload_ = false; // "add file" added a song the lists do not show yet
    // Walk progress not yet shown.
    QStringList found_;
    QString format_;
    QString walkFolder_;
    int walkCount_ = 0;
};

} // namespace corvane::library
