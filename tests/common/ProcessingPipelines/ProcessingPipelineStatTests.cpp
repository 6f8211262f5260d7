/*
 * Checks how a stat turns a base value into a result: (base + additions) * (1 + sum of
 * multipliers) + post-multiply additions. Each bonus is registered through Add, Multiply,
 * AddPostMultiply or Apply, which return a handle, and disposing the handle takes the bonus out
 * again. The float, int and big-number stats share the formula but differ in how they round,
 * overflow or normalise. Adding, removing or changing a bonus raises OnUpdated, and a listener may
 * call Process from there.
 */
#include "ProcessingPipelines/ProcessingPipelineStat.h"
#include "rx/ReactiveProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kavo::ProcessingPipelines::BigNumber;
using Kavo::ProcessingPipelines::IProcessingPipelineStat;
using Kavo::ProcessingPipelines::ProcessingPipelineStatBigNumber;
using Kavo::ProcessingPipelines::ProcessingPipelineStatFloat;
using Kavo::ProcessingPipelines::ProcessingPipelineStatInt;
using Mode = IProcessingPipelineStat<>::Mode;

TEST(ProcessingPipelineStat, FloatStatWithoutBonusesReturnsBase) {
    ProcessingPipelineStatFloat stat;
    EXPECT_EQ(stat.Process(7.5f), 7.5f);
}

TEST(ProcessingPipelineStat, FormulaAddsThenMultipliesBySummedFactorThenAddsAfter) {
    ProcessingPipelineStatFloat stat;
    auto add = stat.Add(5.0f);
    auto multiply = stat.Multiply(0.5f);
    auto post = stat.AddPostMultiply(2.0f);
    // (10 + 5) * (1 + 0.5) + 2 = 24.5. Without the multiplier the factor is 1, which gives 17
    // below.
    EXPECT_EQ(stat.Process(10.0f), 24.5f);
    multiply->Dispose();
    EXPECT_EQ(stat.Process(10.0f), 17.0f);
    // Two multipliers add up to the factor, they do not compound.
    auto m1 = stat.Multiply(0.5f);
    auto m2 = stat.Multiply(0.5f);
    // (10 + 5) * (1 + 0.5 + 0.5) + 2 = 32. Compounding would give 15 * 2.25 + 2 = 35.75.
    EXPECT_EQ(stat.Process(10.0f), 32.0f);
}

TEST(ProcessingPipelineStat, MultiplierOfMinusOneLeavesPostAdditionsAlone) {
    ProcessingPipelineStatFloat stat;
    auto add = stat.Add(5.0f);
    auto multiply = stat.Multiply(-1.0f);
    auto p1 = stat.AddPostMultiply(2.0f);
    auto p2 = stat.AddPostMultiply(3);
    // The factor is 1 - 1 = 0, which wipes out the base and the first addition; only 2 + 3
    // remains.
    EXPECT_EQ(stat.Process(10.0f), 5.0f);
}

