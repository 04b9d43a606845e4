#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>
#include <stdexcept>

// The player's only way to sound and video: one procedure per device
// command, each building its command text, sending it through the
// multimedia command engine (platform::mciEngine) and turning the reply into
// a plain value. A device is addressed by its alias ("a" or "b").
//
// Commands answer "Success" or the engine's error text; numeric queries -1
// on failure; the mode query "ERROR". Volumes are 0 to 100 here and ten
// times that on the device; speeds are percentages, ten times that on the
// device (1000 = normal). Positions and lengths are in the device's working
// time format, frames after any length query.
namespace corvane::Media {

// A division by a zero length (or a rate past 32 bits) in MciGetFrameRate;
// the caller's error handling decides what happens.
class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens FileName under Alias with its picture inside window hWndParent.
// The command names the file by its short path (platform::shortPathFor: a
// short stand-in for an existing file, else FileName as it is), as one
// word (platform::mciFileToken): the absolute path in double quotes, or an
// escaped file URI when it holds a double quote, CR or LF. A command that
// would not fit its 255-character buffer (a long name that is no file) is
// not sent and answers the engine's "does not fit" error text.
QString MciOpen(WId hWndParent, const QString& Alias, const QString& FileName, const QString& DeviceType);

// Empty FromPos becomes "0", empty ToPos the length in frames; both are
// written back.
QString MciPlay(const QString& Alias, QString& FromPos, QString& ToPos);

QString MciClose(const QString& Alias);
QString MciCloseAll();
QString MciPause(const QString& Alias);
QString MciStop(const QString& Alias);
QString MciResume(const QString& Alias);

// Seeks, then always sends "Play"; the result is the seek's.
QString MciSeek(const QString& Alias, qint32 Position);

// A Width or Height of 0 takes both from window hWnd's size (written back).
QString MciPutWindow(WId hWnd, const QString& Alias, qint32& Left, qint32& Top, qint32& Width, qint32& Height);

// Channel "left" or "right" (in any case) sets one channel, any other word
// both. A volume outside 0 to 100 answers "out of volume" and sends nothing.
QString MciSetVolume(const QString& Alias, const QString& Channel, qint32 Volume);

QString MciSetSpeed(const QString& Alias, qint32 Speed);
QString MciGetMode(const QString& Alias);
qint32 MciGetLengthFrames(const QString& Alias);
qint32 MciGetLengthMs(const QString& Alias);
qint32 MciGetPosition(const QString& Alias);
qint32 MciGetVolume(const QString& Alias, const QString& Channel);

// Position x 100 / length, rounded; 0 when that cannot be worked out.
qint32 MciGetPercent(const QString& Alias);

// Frames per second from the length in frames and in milliseconds; throws
// MediaError when the length is 0 milliseconds.
qint32 MciGetFrameRate(const QString& Alias);

} // namespace corvane::Media
