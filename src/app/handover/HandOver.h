#pragma once

#include "library/import/NotAdded.h"
#include "platform/instance/CommandSocket.h"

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
    // The library adds the file unless it holds it, and tells what came of
    // it; anything but Known counts as a change (LibraryChanged).
    virtual library::FileAdded AddMediaFromCommand(const QString& path) = 0;
    // tmrOpenWith starts: its 10th tick plays the first handed-over file.
    virtual void startOpenWith() = 0;
    // The library's lists are built again.
    virtual void Command1() = 0;
};

// One command line read: what it asks for.
struct CommandLine {
    enum class Kind { Idle, PlayList, WebAddress, MediaFiles };
    Kind kind = Kind::Idle;
    QString text;        // PlayList, WebAddress: the command's one item
    QStringList files;   // MediaFiles: the paths, at most kMaxFiles
    int filesLeft = 0;   // MediaFiles: the items past kMaxFiles
    static constexpr int kMaxFiles = 1001;
};

// Reads a command's items. None, or only "Ready for command", is idle. A
// command of one item (none refused) is a playlist path when the item ends
// in "mpl", else a web address when it is no existing file and starts with
// a scheme and "://" or holds ".com", ".uk", ".net", ".org", "http://" or
// "www.". Anything else is media files: the items up to the first empty one.
CommandLine readCommandLine(const platform::HandedCommand& command);

// The items of a command's one-line form: apart at each quote, blank,
// quote, the quotes at its two ends taken off.
QStringList itemsOfLine(const QString& line);

// The text a handed-over file shows in the cue list: its name before the
// last ".".
QString cueCaption(const QString& path);

// The mailbox's work: carries out command lines. The mailbox runs them one
// after the other.
class HandOver {
public:
    HandOver(CommandTargets* targets, QString& log) : targets_(targets), log_(log) {}

    // Carries out one command and answers what its sender is told: what was
    // not carried out, one line per reason; empty when all of it was.
    QString ExecuteCommand(const platform::HandedCommand& command);
    // A command in its one-line form.
    QString ExecuteCommand(const QString& line) { return execute(platform::HandedCommand{itemsOfLine(line)}, line); }

    void setTargets(CommandTargets* targets) { targets_ = targets; }

private:
    // Logs the command as `logLine`, then carries it out.
    QString execute(const platform::HandedCommand& command, const QString& logLine);
    bool addMediaFiles(const QStringList& files, library::NotAdded& notAdded);

    CommandTargets* targets_;
    QString& log_;
};

} // namespace corvane::app
