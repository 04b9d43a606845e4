#pragma once

#include <QString>
#include <QStringList>

namespace corvane::app {

// What a command line does to the rest of the main window: the address bar,
// the library, the cue list and the player's open-with list. The window's
// parts are behind it (WindowCommandTargets); tests record the calls.
class CommandTargets {
public:
    virtual ~CommandTargets() = default;

    // The running window comes forward, when it is shown.
    virtual void ActivateWindow() = 0;
    // txtAddress gets the text (a playlist path the user then confirms).
    virtual void setAddressText(const QString& text) = 0;
    // txtAddress gets the address and Enter is pressed there
    // (txtAddress_KeyDown with 13): the address bar opens it.
    virtual void openAddress(const QString& address) = 0;
    // Media files follow: the music tab opens at the next settings load, the
    // open-with count starts again, the cue head is not a path yet, and the
    // library's writes of this command begin one transaction.
    virtual void startMediaFiles() = 0;
    // The files of the command are in: the library's transaction commits.
    virtual void endMediaFiles() = 0;
    // lstOpenWith gets the file.
    virtual void AddOpenWith(const QString& path) = 0;
    // Both cue lists get the file at once: its path and its caption; the
    // cue list plays next, its head a path.
    virtual void CueFile(const QString& path, const QString& caption) = 0;
    // The library adds the file unless it holds it; true when it added it
    // (LibraryChanged).
    virtual bool AddMediaFromCommand(const QString& path) = 0;
    // tmrOpenWith starts: its 10th tick plays the first handed-over file.
    virtual void startOpenWith() = 0;
    // The library's lists are built again.
    virtual void Command1() = 0;
};

// One command line read: what it asks for.
struct CommandLine {
    enum class Kind { Idle, PlayList, WebAddress, MediaFiles };
    Kind kind = Kind::Idle;
    QString text;        // the command without its double quotes
    QStringList files;   // MediaFiles: the paths, at most kMaxFiles
    static constexpr int kMaxFiles = 1001;
};

// Reads a command line: empty or "Ready for command" is idle; a text that
// ends in "mpl" (its double quotes taken off) is a playlist path; one or
// more existing files, each in double quotes and apart by one blank, are
// media files whatever their paths hold; else a text holding ".com", ".uk",
// ".net", ".org", "http://" or "www." is a web address; anything else is
// taken for media files.
CommandLine readCommandLine(const QString& cmd);

// The text a handed-over file shows in the cue list: its name before the
// last ".".
QString cueCaption(const QString& path);

// The mailbox's work: executes command lines one after the other. A command
// handed over while another runs (the files let pending events run) waits
// until that one has ended.
class HandOver {
public:
    HandOver(CommandTargets* targets, QString& log) : targets_(targets), log_(log) {}

    void ExecuteCommand(const QString& cmd);

    void setTargets(CommandTargets* targets) { targets_ = targets; }
    bool running() const { return running_; }

private:
    void execute(const QString& cmd);
    bool addMediaFiles(const QStringList& files);

    CommandTargets* targets_;
    QString& log_;
    QStringList waiting_;
    bool running_ = false;
};

} // namespace corvane::app
