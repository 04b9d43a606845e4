#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvane::platform {

// Where the desktop keeps the user's own programs and default programs.
struct DesktopFolders {
    QString dataHome;   // $XDG_DATA_HOME, else $HOME/.local/share
    QString configHome; // $XDG_CONFIG_HOME, else $HOME/.config
    // From the environment; a variable unset, empty or relative counts as
    // unset. Both empty when neither it nor HOME gives a folder.
    static DesktopFolders fromEnvironment();
};

// The program's word of a desktop entry's Exec line for `path`, as it stands
// in the file: the path as it is when no character of it needs quoting, else
// in double quotes with a backslash before ", `, $ and \, and then every
// backslash doubled (a value's own escape, which readers undo first).
// Nothing when the path has a control character, is no UTF-8 or holds "%"
// (the Exec line's field codes).
std::optional<QByteArray> desktopExecWord(const QByteArray& path);

// `mimeapps` (a mimeapps.list) with `desktopId` the first entry of
// `mimeType` in its first [Default Applications] group; the entries of
// other programs stay after it, every other byte stays as it is. A missing
// line goes right after the group's heading, a missing group at the end.
QByteArray withDefaultApplication(const QByteArray& mimeapps, const QByteArray& mimeType,
                                  const QByteArray& desktopId);

struct Association {
    bool refused = false;         // the program's path cannot stand in an Exec line: nothing written
    bool entryWritten = false;    // applications/corvane.desktop
    bool defaultsWritten = false; // mimeapps.list
};

// Makes `programPath` the user's program for MP3 files (audio/mpeg): the
// desktop entry corvane.desktop in dataHome/applications and its first
// place in configHome/mimeapps.list. Writes only what would change, each
// file whole or not at all (a link stays a link, a file keeps its mode); a
// folder that cannot be written is skipped. After a new desktop entry the
// desktop's cache of the folder is brought up to date by
// update-desktop-database, found on `pathVariable` and not waited for.
Association associateMp3(const QByteArray& programPath, const DesktopFolders& folders,
                         const QByteArray& pathVariable);

// The same for the program running, in the environment's folders.
Association associateMp3WithThisProgram();

} // namespace corvane::platform
