#pragma once

namespace corvane::library {

// The media library's part of the main window: the procedures the shell
// reaches. They do nothing until the library is built.
class LibraryPart {
public:
    // Rebuilds every library list, the favourites and the file association.
    void Command1();
};

} // namespace corvane::library
