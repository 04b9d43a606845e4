/*
 * Checks that the instance lock, which lives under the user's runtime folder, goes to one holder
 * at a time, takes a second lock by that holder, and comes free once the holder is destroyed.
 */
#include "platform/instance/InstanceLock.h"
#include "support/TestProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using corvane::platform::InstanceLock;

namespace {

TEST(InstanceLock, OneHolderPerUserUntilItGoes)
{
    QTemporaryDir runtime; // the user's runtime folder, 0700
    // With XDG_RUNTIME_DIR pointed at the temporary folder, the lock path falls inside it, as the
    // next line checks.
    corvane::test::ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_TRUE(InstanceLock::path().startsWith(runtime.path()));
    {
        InstanceLock first;
        ASSERT_TRUE(first.tryLock());
        EXPECT_TRUE(first.tryLock()) << "the holder keeps it";
        InstanceLock second;
        EXPECT_FALSE(second.tryLock());
    }
    // The block above has destroyed both first and second, so the lock is held by nobody here.
    InstanceLock later;
    EXPECT_TRUE(later.tryLock()) << "free again once the first copy has gone";
}

} // namespace