TEST(ProcessingPipelineStat, IntStatRoundsFloatBonusesToEven) {
    struct Case {
        Mode mode;
        float bonus;
        int32_t base;
        int32_t expected;
    };
    // The 1 joins the multiplier before rounding. For a bonus of 0.5, rounding the bonus alone
    // would give 0 and leave 10, while round(1.5) = 2 gives 20. Ties go to the even neighbour, so
    // 2.5 becomes 2 and 3.5 becomes 4.
    const std::vector<Case> cases = {
        {Mode::Multiply, 0.5f, 10, 20},  // factor round(1.5) = 2
        {Mode::Multiply, 0.25f, 10, 10}, // factor round(1.25) = 1
        {Mode::Multiply, 1.5f, 10, 20},  // factor round(2.5) = 2
        {Mode::Add, 2.5f, 0, 2},
        {Mode::Add, 3.5f, 0, 4},
        {Mode::Add, -2.5f, 0, -2},
        {Mode::Add, 0.4f, 1, 1},
        {Mode::AddPostMultiply, 0.6f, 1, 2},
        // Outside the int range the sum saturates.
        {Mode::Add, 1e10f, 0, 2147483647},
        {Mode::Add, -1e10f, 0, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        ProcessingPipelineStatInt stat;
        auto handle = stat.Apply(c.mode, c.bonus);
        EXPECT_EQ(stat.Process(c.base), c.expected)
            << "mode " << static_cast<int>(c.mode) << " bonus " << c.bonus;
    }
}

TEST(ProcessingPipelineStat, IntStatFloorsBigNumberBonuses) {
    struct Case {
        BigNumber bonus;
        int32_t expected;
    };
    // 10 + 2.7 floors to 12, and 10 - 0.5 floors to 9, where rounding to even would give 10. The
    // second constructor argument counts powers of a thousand, so (1.5, 1) is 1500 and the sum
    // 1510.
    const std::vector<Case> cases = {
        {BigNumber(2.7f), 12}, {BigNumber(-0.5f), 9}, {BigNumber(1.5f, 1), 1510}};
    for (const auto& c : cases) {
        ProcessingPipelineStatInt stat;
        auto handle = stat.Add(c.bonus);
        EXPECT_EQ(stat.Process(10), c.expected);
    }
}

// An int bonus wraps around at the limit, unlike a float bonus, whose out-of-range sum saturates.
TEST(ProcessingPipelineStat, IntStatWrapsOnOverflow) {
    ProcessingPipelineStatInt stat;
    auto handle = stat.Add(1);
    EXPECT_EQ(stat.Process(2147483647), -2147483647 - 1);
}

TEST(ProcessingPipelineStat, BigNumberStatNormalisesItsResult) {
    ProcessingPipelineStatBigNumber stat;
    const BigNumber result = stat.Process(BigNumber(2000.0f, 0));
    // 2000 with exponent 0 comes back as 2 with exponent 1, even though no bonus is registered.
    EXPECT_EQ(result.Coefficient(), 2.0f);
    EXPECT_EQ(result.Exponent(), 1);
    auto add = stat.Add(BigNumber(1.0f, 1));
    auto mul = stat.Multiply(1);
    const BigNumber doubled = stat.Process(BigNumber(1.0f, 1));
    // (1000 + 1000) * (1 + 1) = 4000, held as 4 with exponent 1.
    EXPECT_EQ(doubled.Coefficient(), 4.0f);
    EXPECT_EQ(doubled.Exponent(), 1);
}

TEST(ProcessingPipelineStat, ReactiveBonusFollowsItsPropertyUntilDisposed) {
    ProcessingPipelineStatFloat stat;
    int updated = 0;
    auto updates = stat.OnUpdated()->Subscribe([&](const rx::Unit&) { ++updated; });
    auto bonus = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
    auto handle = stat.Add(sys::Ref<rx::IReadOnlyReactiveProperty<float>>(bonus));
    EXPECT_EQ(updated, 2); // the property's current value, then the addition
    EXPECT_EQ(stat.Process(1.0f), 2.0f);
    bonus->SetValue(4.0f);
    EXPECT_EQ(updated, 3);
    EXPECT_EQ(stat.Process(1.0f), 5.0f);
    handle->Dispose();
    EXPECT_EQ(updated, 4);
    bonus->SetValue(9.0f);
    // Disposing raised the fourth update itself; after that the property's changes no longer reach
    // the stat.
    EXPECT_EQ(updated, 4);
    EXPECT_EQ(stat.Process(1.0f), 1.0f);
    updates->Dispose();
}

TEST(ProcessingPipelineStat, HolderProcessingOnUpdateAlreadySeesNewBonus) {
    ProcessingPipelineStatFloat stat;
    float seen = 0.0f;
    auto updates = stat.OnUpdated()->Subscribe([&](const rx::Unit&) { seen = stat.Process(1.0f); });
    auto handle = stat.Add(2.0f);
    // The bonus is in place before the update is raised, so the listener computes 1 + 2 = 3. On
    // disposal it is already gone, and the listener sees the bare 1.
    EXPECT_EQ(seen, 3.0f);
    handle->Dispose();
    EXPECT_EQ(seen, 1.0f);
    updates->Dispose();
}

TEST(ProcessingPipelineStat, ApplyPicksStageByModeAndRefusesUnknownMode) {
    ProcessingPipelineStatInt stat;
    auto handle = stat.Apply(Mode::Multiply, 2);
    // 5 * (1 + 2) = 15. The same result after the exception shows that the refused call registered
    // nothing.
    EXPECT_EQ(stat.Process(5), 15);
    try {
        stat.Apply(static_cast<Mode>(3), 1);
        FAIL() << "expected ArgumentOutOfRangeException";
    } catch (const sys::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("'mode'"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Actual value was 3."), std::string::npos);
    }
    EXPECT_EQ(stat.Process(5), 15);
}

} // namespace
