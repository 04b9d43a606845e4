#pragma once

#include <QString>
#include <QtGlobal>

namespace corvane::data {
class DataControl;
}

// Small stateless helpers many windows call.
namespace corvane::Useful {

// True for an existing file; False for a folder, an empty name or any error.
bool FileExists(const QString& FileName);

// A whole number 0 .. Max, r x Max rounded halves to even, r in [0, 1).
int RandomNumber(int Max);

// The long form of a path. Linux has no short 8.3 names; the only short
// paths are the player's stand-ins (platform::shortPathFor), which give
// the file they stand for. Any other path is returned as it is.
QString GetRealPath(const QString& Path);

// The tests on the last three characters of a name, lower-cased.
bool IsPlayListFile(const QString& FileName);
bool IsMediaFile(const QString& FileName);
bool IsVideoFile(const QString& FileName);

// Title case, word by word, of at most 51 blank-separated pieces; the result
// ends with one blank, which the caller trims.
QString ProperCase(const QString& Text);

// The part of the path after the last "/" (the whole text when there is none).
QString GetFileName(const QString& Path);

// The FilePath of the first tblSong row whose SongID is the given one, walking
// the open record set of datSong; empty when no row holds it.
QString GetSongPath(data::DataControl& datSong, qint64 SongID);

} // namespace corvane::Useful
