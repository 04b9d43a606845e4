/*
 * Text helpers the address bar uses to classify and rewrite what it is given: building search
 * addresses, stripping page titles, spotting web addresses, media files and playlist pages, and
 * turning typed text into a URL.
 */
#include "web/AddressText.h"

#include "core/Addresses.h"

#include <QRegularExpression>
#include <QStringList>

namespace corvane::web::AddressText {

QString searchAddress(const QString& words, const QString& tail)
{
    // Trimming first keeps outer blanks out of the query; inner runs of blanks give empty pieces,
    // so "cat  dog" becomes "cat++dog".
    const QStringList pieces = words.trimmed().split(QLatin1Char(' '));
    QStringList encoded;
    for (const QString& piece : pieces)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(piece));
    return core::searchEngine() + QStringLiteral("/search?hl=en&q=") + encoded.join(QLatin1Char('+')) + tail;
}

bool hasScheme(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(text.trimmed()).hasMatch();
}

QString withoutTitle(const QString& text)
{
    if (!text.contains(QLatin1Char('(')) || hasScheme(text))
        return text;
    QString address = text.trimmed();
    address.chop(1);
    const int open = address.indexOf(QStringLiteral("(http"));
    if (open >= 0)
        address = address.mid(open + 1);
    return address;
}

bool looksLikeWebAddress(const QString& text)
{
    if (text.startsWith(QStringLiteral("http")) || text.startsWith(QStringLiteral("www.")))
        return true;
    for (const char* part : {".com", ".net", ".co.uk", ".org", ".php", ".asp", ".htm"})
        if (text.contains(QLatin1String(part)))
            return true;
    return false;
}

QString messengerText(const QString& typed, const QString& nowPlaying)
{
    // E.g. typed "Song hi" with title "Song" gives " hi"; an empty title matches anything and the
    // whole text comes back.
    if ((QStringLiteral("   ") + typed).contains(nowPlaying))
        return typed.mid(nowPlaying.size());
    return typed;
}

bool isDroppedMediaFile(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    static const QStringList media = {QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("mp3"),
                                      QStringLiteral("mid"), QStringLiteral("wav"),  QStringLiteral("wma"),
                                      QStringLiteral("wmv"), QStringLiteral("avi"),  QStringLiteral("midi"),
                                      QStringLiteral("peg")};
    return media.contains(extension);
}

QUrl pageAddress(const QString& text)
{
    // fromUserInput turns a bare host such as "example.org" into an http address and an absolute
    // path into a file: address.
    return QUrl::fromUserInput(text);
}

bool isScriptAddress(const QUrl& address)
{
    return address.scheme().compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0;
}

QString localPlayListPath(const QUrl& page)
{
    if (!page.isLocalFile())
        return QString();
    const QString path = page.toLocalFile();
    return path.toLower().endsWith(QStringLiteral(".mpl")) ? path : QString();
}

} // namespace corvane::web::AddressText
