// The program ends through exit() while its windows are loaded (a library
// that gives up ends the process so): the exit handlers run in an order of
// their own, and nothing of the program may depend on it.
#include "app/startup/Forms.h"
#include "app/window/frmBrowser.h"
#include "support/FakeDialogs.h"
#include "support/LoginSupport.h"
#include "support/TempProgramFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

using namespace corvane;

namespace {

TEST(ProgramEnd, AnExitWithTheWindowsLoadedEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, not a fork of this one
    EXPECT_EXIT(
        {
            test::TempProgramFolder folder;
            test::FakeDialogs dialogs;
            test::MemorySecrets secrets;
            // The log-in form and the main window with their data controls,
            // so the database files are open.
            test::startAtLogin();
            app::Forms::Browser();
            // Freed memory is overwritten: a use of it after the free shows
            // at once, in the plain build too.
            mallopt(M_PERTURB, 0xA5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
