#pragma once

#include <QString>

// The multimedia command module.
namespace corvane::Media {

// "Close All": closes every device. Does nothing until the module is built.
QString MciCloseAll();

} // namespace corvane::Media
