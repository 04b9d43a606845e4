/*
 * Holds the error texts and the lookup of the engine in use. A replacement set by setMciEngine
 * wins. Otherwise mciEngine creates one GstMciEngine, parented to the application object, on its
 * first call and returns it from then on.
 */
#include "platform/media/MciEngine.h"

#include "platform/media/GstMciEngine.h"

#include <QCoreApplication>
#include <QPointer>

namespace corvane::platform {

namespace {
MciEngine* current = nullptr;
}

QByteArray mciErrorText(quint32 code)
{
    // A code outside the enumeration falls through to the text after the switch.
    switch (static_cast<MciError>(code)) {
    case MciError::None: return "The command was carried out.";
    case MciError::UnknownCommand: return "The command is not known.";
    case MciError::Syntax: return "A word of the command is missing or out of place.";
    case MciError::BadCharacter: return "The command holds a NUL, CR or LF character.";
    case MciError::CommandTooLong: return "The command does not fit its buffer.";
    case MciError::BadNumber: return "A number of the command is missing or not a number.";
    case MciError::OutOfRange: return "A value of the command is out of range.";
    case MciError::UnknownAlias: return "No device is open under this alias.";
    case MciError::AliasInUse: return "A device is already open under this alias.";
    case MciError::BadFileName: return "The file name is missing or not valid.";
    case MciError::FileNotFound: return "The file does not exist.";
    case MciError::UnsupportedType: return "The device type is not supported.";
    case MciError::CannotPlay: return "The file cannot be played.";
    case MciError::Timeout: return "The file did not get ready in time.";
    case MciError::NoEngine: return "The media framework is not available.";
    }
    return "Unknown error code.";
}

QByteArray MciEngine::ErrorString(quint32 code, int bufferLength)
{
    // For example, a length of 10 gives at most 9 bytes, and a length of 0 or less gives an empty
    // text.
    return mciErrorText(code).left(qMax(0, bufferLength - 1));
}

MciEngine& mciEngine()
{
    if (current)
        return *current;
    // Owned by the application object, whose event loop drives it.
    static QPointer<GstMciEngine> real;
    if (!real)
        real = new GstMciEngine(QCoreApplication::instance());
    return *real;
}

void setMciEngine(MciEngine* replacement)
{
    // Passing nullptr goes back to the real engine on the next call.
    current = replacement;
}

} // namespace corvane::platform
