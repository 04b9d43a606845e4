#pragma once

#include <QStringList>

namespace corvane::skin {

// A tab's bitmap: 2655 x 360 twips.
constexpr int kTabBitmapWidth = 177;
constexpr int kTabBitmapHeight = 24;

// Writes the tab bitmaps (dark.bmp, pale.bmp, musictab_dark.bmp,
// musictab_pale.bmp) that are missing from `folder`, creating the folder, and
// returns the paths it wrote. Throws data::DataError when one cannot be
// written.
QStringList createMissingTabBitmaps(const QString& folder);

} // namespace corvane::skin
