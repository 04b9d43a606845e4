/*
 * Turns one command text into an MciCommand. tokenizeMci splits the text, then parse reads the
 * tokens left to right through a Reader. The first word chooses the verb, and a function for that
 * verb reads its own words and fills only its fields. Each step returns an MciError, and MCI_TRY
 * stops at the first one. A token left over at the end is a Syntax error, so only an exact command
 * passes. parseMciCommand keeps the alias even when a later word fails, and clears the command on
 * any error.
 */
#include "platform/media/MciCommand.h"

#include "platform/media/MciTokens.h"

#include <QList>
#include <cctype>
#include <limits>

namespace corvane::platform {

namespace {

using Verb = MciCommand::Verb;
using Channel = MciCommand::Channel;

constexpr qint64 kMaxPosition = std::numeric_limits<qint32>::max();
constexpr qint64 kMaxSpeed = 100000; // a hundred times normal
constexpr qint64 kMaxVolume = 1000;
constexpr int kMaxAliasLength = 64;

// A cursor over the token list. It holds a reference, so the list must outlive it. take consumes
// nothing on a mismatch, so callers can try one keyword after another.
class Reader {
public:
    explicit Reader(const QList<MciToken>& tokens) : tokens_(tokens) {}

    bool atEnd() const { return next_ >= tokens_.size(); }

