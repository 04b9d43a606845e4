#pragma once

#include "library/page/LibraryMenus.h"
#include "player/PlayerMenus.h"
#include "web/WebMenus.h"

namespace corvane::app {

class MenuTree;

// The entries of the window's menus that a part owns, taken from the menu
// tree by name: each part gets its own and connects them.
player::PlayerMenus playerMenus(const MenuTree& tree);
library::LibraryMenus libraryMenus(const MenuTree& tree);
web::WebMenus webMenus(const MenuTree& tree);

} // namespace corvane::app
