#include "app/handover/HandOver.h"
#include "library/import/Pacer.h"

#include "core/Useful.h"

#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <exception>

namespace corvane::app {

namespace {

const QString kIdle = QStringLiteral("Ready for command");

// An address: a scheme and "://" at its start, or one of the marks anywhere.
bool looksLikeWebAddress(const QString& item)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(item).hasMatch())
        return true;
    const QString lower = item.toLower();
    for (const char* mark : {".com", ".uk", ".net", ".org", "http://", "www."})
        if (lower.contains(QLatin1String(mark)))
            return true;
    return false;
}

QString itemsWere(int count)
{
    return count == 1 ? QStringLiteral("1 item was") : QStringLiteral("%1 items were").arg(count);
}

} // namespace

QStringList itemsOfLine(const QString& line)
{
    if (line.isEmpty())
        return {};
    QString inner = line;
    if (inner.startsWith(QLatin1Char('"')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('"')))
        inner.chop(1);
    return inner.split(QStringLiteral("\" \""));
}

CommandLine readCommandLine(const platform::HandedCommand& command)
{
    CommandLine line;
    const QStringList& items = command.items;
    const bool oneItem = items.size() == 1 && command.refusedItems == 0 && command.itemsLeft == 0;
    if (items.isEmpty() || (oneItem && items.first() == kIdle))
        return line;
    // Only a command of one item can be a playlist or an address; a file
    // that is there is a file whatever its name holds.
    if (oneItem && Useful::IsPlayListFile(items.first())) {
        line.kind = CommandLine::Kind::PlayList;
        line.text = items.first();
        return line;
    }
    if (oneItem && !platform::fileExists(items.first()) && looksLikeWebAddress(items.first())) {
        line.kind = CommandLine::Kind::WebAddress;
        line.text = items.first();
        return line;
    }
    line.kind = CommandLine::Kind::MediaFiles;
    line.filesLeft = command.itemsLeft;
    for (QString path : items) {
        if (path.trimmed().isEmpty())
            break;
        if (line.files.size() == CommandLine::kMaxFiles) {
            ++line.filesLeft;
            continue;
        }
        if (path.contains(QLatin1Char('~')))
            path = Useful::GetRealPath(path);
        line.files << path;
    }
    return line;
}

QString cueCaption(const QString& path)
{
    const QString name = Useful::GetFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString HandOver::ExecuteCommand(const platform::HandedCommand& command)
{
    return execute(command, command.line());
}

QString HandOver::execute(const platform::HandedCommand& command, const QString& logLine)
{
    if (!log_.isEmpty())
        log_ += QStringLiteral("\r\n");
    log_ += QStringLiteral("Excuted with command: ") + logLine;

    const CommandLine line = readCommandLine(command);
    QStringList told;
    if (command.refusedItems > 0)
        told << itemsWere(command.refusedItems) +
                    QStringLiteral(" not taken: longer than %1 bytes, or holding a NUL byte.").arg(platform::kMaxItemBytes);
    if (line.filesLeft > 0)
        told << library::filesWere(line.filesLeft) +
                    QStringLiteral(" left out: a command line hands over at most %1 at a time.").arg(CommandLine::kMaxFiles);
    library::NotAdded notAdded;
    bool libraryChanged = false;
    switch (line.kind) {
    case CommandLine::Kind::Idle: break;
    case CommandLine::Kind::PlayList: targets_->setAddressText(line.text); return told.join(QLatin1Char('\n'));
    case CommandLine::Kind::WebAddress: targets_->openAddress(line.text); return told.join(QLatin1Char('\n'));
    case CommandLine::Kind::MediaFiles: libraryChanged = addMediaFiles(line.files, notAdded); break;
    }
    targets_->startOpenWith();
    if (libraryChanged)
        targets_->Command1();
    told << notAdded.lines();
    return told.join(QLatin1Char('\n'));
}

// Each file joins the open-with list, the cue list (path and caption at
// once, so the two lists stay side by side) and the library. An error ends
// the list there; the files before it stay. True when the library took a
// file; what it could not take is counted.
bool HandOver::addMediaFiles(const QStringList& files, library::NotAdded& notAdded)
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
            const library::FileAdded added = targets.AddMediaFromCommand(path);
            notAdded.count(added);
            changed = changed || added != library::FileAdded::Known;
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
