#include "library/LibraryPart.h"

namespace corvane::library {

LibraryPart::LibraryPart(QWidget* surface, QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                         const std::function<void()>& reset)
    : lists(fraMusicTab, fraSearch, fraControls, reset), playlists(surface, reset)
{
}

void LibraryPart::Command1() {}
void LibraryPart::NoDuplicateArtists() {}

} // namespace corvane::library
