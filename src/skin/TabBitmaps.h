#pragma once

#include <QString>

namespace corvane::skin {

// Writes the tab bitmaps (dark.bmp, pale.bmp, musictab_dark.bmp,
// musictab_pale.bmp) that are missing from `folder`, creating the folder.
// Throws data::DataError when one cannot be written.
void createMissingTabBitmaps(const QString& folder);

} // namespace corvane::skin
