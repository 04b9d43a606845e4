#pragma once

#include "platform/media/MciEngine.h"

#include <QByteArray>
#include <QList>

namespace corvane::platform {

// One word of a command text; `quoted` when it was written in double quotes
// (the quotes are not part of the text).
struct MciToken {
    QByteArray text;
    bool quoted = false;
};

// Splits a command text at blanks and tabs. A word that starts with a double
// quote runs to the next double quote, which must end the word. NUL, CR and
// LF are refused anywhere in the text.
MciError tokenizeMci(const QByteArray& text, QList<MciToken>& tokens);

// A local file as one word of a command: the absolute path in double quotes
// when it holds no double quote, CR or LF; otherwise a file:// URI in which
// every byte but letters, digits, "-._~" and "/" is percent-escaped, so the
// word holds no blank, quote or control character. A relative path is taken
// from the working folder. Empty for a path that cannot be carried (empty,
// or holding a NUL byte).
QByteArray mciFileToken(const QByteArray& path);

// The local path of a file:///... or file://localhost/... URI, escapes
// decoded. Empty when the text is not such a URI, an escape is broken, or
// the path would hold a NUL byte.
QByteArray pathFromFileUri(const QByteArray& uri);

} // namespace corvane::platform
