/*
 * Builds the music lists and the playlist panel from the window's widgets, both given the same
 * reset callback; the procedures defined after the constructor have empty bodies, and CuedPaths
 * returns an empty list.
 */
#include "library/LibraryPart.h"

namespace corvane::library {

LibraryPart::LibraryPart(QWidget* surface, QWidget* fraMusicTab, QWidget* fraSearch, QWidget* fraControls,
                         const std::function<void()>& reset)
    : lists(fraMusicTab, fraSearch, fraControls, reset), playlists(surface, reset)
{
}

void LibraryPart::Command1() {}
void LibraryPart::AddPlayList(const QString&) {}
void LibraryPart::AddMediaFromCommand(const QString&) {}
void LibraryPart::CueFile(const QString&, const QString&) {}
QStringList LibraryPart::CuedPaths() const { return {}; }
void LibraryPart::ShowAddMedia() {}

} // namespace corvane::library
