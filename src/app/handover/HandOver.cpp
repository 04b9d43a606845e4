#include "app/handover/HandOver.h"
#include "library/Pacer.h"

#include "core/Useful.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

namespace corvane::app {

namespace {

const QString kIdle = QStringLiteral("Ready for command");

QString withoutQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

// The items of a command line: its paths, apart at each quote, blank,
// quote, so that a path may hold any other character. Items are taken up to
// the first empty one, at most kMaxFiles.
QStringList filesOf(const QString& cmd)
{
    QStringList files;
    const QStringList items = cmd.split(QStringLiteral("\" \""));
    for (const QString& item : items) {
        if (files.size() == CommandLine::kMaxFiles || item.trimmed().isEmpty())
            break;
        QString path = withoutQuotes(item);
        if (path.contains(QLatin1Char('~')))
            path = Useful::GetRealPath(path);
        files << path;
    }
    return files;
}

bool allExistingFiles(const QStringList& files)
{
    if (files.isEmpty())
        return false;
    for (const QString& file : files)
        if (!QFileInfo(file).isFile())
            return false;
    return true;
}

bool looksLikeWebAddress(const QString& cmd)
{
    const QString lower = cmd.toLower();
    for (const char* mark : {".com", ".uk", ".net", ".org", "http://", "www."})
        if (lower.contains(QLatin1String(mark)))
            return true;
    return false;
}

} // namespace

CommandLine readCommandLine(const QString& cmd)
{
    CommandLine line;
    if (cmd.isEmpty() || cmd == kIdle)
        return line;
    line.text = withoutQuotes(cmd);
    if (Useful::IsPlayListFile(line.text)) {
        line.kind = CommandLine::Kind::PlayList;
        return line;
    }
    // A web address is never a file on this machine: files are media
    // whatever their folders are called.
    line.files = filesOf(cmd);
    if (!allExistingFiles(line.files) && looksLikeWebAddress(cmd)) {
        line.kind = CommandLine::Kind::WebAddress;
        line.files.clear();
        return line;
    }
    line.kind = CommandLine::Kind::MediaFiles;
    return line;
}

QString cueCaption(const QString& path)
{
    const QString name = Useful::GetFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

void HandOver::ExecuteCommand(const QString& cmd)
{
    waiting_ << cmd;
    if (running_)
        return; // runs once the one running now has ended
    running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    while (!waiting_.isEmpty())
        execute(waiting_.takeFirst());
}

void HandOver::execute(const QString& cmd)
{
    if (!log_.isEmpty())
        log_ += QStringLiteral("\r\n");
    log_ += QStringLiteral("Excuted with command: ") + cmd;

    const CommandLine line = readCommandLine(cmd);
    bool libraryChanged = false;
    switch (line.kind) {
    case CommandLine::Kind::Idle: break;
    case CommandLine::Kind::PlayList: targets_->setAddressText(line.text); return;
    case CommandLine::Kind::WebAddress: targets_->openAddress(line.text); return;
    case CommandLine::Kind::MediaFiles: libraryChanged = addMediaFiles(line.files); break;
    }
    targets_->startOpenWith();
    if (libraryChanged)
        targets_->Command1();
}

// Each file joins the open-with list, the cue list (path and caption at
// once, so the two lists stay side by side) and the library. An error ends
// the list there; the files before it stay. True when the library took a
// file.
bool HandOver::addMediaFiles(const QStringList& files)
{
    CommandTargets& targets = *targets_;
    targets.startMediaFiles();
    struct End {
        CommandTargets& targets;
        ~End() { targets.endMediaFiles(); }
    } end{targets};
    bool changed = false;
    library::Pacer pacer(50);
    try {
        for (const QString& path : files) {
            const QString caption = cueCaption(path);
            targets.AddOpenWith(path);
            targets.CueFile(path, caption);
            changed = targets.AddMediaFromCommand(path) || changed;
            // Events run as the files go in, at most every 50 ms: the window
            // stays responsive without repainting its lists per file.
            if (pacer.due())
                QCoreApplication::processEvents();
        }
    } catch (const std::exception&) {
    }
    return changed;
}

} // namespace corvane::app
