/*
 * Small helpers with no state. File checks go to the platform layer, and the name tests look only
 * at the last three characters. RandomNumber scales a platform fraction. ProperCase and
 * GetFileName work on text alone, and GetSongPath scans tblSong through a data control.
 */
#include "core/Useful.h"

#include "data/DataControl.h"
#include "platform/files/FileNames.h"
#include "platform/system/Random.h"
#include "platform/files/ShortPaths.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace corvane::Useful {

namespace {
bool lastThreeIn(const QString& name, std::initializer_list<const char*> endings)
{
    // Only the tail counts, so "song.MP3" matches "mp3" and "clip.mpeg" matches through "peg". A
    // name shorter than three characters matches nothing.
    const QString tail = name.right(3).toLower();
    for (const char* e : endings)
        if (tail == QLatin1String(e))
            return true;
    return false;
}
} // namespace

bool FileExists(const QString& FileName)
{
    // Byte for byte: a name in another encoding, as the import keeps it.
    return !FileName.isEmpty() && platform::fileExists(FileName);
}

int RandomNumber(int Max)
{
    const double r = platform::random().fraction();
    // With Max 10, r = 0.25 gives 2.5, which rounds to 2; an r just under 1 gives 10, so Max
    // itself can come up.
    return static_cast<int>(std::nearbyint(r * Max)); // the default rounding: halves to even
}

QString GetRealPath(const QString& Path)
{
    return platform::longPathFor(Path);
}

bool IsPlayListFile(const QString& FileName)
{
    return lastThreeIn(FileName, {"mpl"});
}

bool IsMediaFile(const QString& FileName)
{
    return lastThreeIn(FileName, {"mp3", "wma", "mpg", "wav", "wmv", "mid", "mp4", "m4a", "mov", "avi", "vob", "peg"});
}

bool IsVideoFile(const QString& FileName)
{
    return lastThreeIn(FileName, {"mpg", "peg", "mov", "wmv", "avi", "vob", "mp4"});
}

QString ProperCase(const QString& Text)
{
    constexpr int kMaxPieces = 51;
    const QStringList words = Text.split(QLatin1Char(' ')).mid(0, kMaxPieces);
    static const QString kOpeners = QStringLiteral("([)]-!");
    QString result;
    for (const QString& word : words) {
        if (word.trimmed().isEmpty())
            continue;
        // A word that opens with a bracket, dash or "!" also upper-cases its second character, so
        // "(hello" becomes "(Hello".
        const int head = kOpeners.contains(word.at(0)) ? 2 : 1;
        result += word.left(head).toUpper() + word.mid(head).toLower() + QLatin1Char(' ');
    }
    return result;
}

QString GetFileName(const QString& Path)
{
    return Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetSongPath(data::DataControl& datSong, qint64 SongID)
{
    // Setting the query only stores it. The scan reads the record set the control already holds,
    // and Recordset() throws DataError if the control was never refreshed.
    datSong.setRecordSource(QStringLiteral("SELECT * from tblSong"));
    auto& rs = datSong.Recordset();
    if (rs.RecordCount() == 0)
        return QString();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        // The ok test stops a field that is not a number, which reads as 0, from matching SongID
        // 0.
        if (rs.Fields(QStringLiteral("SongID")).toString().trimmed().toLongLong(&ok) == SongID && ok)
            return rs.Fields(QStringLiteral("FilePath")).toString();
    }
    return QString();
}

} // namespace corvane::Useful
