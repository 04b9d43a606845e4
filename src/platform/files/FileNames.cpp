/*
 * Converts file names between bytes and text so that any byte string survives the round trip.
 * Valid UTF-8 decodes as usual; each other byte becomes the single code point kByteBase + byte,
 * and fileNameToBytes turns every such code point back into its byte. displayFileName shows those
 * bytes as U+FFFD, and fileExists stats the name rebuilt as bytes.
 */
#include "platform/files/FileNames.h"

#include <sys/stat.h>

namespace corvane::platform {

namespace {

// Bytes below 0x80 are always valid one-byte UTF-8, so only U+10FF80 .. U+10FFFF are ever used.
constexpr char32_t kByteBase = 0x10FF00; // + a byte 0x80 .. 0xFF

bool isKeptByte(char32_t c)
{
    return c >= kByteBase + 0x80 && c <= kByteBase + 0xFF;
}

// The length of the valid UTF-8 sequence at `at` and its code point, or 0
// when the bytes there are not one.
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& code)
{
    // Read as unsigned so the comparisons with 0x80 and the masks below work on values 0 .. 255.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest code point that needs this length; less is an overlong form, e.g. C0
        // 80 gives 0 and is rejected.
        length = 2, code = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the name is rejected, so its bytes are kept one by one.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        // Every continuation byte must have the form 10xxxxxx.
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no UTF-8;
    // a character of the kept-byte range read from a name is taken byte by
    // byte too, so that every name comes back as it was.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || isKeptByte(code))
        return 0;
    return length;
}

void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

QString fileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        char32_t code = 0;
        const int length = utf8Sequence(bytes, at, code);
        if (length == 0) {
            // Byte 0xE9 that starts no valid sequence becomes U+10FFE9 and only that one byte is
            // consumed.
            code = kByteBase + static_cast<unsigned char>(bytes[at]);
            at += 1;
        } else {
            at += length;
        }
        // Code points past U+FFFF, kept bytes among them, need a surrogate pair, which fromUcs4
        // builds.
        if (code < 0x10000) {
            name += QChar(static_cast<char16_t>(code));
        } else {
            const char32_t pair[] = {code};
            name += QString::fromUcs4(pair, 1);
        }
    }
    return name;
}

QByteArray fileNameToBytes(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        // A surrogate pair is joined into one code point; any other code unit is taken as it
        // stands.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        // U+10FFE9 goes back as the one byte 0xE9, not as its four-byte UTF-8 form.
        if (isKeptByte(c))
            out += static_cast<char>(c - kByteBase);
        else
            appendUtf8(out, c);
    }
    return out;
}

QString displayFileName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A kept byte takes two code units; both become one U+FFFD and the low one is skipped.
        if (c.isHighSurrogate() && i + 1 < name.size() &&
            isKeptByte(QChar::surrogateToUcs4(c, name.at(i + 1)))) {
            shown += QChar(QChar::ReplacementCharacter);
            ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

bool fileExists(const QString& name)
{
    // An empty name is false without asking the file system.
    if (name.isEmpty())
        return false;
    struct stat info {};
    // stat follows links; anything that is not a folder counts as a file.
    return ::stat(fileNameToBytes(name).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

} // namespace corvane::platform
