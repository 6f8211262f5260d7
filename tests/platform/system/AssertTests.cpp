// Checked in every build: this file turns the checks on before its first include.
#define SYS_ASSERTS 1
#include "system/Assert.h"

#include <gtest/gtest.h>

TEST(AssertTest, AHoldingCheckDoesNothing) {
    int evaluated = 0;
    SYS_ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, 1);
}

TEST(AssertDeathTest, ABrokenCheckStopsTheProgramNamingTheCondition) {
    EXPECT_DEATH(SYS_ASSERT(1 + 1 == 3), "AssertTests.cpp:[0-9]+: internal check failed: 1 \\+ 1 == 3");
}
