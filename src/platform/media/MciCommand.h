#pragma once

#include "platform/media/MciEngine.h"

#include <QByteArray>
#include <QRect>
#include <optional>

namespace corvane::platform {

// One command of the multimedia command language, taken apart (the grammar
// is listed in MciEngine.h). Only the fields of its verb are set.
struct MciCommand {
    enum class Verb { Open, Play, Pause, Stop, Resume, Close, CloseAll, Seek, SetTimeFormat, SetSpeed, SetAudio, Status, Put };
    enum class Channel { Both, Left, Right };
    enum class Item { Mode, Length, Position, Volume };
    enum class TimeFormat { Frames, Milliseconds };

    Verb verb = Verb::Close;
    QByteArray alias; // lower case

    // open: the file as a local path (decoded from its URI or quotes), and
    // the native window the picture goes into (0: none)
    QByteArray file;
    quint64 parent = 0;

    // play: optional positions; seek: position in `to`
    std::optional<qint64> from;
    std::optional<qint64> to;

    TimeFormat timeFormat = TimeFormat::Frames;
    qint64 value = 0; // speed, or volume 0 to 1000
    Channel channel = Channel::Both;
    Item item = Item::Mode;
    QRect window; // put ... window at
};

struct MciParse {
    MciError error = MciError::None;
    MciCommand command;
    // The alias a device command (any verb but open) addresses, as soon as
    // the text named a valid one, also when a later word is wrong: an alias
    // that is not open is the first thing to answer.
    QByteArray alias;
};

// Takes a command text apart. Never throws; any text that is not exactly a
// command of the language gives an error and no command (but the alias).
MciParse parseMciCommand(const QByteArray& text);

} // namespace corvane::platform
