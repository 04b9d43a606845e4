// What the library does not do yet: the playlist files fill this in.
#include "library/LibraryPart.h"

namespace corvane::library {

void LibraryPart::AddPlayList(const QString&) {}

} // namespace corvane::library
