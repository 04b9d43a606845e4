#pragma once

#include "app/window/MenuTree.h"
#include "app/window/PartMenus.h"
#include "library/page/LibraryPart.h"
#include "player/PlayerPart.h"

#include <QMainWindow>
#include <QWidget>

namespace corvane::test {

// The music page's library and player parts on a surface of their own,
// without the rest of the window. The library opens the program folder's
// media file when it is first used.
struct MusicPageParts {
    QWidget surface;
    QWidget* fraMusicTab = new QWidget(&surface);
    QWidget* fraSearch = new QWidget(&surface);
    QWidget* fraControls = new QWidget(fraMusicTab);
    bool ListMaybeChanged = true;
    QMainWindow menuWindow;
    app::MenuTree menus{menuWindow};
    player::PlayerPart player{&surface, fraControls, fraSearch, [] {}, app::playerMenus(menus)};
    library::LibraryPart library{&surface, fraMusicTab, fraSearch, fraControls, [] {}, player, ListMaybeChanged};
};

} // namespace corvane::test
