// The include order of src/: the program's own sources keep it, and the
// check names every include that breaks it, on a small tree of its own.
#include "IncludeOrder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Joins describe() of each entry, one per line, so an empty result compares equal to "" and a
// failing test prints every wrong include.
std::string described(const std::vector<WrongInclude>& wrong)
{
    std::string text;
    for (const WrongInclude& w : wrong)
        text += describe(w) + "\n";
    return text;
}

TEST(IncludeOrder, TheOrderIsStrict)
{
    EXPECT_EQ(orderProblems(includeOrder()), std::vector<std::string>{});

    // The order is checked in two passes: first for folders named twice, then each folder's
    // allowed includes in turn. So the second "core" is reported first. Web, at rank 1, naming app
    // at rank 0 counts as not below it, and skin appears in no layer. App's own includes are all
    // allowed.
    const std::vector<Layer> crooked = {
        {"app", {"web", "core"}},
        {"web", {"app", "skin"}},
        {"core", {}},
        {"core", {}},
    };
    EXPECT_EQ(orderProblems(crooked), (std::vector<std::string>{"core is named twice",
                                                                 "web may include app, which is not below it",
                                                                 "web may include skin, which the order does not name"}));
}

TEST(IncludeOrder, TheProgramsSourcesKeepIt)
{
    // Runs against the real tree with the default includeOrder(); any break is listed in the
    // failure message.
    const std::vector<WrongInclude> wrong = checkIncludes(CORVANE_SOURCE_DIR);
    EXPECT_TRUE(wrong.empty()) << "Includes against the order of src/ (tests/includes/IncludeOrder.cpp):\n"
                               << described(wrong);
}

// A tree of a few files, each with the lines given.
class IncludeFixture : public ::testing::Test {
protected:
    IncludeFixture()
    {
        // The folder name carries the process id, so separate processes running this test at the
        // same time use separate trees. Removing it first clears files left by an earlier run that
        // did not finish.
        root = fs::temp_directory_path() / ("corvane-includes-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    ~IncludeFixture() override { fs::remove_all(root); }

    // The temporary ofstream closes at the end of the statement, so the text is on disk before
    // checkIncludes reads it.
    void file(const std::string& path, const std::string& text)
    {
        const fs::path full = root / path;
        fs::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    fs::path root;
};

TEST_F(IncludeFixture, EachWrongIncludeIsNamedWithItsFileAndLine)
{
    // Nothing here is reported. The app include stays inside its own folder, web and player are
    // allowed for app, and <QMainWindow> has no slash.
    file("src/app/window/frmBrowser.cpp", "#include \"app/window/frmBrowser.h\"\n#include \"web/WebPart.h\"\n"
                                          "#include \"player/PlayerPart.h\"\n#include <QMainWindow>\n");
    file("src/web/Tabs.cpp", "#include \"web/Tabs.h\"\n\n#include \"app/window/frmBrowser.h\"\n"
                             "#include \"core/ErrorStyle.h\"\n");
    // The regex needs '#' to be the first non-blank character, so the commented line is skipped.
    // The bracketed include counts and is written back with its brackets. Player ranks below web,
    // so the message lists web's allowed folders rather than "stands below".
    file("src/web/MusicTab.cpp", "// #include \"player/PlayerPart.h\" is gone\n#include <player/Media.h>\n");
    file("src/library/LibraryPart.h", "#pragma once\n#include \"player/PlayerPart.h\"\n");
    // Blanks before and after '#' still match. LibraryPart.h includes player, which makes the pair
    // mutual.
    file("src/player/PlayOrder.h", "#pragma once\n  #  include \"library/LibraryPart.h\"\n");
    file("src/core/Useful.cpp", "#include \"data/DataControl.h\"\n#include \"skin/Twips.h\"\n#include \"Mpris.moc\"\n");
    file("src/data/Walk.h", "#include <QString>\n");
    file("src/extra/Thing.cpp", "#include \"core/Useful.h\"\n");

    // Sorted by file, then line.
    EXPECT_EQ(described(checkIncludes(root)),
              "src/core/Useful.cpp:2: #include \"skin/Twips.h\": core stands below skin\n"
              "src/extra/Thing.cpp: the file is in no folder of the include order\n"
              "src/player/PlayOrder.h:2: #include \"library/LibraryPart.h\": player stands below library; "
              "player and library include each other\n"
              "src/web/MusicTab.cpp:2: #include <player/Media.h>: web may include only skin, core, data, platform\n"
              "src/web/Tabs.cpp:3: #include \"app/window/frmBrowser.h\": web stands below app; "
              "web and app include each other\n");
}

TEST_F(IncludeFixture, ATreeInOrderHasNothingWrong)
{
    // Each include is either in its own folder or in one the layer allows: app to core, library to
    // player, web to skin and platform.
    file("src/app/startup/main.cpp", "#include \"app/startup/Startup.h\"\n#include \"core/AppPaths.h\"\n");
    file("src/library/LibraryPart.cpp", "#include \"library/LibraryPart.h\"\n#include \"player/CueList.h\"\n");
    file("src/web/WebPart.cpp", "#include \"web/WebWindow.h\"\n#include \"skin/Twips.h\"\n#include \"platform/Dialogs.h\"\n");
    EXPECT_EQ(described(checkIncludes(root)), "");
}

} // namespace
} // namespace corvane::test
