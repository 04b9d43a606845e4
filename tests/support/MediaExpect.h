#pragma once

#include "player/Media.h"

#include <gtest/gtest.h>

namespace corvane::test {

// Every query of the module gives its failure value for an alias the
// engine does not know.
inline void expectQueriesFail(const QString& alias)
{
    EXPECT_EQ(Media::MciGetMode(alias), "ERROR");
    EXPECT_EQ(Media::MciGetPosition(alias), -1);
    EXPECT_EQ(Media::MciGetLengthFrames(alias), -1);
    EXPECT_EQ(Media::MciGetLengthMs(alias), -1);
    EXPECT_EQ(Media::MciGetVolume(alias, "all"), -1);
    EXPECT_EQ(Media::MciGetVolume(alias, "left"), -1);
    EXPECT_EQ(Media::MciGetPercent(alias), -1);
    EXPECT_EQ(Media::MciGetFrameRate(alias), -1);
}

} // namespace corvane::test
