#include "platform/media/MciTokens.h"

#include <QDir>
#include <QFile>

namespace corvane::platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Gives -1 for a character that is not a hex digit, which pathFromFileUri treats as a broken
// escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Every byte outside this set is escaped, including blank, quote and "%", so decoding the URI
// gives back the exact path.
bool keptInUri(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

} // namespace

MciError tokenizeMci(const QByteArray& text, QList<MciToken>& tokens)
{
    // These characters are checked before splitting, so a quoted word cannot hold them either.
    for (char c : text)
        if (c == '\0' || c == '\r' || c == '\n')
            return MciError::BadCharacter;
    qsizetype i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
        } else if (text[i] == '"') {
            const qsizetype close = text.indexOf('"', i + 1);
            // An unclosed quote, or a closing quote followed by something other than a blank (as
            // in "a"b), is a Syntax error. A pair of empty quotes gives an empty quoted token. A
            // quote in the middle of an unquoted word stays part of that word.
            if (close < 0 || (close + 1 < text.size() && !isBlank(text[close + 1])))
                return MciError::Syntax;
            tokens.append({text.mid(i + 1, close - i - 1), true});
            i = close + 1;
        } else {
            qsizetype end = i;
            while (end < text.size() && !isBlank(text[end]))
                ++end;
            tokens.append({text.mid(i, end - i), false});
            i = end;
        }
    }
    return MciError::None;
}

QByteArray mciFileToken(const QByteArray& path)
{
    if (path.isEmpty() || path.contains('\0'))
        return {};
    // A relative path is made absolute against the current directory, passing through decodeName
    // and encodeName for the local file name encoding.
    const QByteArray absolute =
        path.startsWith('/') ? path : QFile::encodeName(QDir::current().absoluteFilePath(QFile::decodeName(path)));
    // Most names go in double quotes as they are, which keeps the command as
    // short as the name; a name that a quoted word cannot hold goes escaped.
    if (!absolute.contains('"') && !absolute.contains('\r') && !absolute.contains('\n'))
        return '"' + absolute + '"';
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri = "file://";
    for (char c : absolute) {
        if (keptInUri(c)) {
            uri.append(c);
        } else {
            const auto b = static_cast<unsigned char>(c);
            // Each escaped byte becomes two upper-case hex digits, for example a blank becomes
            // %20.
            uri.append('%').append(hex[b >> 4]).append(hex[b & 15]);
        }
    }
    return uri;
}

QByteArray pathFromFileUri(const QByteArray& uri)
{
    QByteArray rest;
    if (uri.startsWith("file:///"))
        rest = uri.mid(7);
    else if (uri.startsWith("file://localhost/"))
        rest = uri.mid(16);
    else
        return {};
    QByteArray path;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path.append(rest[i]);
            continue;
        }
        // The i + 2 check requires two digits after "%", so a trailing "%4" is broken. %00 is
        // refused because the path would hold a NUL byte.
        const int high = i + 2 < rest.size() ? hexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return {};
        path.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return path;
}

} // namespace corvane::platform
