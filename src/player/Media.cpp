/*
 * Builds each device command as bytes, sends it through platform::mciEngine and turns the reply
 * into a string or a number. All traffic goes through send. Commands kept in a fixed buffer go
 * through sendFixed, which refuses text that is too long with CommandTooLong instead of cutting
 * it. Numeric queries read the number at the start of the reply and round it with toLong, giving
 * -1 on any failure. The length queries change the alias's time format and leave it in frames, so
 * later positions are in frames.
 */
#include "player/Media.h"

#include "platform/files/FileNames.h"
#include "platform/media/MciEngine.h"
#include "platform/media/MciTokens.h"
#include "platform/files/ShortPaths.h"

#include <QFile>
#include <QWidget>
#include <cmath>
#include <limits>
#include <optional>

namespace corvane::Media {

namespace {

using platform::MciError;

// The first two are the padded widths that sendFixed uses; kReplyBuffer and kErrorBuffer are the
// reply lengths asked of the engine.
constexpr int kOpenBuffer = 255;
constexpr int kCommandBuffer = 128;
constexpr int kReplyBuffer = 128;
constexpr int kErrorBuffer = 128;
constexpr qint64 kChildWindowStyle = 0x40000000;

// Code 0 is success; result looks up any other code as the engine's error text.
struct Answer {
    quint32 code = 0;
    QByteArray text;
    bool ok() const { return code == 0; }
};

// The one way to the device: a command text in, a status and a reply out.
Answer send(const QByteArray& command, int replyLength)
{
    const platform::MciReply reply = platform::mciEngine().SendString(command, replyLength);
    return {reply.code, reply.text};
}

// Commands kept in a fixed-length buffer go blank-padded to its length. One
// that does not fit is refused rather than cut, so a long file name can
// never lose the alias or name another file.
Answer sendFixed(const QByteArray& command, int bufferLength, int replyLength)
{
    // The size counts the bytes of the UTF-8 text, so a non-ASCII name uses more of the buffer
    // than its character count.
    if (command.size() > bufferLength)
        return {static_cast<quint32>(MciError::CommandTooLong), {}};
    // Example: a 20-byte command in a 128-byte buffer goes out as those 20 bytes plus 108 blanks.
    return send(command.leftJustified(bufferLength, ' '), replyLength);
}

QString result(const Answer& answer)
{
    if (answer.ok())
        return QStringLiteral("Success");
    return QString::fromUtf8(platform::mciEngine().ErrorString(answer.code, kErrorBuffer));
}

QByteArray word(const QString& text)
{
    return text.toUtf8();
}

// Rounds to a 32-bit whole number, halves to even; nothing when out of range.
std::optional<qint32> toLong(double value)
{
    // In the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4. NaN, infinity and values
    // beyond qint32 give nullopt.
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

// The number a reply starts with: leading blanks, a sign, digits and a
// fraction; 0 when it starts with none.
double leadingNumber(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    qsizetype end = i;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.'))
        ++end;
    bool ok = false;
    const double value = text.mid(i, end - i).toDouble(&ok);
    return ok ? value : 0.0;
}

qint32 numericStatus(const QString& Alias, const char* item)
{
    const Answer answer = send("status " + word(Alias) + ' ' + item, kReplyBuffer);
    if (!answer.ok())
        return -1;
    // A failed status call and a number outside 32 bits both give -1.
    return toLong(leadingNumber(answer.text)).value_or(-1);
}

QString simple(const char* verb, const QString& Alias)
{
    // A simple command asks for no reply text.
    return result(send(verb + (' ' + word(Alias)), 0));
}

} // namespace

QString MciOpen(WId hWndParent, const QString& Alias, const QString& FileName, const QString& DeviceType)
{
    // The path is shortened before it is turned into a single quoted or URI token.
    const QString ShortPath = platform::shortPathFor(FileName);
    const QByteArray file = platform::mciFileToken(platform::fileNameToBytes(ShortPath));
    const QByteArray command = "open " + file + " type " + word(DeviceType) + " Alias " + word(Alias) + " parent " +
                               QByteArray::number(quint64(hWndParent)) + " Style " +
                               QByteArray::number(kChildWindowStyle);
    return result(sendFixed(command, kOpenBuffer, 0));
}

QString MciPlay(const QString& Alias, QString& FromPos, QString& ToPos)
{
    if (FromPos.isEmpty())
        FromPos = QStringLiteral("0");
    // Filling ToPos queries the length, which also sets the alias's time format to frames.
    if (ToPos.isEmpty())
        ToPos = QString::number(MciGetLengthFrames(Alias));
    const QByteArray command = "play " + word(Alias) + " from " + word(FromPos) + " to " + word(ToPos);
    return result(sendFixed(command, kCommandBuffer, 0));
}

QString MciClose(const QString& Alias)
{
    return simple("Close", Alias);
}

QString MciCloseAll()
{
    return result(send("Close All", 0));
}

QString MciPause(const QString& Alias)
{
    return simple("Pause", Alias);
}

QString MciStop(const QString& Alias)
{
    return simple("Stop", Alias);
}

QString MciResume(const QString& Alias)
{
    return simple("Resume", Alias);
}

QString MciSeek(const QString& Alias, qint32 Position)
{
    const Answer seek = send("seek " + word(Alias) + " to " + QByteArray::number(Position), 0);
    // Play is sent even when the seek fails; its own answer is dropped.
    send("Play " + word(Alias), 0);
    return result(seek);
}

QString MciPutWindow(WId hWnd, const QString& Alias, qint32& Left, qint32& Top, qint32& Width, qint32& Height)
{
    if (Width == 0 || Height == 0) {
        const QWidget* window = QWidget::find(hWnd);
        // A handle with no widget gives 0 for both sizes.
        const QRect outer = window ? window->frameGeometry() : QRect();
        Width = window ? outer.width() : 0;
        Height = window ? outer.height() : 0;
    }
    const QByteArray command = "put " + word(Alias) + " window at " + QByteArray::number(Left) + ' ' +
                               QByteArray::number(Top) + ' ' + QByteArray::number(Width) + ' ' +
                               QByteArray::number(Height);
    return result(send(command, 0));
}

QString MciSetVolume(const QString& Alias, const QString& Channel, qint32 Volume)
{
    if (Volume < 0 || Volume > 100)
        return QStringLiteral("out of volume");
    const QString lower = Channel.toLower();
    // The match ignores case; the channel word is sent as the caller wrote it.
    const QByteArray channel = lower == "left" || lower == "right" ? ' ' + word(Channel) : QByteArray();
    const QByteArray command =
        "setaudio " + word(Alias) + channel + " Volume to " + QByteArray::number(qint64(Volume) * 10);
    return result(sendFixed(command, kCommandBuffer, 0));
}

QString MciSetSpeed(const QString& Alias, qint32 Speed)
{
    // Speed is not range-checked; 100 sends 1000.
    const QByteArray command = "set " + word(Alias) + " speed " + QByteArray::number(qint64(Speed) * 10);
    return result(sendFixed(command, kCommandBuffer, 0));
}

QString MciGetMode(const QString& Alias)
{
    const Answer answer = send("status " + word(Alias) + " mode", kReplyBuffer);
    if (!answer.ok())
        return QStringLiteral("ERROR");
    // Only the text before the first NUL byte is kept.
    const qsizetype nul = answer.text.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? answer.text : answer.text.left(nul));
}

qint32 MciGetLengthFrames(const QString& Alias)
{
    // Frames are set first so the length comes back in frames; the format stays set for later
    // position queries.
    send("set " + word(Alias) + " time format frames", 0);
    return numericStatus(Alias, "length");
}

qint32 MciGetLengthMs(const QString& Alias)
{
    send("set " + word(Alias) + " time format ms", 0);
    const qint32 length = numericStatus(Alias, "length");
    // The format is set back to frames, so positions queried later are still in frames.
    send("set " + word(Alias) + " time format frames", 0);
    return length;
}

qint32 MciGetPosition(const QString& Alias)
{
    return numericStatus(Alias, "position");
}

qint32 MciGetVolume(const QString& Alias, const QString& Channel)
{
    const QByteArray channel = Channel == "left" || Channel == "right" ? ' ' + word(Channel) : QByteArray();
    const Answer answer = sendFixed("status " + word(Alias) + channel + " Volume", kCommandBuffer, kReplyBuffer);
    if (!answer.ok())
        return -1;
    // The device's scale is divided by 10: a reply of 505 gives 50.5, which rounds to 50.
    return toLong(leadingNumber(answer.text) / 10.0).value_or(-1);
}

qint32 MciGetPercent(const QString& Alias)
{
    // Example: position 250 and length 1000 give 25000 / 1000 = 25. A position of 30,000,000 times
    // 100 passes 32 bits, so the result is 0.
    const qint32 length = MciGetLengthFrames(Alias);
    const qint32 position = MciGetPosition(Alias);
    if (length == -1 || position == -1)
        return -1;
    // A zero length or a product past 32 bits is an arithmetic error: 0.
    const qint64 scaled = qint64(position) * 100;
    if (length == 0 || scaled > std::numeric_limits<qint32>::max() || scaled < std::numeric_limits<qint32>::min())
        return 0;
    return toLong(double(scaled) / length).value_or(0);
}

qint32 MciGetFrameRate(const QString& Alias)
{
    // The ms query sets the format back to frames, so the frame count that follows is read in
    // frames.
    const qint32 ms = MciGetLengthMs(Alias);
    const qint32 frames = MciGetLengthFrames(Alias);
    if (ms == -1 || frames == -1)
        return -1;
    // A -1 from either query has already returned, so a 0 here is a real zero length.
    if (ms == 0)
        throw MediaError("Division by zero");
    // Example: 5000 ms and 150 frames give 150 / 5.0 = 30.
    const std::optional<qint32> rate = toLong(frames / (ms / 1000.0));
    if (!rate)
        throw MediaError("Overflow");
    return *rate;
}

} // namespace corvane::Media
