/*
 * Builds the now-playing record with its message, and keeps the sink in use behind a Seam whose
 * default is NoNowPlayingSink.
 */
#include "platform/desktop/NowPlaying.h"

#include "platform/system/Seam.h"

namespace corvane::platform {

namespace {
using SinkSeam = Seam<NowPlayingSink, NoNowPlayingSink>;
} // namespace

NowPlaying nowPlaying(bool show, const QString& artist, const QString& title, const QString& customText,
                      const QString& contentId, const QString& format)
{
    // Two characters, backslash and zero, not a NUL.
    const QString separator = QStringLiteral("\\0");
    NowPlaying song{show, artist, title, customText, QString()};
    // For show true, artist "A", title "T" and the rest default: "\0Music\01\0{0} - {1}
    // {2}\0A\0T\0\0\0" then one NUL.
    const QString pieces[] = {QStringLiteral("Music"), show ? QStringLiteral("1") : QStringLiteral("0"), format, artist, title,
                              customText, contentId};
    for (const QString& piece : pieces)
        song.message += separator + piece;
    song.message += separator;
    song.message += QChar(u'\0');
    return song;
}

QString messageText(const NowPlaying& song)
{
    // Chops only a final NUL; any other message comes back unchanged.
    return song.message.endsWith(QChar(u'\0')) ? song.message.chopped(1) : song.message;
}

NowPlayingSink& nowPlayingSink()
{
    return SinkSeam::get();
}

void setNowPlayingSink(NowPlayingSink* sink)
{
    SinkSeam::set(sink);
}

} // namespace corvane::platform
