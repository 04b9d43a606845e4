#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace corvane::platform {

// The error codes of the multimedia command engine. 0 means the command was
// carried out; every other code has a text (mciErrorText).
enum class MciError : quint32 {
    None = 0,
    UnknownCommand = 257,
    Syntax,
    BadCharacter,
    CommandTooLong,
    BadNumber,
    OutOfRange,
    UnknownAlias,
    AliasInUse,
    BadFileName,
    FileNotFound,
    UnsupportedType,
    CannotPlay,
    Timeout,
    NoEngine,
};

// The text of an error code, in plain words.
QByteArray mciErrorText(quint32 code);

// What the engine answered to one command: a status code (0 = done) and the
// reply text, at most replyLength - 1 bytes (nothing when replyLength is 0).
struct MciReply {
    quint32 code = 0;
    QByteArray text;
};

// The multimedia command-string interface: a command text in, a status and
// a reply text out. The module Media talks to sound and video only through
// this.
//
// Commands (keywords in any case, blanks between words, trailing blanks
// ignored; a file is one token: a percent-escaped file:// URI or a text in
// double quotes; NUL, CR and LF are refused anywhere):
//   open FILE [type MPEGVideo] alias A [parent WINDOW] [style N]
//   play A [from N] [to N]          pause A   stop A   resume A
//   close A                         close all
//   seek A to N
//   set A time format frames|ms     set A speed N (1000 = normal)
//   setaudio A [left|right] volume to N (0 to 1000)
//   status A mode|length|position|volume    status A left|right volume
//   put A window at X Y W H
class MciEngine {
public:
    virtual ~MciEngine() = default;
    virtual MciReply SendString(const QByteArray& command, int replyLength) = 0;
    // The error text of a code, at most bufferLength - 1 bytes.
    virtual QByteArray ErrorString(quint32 code, int bufferLength);
};

// The engine in use: the GStreamer one, created on first use, unless a test
// put another in place.
MciEngine& mciEngine();
void setMciEngine(MciEngine* replacement); // nullptr: back to the real one

} // namespace corvane::platform
