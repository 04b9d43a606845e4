#pragma once

#include <QString>
#include <optional>

// How a media file's name becomes the artist and title the library stores.
// Artist and title come from the file name only, never from tags.
namespace corvane::library {

enum class MediaKind { None, Audio, Video };

// The media extension: the last three characters of the path, lower-cased
// (".mpeg" gives "peg", ".midi" gives "idi").
QString mediaExtension(const QString& path);
// Audio: mp3, wma, mid, wav. Video: mpg, peg, avi, wmv. Anything else: None.
MediaKind mediaKind(const QString& path);

// The name read as "artist - title.ext": split at the first " - " (without
// one the artist is "Unknown" and the title the whole name), then the
// extension cut from the title at the first "." among its last five
// characters. `extensionCut` is false when there was none to cut; the title
// is then the name as it stands.
struct TrackName {
    QString artist;
    QString title;
    bool extensionCut = false;
};
TrackName splitTrackFileName(const QString& path);

// Artist and title cleaned for storing, before title-casing: a video's title
// gets the mark " [video]"; "&" becomes "+"; ".", "*" and "!" become blanks;
// each pair of blanks one blank (one pass); both trimmed of blanks. Nothing
// for a path that is no media file.
struct SongText {
    QString artist;
    QString title;
};
std::optional<SongText> cleanSongText(const QString& path, const QString& artist, const QString& title);

// As stored: cleaned, title-cased word by word and trimmed; nothing when the
// path is no media file or the artist or title is longer than 80 characters
// or the trimmed path longer than 255. Characters are counted as the name
// holds them: one per character, one per byte of a name that is not UTF-8.
struct SongRow {
    QString path;
    QString artist;
    QString title;
};
constexpr int kMaxArtist = 80;
constexpr int kMaxTitle = 80;
constexpr int kMaxPath = 255;
std::optional<SongRow> songRow(const QString& path, const QString& artist, const QString& title);

// The format list's choice: "ALL FORMATS" or a blank item takes every media
// extension, "AUDIO FORMATS" and "VIDEO FORMATS" theirs, an item such as
// "*.mp3" its last three characters.
bool passesFormat(const QString& format, const QString& path);

} // namespace corvane::library
