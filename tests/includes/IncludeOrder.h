#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::test {

// A folder of src/ and the other folders its files may include.
struct Layer {
    std::string folder;
    std::vector<std::string> includes;
};

// The folders of src/ from the top down (IncludeOrder.cpp holds the order,
// docs/ARCHITECTURE.md draws it).
const std::vector<Layer>& includeOrder();

// What is wrong with an order: a folder named twice, a folder that may
// include one above itself or one the order does not name. Empty when the
// order is strict: each folder includes only folders below it, so no two
// folders can include each other.
std::vector<std::string> orderProblems(const std::vector<Layer>& order);

// An #include the order does not allow, or a file in a folder the order
// does not name: the file (below the root, as "src/web/Tabs.cpp"), its line
// (0 for a file out of order), the include as written, and why.
struct WrongInclude {
    std::string file;
    int line = 0;
    std::string include;
    std::string reason;
};

// Reads the #include lines of every .h and .cpp file below `root`/src. An
// include counts when its path starts with a folder of the order.
std::vector<WrongInclude> checkIncludes(const std::filesystem::path& root,
                                        const std::vector<Layer>& order = includeOrder());

// "src/web/Tabs.cpp:5: #include "app/window/frmBrowser.h": ...".
std::string describe(const WrongInclude& wrong);

} // namespace corvane::test
