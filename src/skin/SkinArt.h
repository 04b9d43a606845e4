#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace corvane::skin {

// The skin's pictures: the program draws its own, once, into the program
// folder's images/, where a user can replace any of them.
struct Picture {
    QString file; // name within images/
    QSize size;   // pixels
};

// Every picture of the skin (the tab bitmaps are in TabBitmaps.h).
const QList<Picture>& skinPictures();

// Writes the pictures missing from `folder` (created when missing) and
// returns the paths it wrote; an existing picture is left as it is. Throws
// data::DataError when one cannot be written.
QStringList createMissingSkinPictures(const QString& folder);

} // namespace corvane::skin
