// Where the checks are off they are not evaluated, so they cost nothing and change nothing.
// The sanitized builds switch the checks on for every file from the command line.
#undef SYS_ASSERTS
#define SYS_ASSERTS 0
#include "system/Assert.h"

#include <gtest/gtest.h>

TEST(AssertTest, AnOffCheckIsNotEvaluated) {
    int evaluated = 0;
    SYS_ASSERT(++evaluated == 5);
    EXPECT_EQ(evaluated, 0);
}