    // Takes the next word when it is the keyword (in any case).
    bool take(const char* keyword)
    {
        // A quoted word never matches a keyword, so "play" in double quotes is not a verb.
        if (atEnd() || tokens_[next_].quoted || tokens_[next_].text.compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        ++next_;
        return true;
    }

    // Consumes any token, quoted or not; gives null at the end.
    const MciToken* nextToken() { return atEnd() ? nullptr : &tokens_[next_++]; }

    // Only letters, digits, "_" and "-" are allowed. The name is lower-cased, so MyClip and myclip
    // name the same device. "all" is refused because "close all" reads it as every device.
    MciError alias(QByteArray& out)
    {
        const MciToken* t = nextToken();
        if (!t || t->quoted || t->text.size() > kMaxAliasLength)
            return MciError::Syntax;
        for (char c : t->text)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
                return MciError::Syntax;
        const QByteArray name = t->text.toLower();
        if (name == "all")
            return MciError::Syntax;
        out = name;
        return MciError::None;
    }

    // Accepts an optional leading minus and then 1 to 18 digits. Eighteen digits cannot overflow
    // qint64 (whose largest value has 19), so toLongLong is exact. "-", "+5", "1e3" and "0x10"
    // give BadNumber. A valid number outside min..max, such as -1 for a position, gives
    // OutOfRange.
    MciError number(qint64& out, qint64 min, qint64 max)
    {
        const MciToken* t = nextToken();
        if (!t || t->quoted)
            return MciError::BadNumber;
        const QByteArray& s = t->text;
        const qsizetype digitsFrom = s.startsWith('-') ? 1 : 0;
        if (s.size() == digitsFrom || s.size() - digitsFrom > 18)
            return MciError::BadNumber;
        for (qsizetype i = digitsFrom; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9')
                return MciError::BadNumber;
        out = s.toLongLong();
        return out < min || out > max ? MciError::OutOfRange : MciError::None;
    }

    // Allows a word once: "from 1 from 2" gives Syntax. The value is stored even when out of
    // range, and parseMciCommand discards the command on any error.
    MciError optionalNumber(std::optional<qint64>& out, qint64 min, qint64 max)
    {
        if (out)
            return MciError::Syntax; // given twice
        qint64 v = 0;
        const MciError e = number(v, min, max);
        out = v;
        return e;
    }

private:
    const QList<MciToken>& tokens_;
    qsizetype next_ = 0;
};

// A chain of steps that stops at the first error.
#define MCI_TRY(step)                                                                                                  \
    do {                                                                                                               \
        const MciError e_ = (step);                                                                                    \
        if (e_ != MciError::None)                                                                                      \
            return e_;                                                                                                 \
    } while (false)

MciError openFile(Reader& in, MciCommand& c)
{
    const MciToken* t = in.nextToken();
    if (!t || t->text.isEmpty())
        return MciError::BadFileName;
    c.file = t->quoted ? t->text : pathFromFileUri(t->text);
    if (c.file.isEmpty())
        return MciError::BadFileName;
    bool typed = false, named = false, parented = false, styled = false;
    while (!in.atEnd()) {
        qint64 n = 0;
        if (!typed && in.take("type")) {
            typed = true;
            // "type" accepts only mpegvideo, in any case.
            if (!in.take("mpegvideo"))
                return MciError::UnsupportedType;
        } else if (!named && in.take("alias")) {
            named = true;
            MCI_TRY(in.alias(c.alias));
        } else if (!parented && in.take("parent")) {
            parented = true;
            MCI_TRY(in.number(n, 0, std::numeric_limits<qint64>::max()));
            c.parent = static_cast<quint64>(n);
        } else if (!styled && in.take("style")) {
            styled = true;
            // Any value that fits a signed or unsigned 32-bit number is accepted.
            MCI_TRY(in.number(n, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max()));
        } else {
            return MciError::Syntax;
        }
    }
    // The alias is the one option that must be present.
    return named ? MciError::None : MciError::Syntax;
}

MciError play(Reader& in, MciCommand& c)
{
    while (!in.atEnd()) {
        if (in.take("from"))
            MCI_TRY(in.optionalNumber(c.from, 0, kMaxPosition));
        else if (in.take("to"))
            MCI_TRY(in.optionalNumber(c.to, 0, kMaxPosition));
        else
            return MciError::Syntax;
    }
    // Both positions are optional and may come in either order. "from 10 to 5" is OutOfRange,
    // while equal positions pass.
    return c.from && c.to && *c.to < *c.from ? MciError::OutOfRange : MciError::None;
}

// The verb table maps "set" to SetSpeed, and this function overrides it with SetTimeFormat unless
// the next word is "speed".
MciError set(Reader& in, MciCommand& c)
{
    if (in.take("speed")) {
        c.verb = Verb::SetSpeed;
        return in.number(c.value, 1, kMaxSpeed);
    }
    if (!in.take("time") || !in.take("format"))
        return MciError::Syntax;
    c.verb = Verb::SetTimeFormat;
    if (in.take("frames"))
        c.timeFormat = MciCommand::TimeFormat::Frames;
    else if (in.take("ms"))
        c.timeFormat = MciCommand::TimeFormat::Milliseconds;
    else
        return MciError::Syntax;
    return MciError::None;
}

// Consumes "left" or "right" only when present; without either, the command applies to both
// channels.
Channel channel(Reader& in)
{
    if (in.take("left"))
        return Channel::Left;
    if (in.take("right"))
        return Channel::Right;
    return Channel::Both;
}

// item starts as Volume, so "status A volume" and "status A left volume" need no further
// assignment. A channel word allows only volume, so "status A left mode" is Syntax.
MciError status(Reader& in, MciCommand& c)
{
    c.channel = channel(in);
    c.item = MciCommand::Item::Volume;
    if (c.channel != Channel::Both)
        return in.take("volume") ? MciError::None : MciError::Syntax;
    if (in.take("volume"))
        return MciError::None;
    if (in.take("mode"))
        c.item = MciCommand::Item::Mode;
    else if (in.take("length"))
        c.item = MciCommand::Item::Length;
    else if (in.take("position"))
        c.item = MciCommand::Item::Position;
    else
        return MciError::Syntax;
    return MciError::None;
}

MciError put(Reader& in, MciCommand& c)
{
    if (!in.take("window") || !in.take("at"))
        return MciError::Syntax;
    constexpr qint64 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
    qint64 x = 0, y = 0, w = 0, h = 0;
    MCI_TRY(in.number(x, lo, hi));
    MCI_TRY(in.number(y, lo, hi));
    // X and Y may be any signed 32-bit number, while W and H must be zero or more; all four fit
    // int, so the casts below are exact.
    MCI_TRY(in.number(w, 0, hi));
    MCI_TRY(in.number(h, 0, hi));
    c.window = QRect(int(x), int(y), int(w), int(h));
    return MciError::None;
}

MciError seek(Reader& in, MciCommand& c)
{
    // A seek keeps its position in `to`, the same field play uses.
    return in.take("to") ? in.optionalNumber(c.to, 0, kMaxPosition) : MciError::Syntax;
}

MciError setAudio(Reader& in, MciCommand& c)
{
    c.channel = channel(in);
    // The volume runs from 0 to 1000 on either or both channels.
    return in.take("volume") && in.take("to") ? in.number(c.value, 0, kMaxVolume) : MciError::Syntax;
}

MciError parse(const QList<MciToken>& tokens, MciCommand& c)
{
    Reader in(tokens);
    // Open names its alias after the file, and close takes either an alias or "all"; every other
    // verb takes the alias as its second word.
    if (in.take("open")) {
        c.verb = Verb::Open;
        return openFile(in, c);
    }
    if (in.take("close")) {
        if (in.take("all")) {
            c.verb = Verb::CloseAll;
            return in.atEnd() ? MciError::None : MciError::Syntax;
        }
        c.verb = Verb::Close;
        MCI_TRY(in.alias(c.alias));
        return in.atEnd() ? MciError::None : MciError::Syntax;
    }
    // Every other verb is followed by the alias, then its own words.
    struct Entry {
        const char* word;
        Verb verb;
        MciError (*rest)(Reader&, MciCommand&);
    };
    // Keywords match whole words, so "set" never takes "setaudio". Entries with no function take
    // no words after the alias.
    static const Entry verbs[] = {
        {"play", Verb::Play, play},     {"pause", Verb::Pause, nullptr},   {"stop", Verb::Stop, nullptr},
        {"resume", Verb::Resume, nullptr}, {"seek", Verb::Seek, seek},     {"set", Verb::SetSpeed, set},
        {"setaudio", Verb::SetAudio, setAudio}, {"status", Verb::Status, status}, {"put", Verb::Put, put},
    };
    for (const Entry& e : verbs) {
        if (!in.take(e.word))
            continue;
        c.verb = e.verb;
        MCI_TRY(in.alias(c.alias));
        if (e.rest)
            MCI_TRY(e.rest(in, c));
        return in.atEnd() ? MciError::None : MciError::Syntax;
    }
    // An empty text, or a first word that is not a verb, ends here.
    return MciError::UnknownCommand;
}

} // namespace

MciParse parseMciCommand(const QByteArray& text)
{
    MciParse result;
    QList<MciToken> tokens;
    result.error = tokenizeMci(text, tokens);
    // A tokenizer error skips parsing, so the command keeps its defaults and the alias stays
    // empty.
    if (result.error == MciError::None)
        result.error = parse(tokens, result.command);
    // For example, "play clip frm 5" gives Syntax but still reports the alias "clip". Open is left
    // out because its alias names a device that does not exist yet.
    if (result.command.verb != Verb::Open)
        result.alias = result.command.alias;
    if (result.error != MciError::None)
        result.command = MciCommand{};
    return result;
}

} // namespace corvane::platform
