#pragma once

#include <QString>
#include <QUrl>

// What the address bar makes of the texts it is given.
namespace corvane::web::AddressText {

// The fixed ends of a web search address: a plain search, and a search for
// a song's lyrics.
inline const QString kSearchTail = QStringLiteral("&btnG=Google+Search&meta=");
inline const QString kLyricsTail = QStringLiteral("+Lyrics&btnG=Google+Search&meta=");

// The search engine's address for the words: "/search?hl=en&q=", the
// trimmed words and the tail. Each blank of the words is a "+"; every other
// character but letters, digits and "-._~" is percent-encoded (UTF-8), so
// no word can end the query or add a key to it.
QString searchAddress(const QString& words, const QString& tail);

// The text starts with a scheme ("http:", "file:", ...).
bool hasScheme(const QString& text);

// A page title followed by its address in brackets becomes the bare
// address: the trimmed text loses its last character, then everything up to
// and including the "(" of the first "(http". Text without a bracket, and
// any text that starts with a scheme, is left as it is.
QString withoutTitle(const QString& text);

// Mode "File": the text begins with "http" or "www.", or holds ".com",
// ".net", ".co.uk", ".org", ".php", ".asp" or ".htm" (case-sensitive).
bool looksLikeWebAddress(const QString& text);

// Mode "MSN": the custom now-playing text from the typed text. When the
// now-playing title occurs in three blanks and the typed text, the text
// less as many characters as the title has; else the whole text.
QString messengerText(const QString& typed, const QString& nowPlaying);

// A dropped file that plays: its extension (the text after the last ".",
// lower-cased) is one of the player's.
bool isDroppedMediaFile(const QString& path);

// The address a typed text opens: a URL, a host, or a local path.
QUrl pageAddress(const QString& text);
// A "javascript:" address: script, not a page; it is never opened.
bool isScriptAddress(const QUrl& address);

// The local path of a page that is a playlist file (a file: address ending
// ".mpl"); empty for any other page.
QString localPlayListPath(const QUrl& page);

} // namespace corvane::web::AddressText
