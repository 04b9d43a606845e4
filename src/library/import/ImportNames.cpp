/*
 * Turns a media file's path into the artist, title and path the library stores, and decides which
 * paths a format choice lets through. The extension is just the last three characters,
 * lower-cased, checked against two fixed lists. splitTrackFileName reads artist and title from the
 * name, cleanSongText cleans them and marks videos, and songRow title-cases, trims and rejects
 * overlong values.
 */
#include "library/import/ImportNames.h"
#include "library/views/TrackText.h"

#include "core/Useful.h"

#include <QStringList>

namespace corvane::library {

namespace {
const QStringList kAudio = {"mp3", "wma", "mid", "wav"};
// "peg" stands for .mpeg, since only the last three characters are compared.
const QStringList kVideo = {"mpg", "peg", "avi", "wmv"};

void clean(QString& text)
{
    text.replace(QLatin1Char('&'), QLatin1Char('+'));
    text.replace(QLatin1Char('.'), QLatin1Char(' '));
    text.replace(QLatin1Char('*'), QLatin1Char(' '));
    text.replace(QLatin1Char('!'), QLatin1Char(' '));
    // This is a single pass over blank pairs, so three blanks in a row leave two.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

// Characters as a name holds them: a character beyond the first plane is
// one (two UTF-16 units), as is each byte kept from a name that is not
// UTF-8 (platform/FileNames.h).
qsizetype characters(const QString& text)
{
    qsizetype count = text.size();
    // A lone BMP character such as "é" counts as one, and a surrogate pair is also counted as one
    // by the decrement.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            --count;
            ++i;
        }
    return count;
}
} // namespace

QString mediaExtension(const QString& path)
{
    return path.right(3).toLower();
}

MediaKind mediaKind(const QString& path)
{
    const QString extension = mediaExtension(path);
    if (kAudio.contains(extension))
        return MediaKind::Audio;
    if (kVideo.contains(extension))
        return MediaKind::Video;
    return MediaKind::None;
}

TrackName splitTrackFileName(const QString& path)
{
    const QString name = Useful::GetFileName(path);
    TrackName track;
    const qsizetype dash = name.indexOf(QStringLiteral(" - "));
    // For "Queen - Bohemian.mp3" the dash is at 5, so the artist is "Queen " (left 6) and the
    // title "Bohemian.mp3".
    if (dash < 0) {
        track.artist = QStringLiteral("Unknown");
        track.title = name;
    } else {
        track.artist = name.left(dash + 1); // with the blank that opens " - "; trimmed later
        track.title = name.mid(dash + 3);
    }
    // The first "." from the fifth-last character on: drops an extension of
    // three or four letters and keeps every "." before it.
    if (track.title.size() - 4 >= 1) {
        // Only titles of five or more characters are cut. For "Bohemian.mp3" (12 characters) the
        // search starts at 7, finds the dot at 8, and leaves "Bohemian".
        const qsizetype dot = track.title.indexOf(QLatin1Char('.'), track.title.size() - 5);
        if (dot >= 0) {
            track.title.truncate(dot);
            track.extensionCut = true;
        }
    }
    return track;
}

std::optional<SongText> cleanSongText(const QString& path, const QString& artist, const QString& title)
{
    SongText text{artist, title};
    switch (mediaKind(path)) {
    case MediaKind::None: return std::nullopt;
    // The mark is added before cleaning; cleaning leaves its brackets and blank as they are.
    case MediaKind::Video: text.title += QStringLiteral(" [video]"); break;
    case MediaKind::Audio: break;
    }
    clean(text.artist);
    clean(text.title);
    text.artist = trimBlanks(text.artist);
    text.title = trimBlanks(text.title);
    return text;
}

std::optional<SongRow> songRow(const QString& path, const QString& artist, const QString& title)
{
    const auto text = cleanSongText(path, artist, title);
    if (!text)
        return std::nullopt;
    SongRow row;
    row.title = trimBlanks(Useful::ProperCase(text->title));
    row.artist = trimBlanks(Useful::ProperCase(text->artist));
    row.path = trimBlanks(path);
    // The limits are checked after title-casing and trimming, so they apply to the stored values.
    if (characters(row.artist) > kMaxArtist || characters(row.title) > kMaxTitle || characters(row.path) > kMaxPath)
        return std::nullopt;
    return row;
}

bool passesFormat(const QString& format, const QString& path)
{
    const QString extension = mediaExtension(path);
    if (format.isEmpty() || format == QLatin1String("ALL FORMATS"))
        return kAudio.contains(extension) || kVideo.contains(extension);
    if (format == QLatin1String("AUDIO FORMATS"))
        return kAudio.contains(extension);
    if (format == QLatin1String("VIDEO FORMATS"))
        return kVideo.contains(extension);
    // For the item "*.mp3" this compares "mp3" with the lower-cased extension. The item itself is
    // not lower-cased.
    return format.right(3) == extension;
}

} // namespace corvane::library
