#include "library/LibraryPart.h"

namespace corvane::library {

void LibraryPart::Command1() {}

} // namespace corvane::library
