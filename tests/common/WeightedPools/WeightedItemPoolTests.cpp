/*
 * Checks a weighted random pool by fixing the random value and following which entry it lands on.
 * A draw asks its source for a value between 0 and the sum of the weights, then walks the pool's
 * own entries and after them the attached lists, taking each weight off until the value is used
 * up. Most cases use a pinned source that returns a chosen value and records the range; one uses a
 * seeded generator to check repeatability. Removal, clearing and draws that must fail are covered
 * as well.
 */
#include "WeightedPools/WeightedItemPool.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::WeightedPools;
using Pool = WeightedItemPool<std::string>;
using Entry = WeightedItem<std::string>;

// A pool whose random draw gives `r` and records the range it was asked for.
struct PinnedPool {
    // The pool's function captures this, so a PinnedPool must stay where it was built and not be
    // copied or moved. The other fields come before pool and are therefore initialised first.
    float r = 0.0f;
    // NAN equals nothing, so a range check fails if the pool did not ask for a value.
    float asked[2] = {NAN, NAN};
    Pool pool{[this](float min, float max) {
        asked[0] = min;
        asked[1] = max;
        return r;
    }};

    std::string DrawAt(float value) {
        r = value;
        return pool.Draw();
    }
};

// Lists the items in the order the pool gives them, own entries before those of attached lists.
std::vector<std::string> Names(const Pool& pool) {
    std::vector<std::string> names;
    for (const auto& entry : pool.GetItems()) {
        names.push_back(entry.Item);
    }
    return names;
}

TEST(WeightedItemPool, DrawsTheEntryWhoseShareHoldsTheRandomValue) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        float r;
        const char* expected;
    };
    // The smallest float above 1, which tests that A's share ends exactly at 1 and not a little
    // later.
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    // An entry wins when taking off its weight leaves 0 or less. For A 1, N -1, B 2 at 1.5: A
    // leaves 0.5, N puts 1 back to make 1.5, B leaves -0.5 and wins. At the top, 2.0 goes to 1,
    // back to 2 and then to exactly 0 at B, so the lowered total still matches the walk. A weight
    // of 0 can win in first place because 0 - 0 is already 0.
    const std::vector<Case> cases = {
        {"A 1, B 3 at r = 0", {{"A", 1}, {"B", 3}}, 0.0f, "A"},
        {"A 1, B 3 at r = 1: A's share includes its end", {{"A", 1}, {"B", 3}}, 1.0f, "A"},
        {"A 1, B 3 just above 1", {{"A", 1}, {"B", 3}}, justAboveOne, "B"},
        {"A 1, B 3 at r = 4", {{"A", 1}, {"B", 3}}, 4.0f, "B"},
        {"all weights 0: the first wins", {{"A", 0}, {"B", 0}, {"C", 0}}, 0.0f, "A"},
        {"first entry of weight 0 wins at r = 0", {{"A", 0}, {"B", 2}}, 0.0f, "A"},
        {"weight 0 not first is passed at r = 0", {{"A", 1}, {"Z", 0}, {"B", 1}}, 0.0f, "A"},
        {"weight 0 not first is passed at A's end", {{"A", 1}, {"Z", 0}, {"B", 1}}, 1.0f, "A"},
        {"weight 0 not first is passed above A's end", {{"A", 1}, {"Z", 0}, {"B", 1}}, justAboveOne, "B"},
        {"a negative weight is passed", {{"A", 1}, {"N", -1}, {"B", 2}}, 1.5f, "B"},
        {"a negative weight is passed at the top", {{"A", 1}, {"N", -1}, {"B", 2}}, 2.0f, "B"},
    };
    for (const auto& c : cases) {
        PinnedPool p;
        for (const auto& e : c.entries) {
            p.pool.Add(e);
        }
        EXPECT_EQ(p.DrawAt(c.r), c.expected) << c.name;
    }
}

TEST(WeightedItemPool, AsksForTheRangeFromZeroToTheSumOfWeights) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        float total;
    };
    // The total is the plain signed sum, so 1 - 1 + 2 gives 2. With all weights 0 the source is
    // still asked, for the range from 0 to 0.
    const std::vector<Case> cases = {
        {"positive weights", {{"A", 1}, {"B", 3}}, 4.0f},
        {"a negative weight lowers the total", {{"A", 1}, {"N", -1}, {"B", 2}}, 2.0f},
        {"all weights 0", {{"A", 0}, {"B", 0}}, 0.0f},
    };
    for (const auto& c : cases) {
        PinnedPool p;
        for (const auto& e : c.entries) {
            p.pool.Add(e);
        }
        p.DrawAt(0.0f);
        EXPECT_EQ(p.asked[0], 0.0f) << c.name;
        EXPECT_EQ(p.asked[1], c.total) << c.name;
    }
}

TEST(WeightedItemPool, OnlyNegativeWeightsDrawFromTheRangeBelowZero) {
    // The engine's range draw with its ends swapped gives r in [total, 0]. The walk adds the
    // weights' magnitudes back: A wins while r + 1 <= 0, and above that no entry brings r to 0.
    struct Case {
        float r;
        const char* expected; // null: the draw fails
    };
    // At -1 A gives -1 + 1 = 0 and wins. At -0.5 A leaves 0.5 and B raises it to 2.5, so the draw
    // fails. B cannot win here: whenever A is passed the value is above 0, and B adds 2 more.
    const std::vector<Case> cases = {{-3.0f, "A"}, {-1.0f, "A"}, {-0.5f, nullptr}, {0.0f, nullptr}};
    for (const auto& c : cases) {
        PinnedPool p;
        p.pool.Add(Entry("A", -1));
        p.pool.Add(Entry("B", -2));
        if (c.expected) {
            EXPECT_EQ(p.DrawAt(c.r), c.expected) << c.r;
        } else {
            EXPECT_THROW(p.DrawAt(c.r), sys::Exception) << c.r;
        }
        // The ends are handed over as 0 and -3, unswapped, and are recorded even when the draw
        // throws.
        EXPECT_EQ(p.asked[0], 0.0f);
        EXPECT_EQ(p.asked[1], -3.0f);
    }
}

// Each call builds a new pool and generator, so equal strings depend on the seed alone. Both
// letters must occur, otherwise a source stuck on one value would pass too.
TEST(WeightedItemPool, TheSeededSourceRepeatsItsDraws) {
    auto draws = [](std::uint64_t seed) {
        Pool pool(sys::MakeRef<sys::Random>(seed));
        pool.Add(Entry("A", 1));
        pool.Add(Entry("B", 3));
        std::string out;
        for (int i = 0; i < 200; ++i) {
            out += pool.Draw();
        }
        return out;
    };
    const std::string first = draws(11);
    EXPECT_EQ(first, draws(11));
    EXPECT_NE(first.find('A'), std::string::npos);
    EXPECT_NE(first.find('B'), std::string::npos);
}

TEST(WeightedItemPool, RoundingAtTheTopOfTheRangeDrawsTheLastPositiveEntry) {
    // 0.1f + 0.1f + 0.1f sums to a float that the walk's three subtractions leave 1.5e-8 above 0.
    const float total = 0.1f + 0.1f + 0.1f;
    // Repeats the walk's arithmetic to confirm that a remainder is really left; without it the
    // draw below would not reach the rounding case.
    float walked = total;
    for (int i = 0; i < 3; ++i) {
        walked -= 0.1f;
    }
    ASSERT_GT(walked, 0.0f);

    PinnedPool p;
    for (const char* name : {"A", "B", "C"}) {
        p.pool.Add(Entry(name, 0.1f));
    }
    // Entries of weight 0 and -0 come after C, so falling back to the last entry in the list would
    // pick the wrong one.
    p.pool.Add(Entry("Z", 0.0f));
    p.pool.Add(Entry("N", -0.0f));
    EXPECT_EQ(p.DrawAt(total), "C");
}

TEST(WeightedItemPool, AttachedListsAreReadAtEachDrawAfterOwnEntries) {
    PinnedPool p;
    auto list = sys::MakeRef<std::vector<Entry>>();
    // Attached while still empty and before the own entry is added, yet the own entry comes first
    // in the order.
    p.pool.Add(WeightedItemList<std::string>(list));
    p.pool.Add(Entry("own", 1));
    EXPECT_EQ(p.DrawAt(1.0f), "own");

    // The pool shares the vector and does not copy it, so the new entry counts at once: 3 less 1
    // leaves 2, and 2 less 2 leaves 0 at "attached".
    list->push_back(Entry("attached", 2));
    EXPECT_EQ(Names(p.pool), (std::vector<std::string>{"own", "attached"}));
    EXPECT_EQ(p.DrawAt(3.0f), "attached");
    EXPECT_EQ(p.asked[1], 3.0f);

    // The remainder carries over from one attached list into the next.
    auto second = sys::MakeRef<std::vector<Entry>>(std::vector<Entry>{{"second", 1}});
    p.pool.Add(WeightedItemList<std::string>(second));
    // 3.5 less 1 and less 2 leaves 0.5, which the second list's weight of 1 uses up.
    EXPECT_EQ(p.DrawAt(3.5f), "second");

    list->clear();
    EXPECT_EQ(Names(p.pool), (std::vector<std::string>{"own", "second"}));
    EXPECT_EQ(p.DrawAt(2.0f), "second");

    // A new wrapper around the same vector is enough to detach it. Removing a list that was not
    // attached changes nothing.
    p.pool.Remove(WeightedItemList<std::string>(second));
    p.pool.Remove(WeightedItemList<std::string>(sys::MakeRef<std::vector<Entry>>()));
    EXPECT_EQ(Names(p.pool), (std::vector<std::string>{"own"}));
}

TEST(WeightedItemPool, RemoveTakesTheFirstEqualOwnEntryOnly) {
    struct Case {
        const char* name;
        Entry removed;
        std::vector<std::string> left;
    };
    // Item and weight must both match. One removal takes the earlier A and keeps the later one,
    // and the entries of an attached list are out of its reach.
    const std::vector<Case> cases = {
        {"same item and weight", {"A", 1}, {"B", "A", "X"}},
        {"another weight", {"A", 2}, {"A", "B", "A", "X"}},
        {"an entry only in an attached list", {"X", 1}, {"A", "B", "A", "X"}},
    };
    for (const auto& c : cases) {
        PinnedPool p;
        p.pool.Add(Entry("A", 1));
        p.pool.Add(Entry("B", 1));
        p.pool.Add(Entry("A", 1));
        p.pool.Add(
            WeightedItemList<std::string>(sys::MakeRef<std::vector<Entry>>(std::vector<Entry>{{"X", 1}})));
        p.pool.Remove(c.removed);
        EXPECT_EQ(Names(p.pool), c.left) << c.name;
    }
}

TEST(WeightedItemPool, AnEmptyPoolFailsToDraw) {
    PinnedPool p;
    p.pool.Add(Entry("A", 1));
    auto list = sys::MakeRef<std::vector<Entry>>(std::vector<Entry>{{"B", 1}});
    p.pool.Add(WeightedItemList<std::string>(list));
    p.pool.Clear();
    // Clear detaches the list from the pool without emptying it, as the vector belongs to the
    // caller as well.
    EXPECT_EQ(list->size(), 1u);
    try {
        p.DrawAt(0.0f);
        FAIL() << "drew from an empty pool";
    } catch (const sys::Exception& e) {
        EXPECT_STREQ(e.what(), "WeightedItemPool.Draw() failed to draw an item.");
    }

    // Only entries that cannot win: the walk ends without one.
    p.pool.Add(Entry("N", -1));
    // Taking off a weight of -1 adds 1, so the value goes from 1 to 2 to 3 and does not come down
    // to 0. There is no positive entry to fall back on either.
    p.pool.Add(Entry("M", -1));
    EXPECT_THROW(p.DrawAt(1.0f), sys::Exception);
}

TEST(WeightedItemPool, ReferenceItemsAndANullList) {
    struct Thing : sys::Object {};
    auto a = sys::MakeRef<Thing>(), b = sys::MakeRef<Thing>();
    // The source returns the top of the range: with a and b it is 2, which goes to 1 at a and 0 at
    // b, so the last entry wins.
    WeightedItemPool<sys::Ref<Thing>> pool([](float, float max) { return max; });
    pool.Add(WeightedItem<sys::Ref<Thing>>(a, 1));
    pool.Add(WeightedItem<sys::Ref<Thing>>(b, 1));
    EXPECT_EQ(pool.Draw(), b);
    // Another object that looks the same is another item.
    pool.Remove(WeightedItem<sys::Ref<Thing>>(sys::MakeRef<Thing>(), 1));
    pool.Remove(WeightedItem<sys::Ref<Thing>>(b, 1));
    EXPECT_EQ(pool.Draw(), a);
    // A list wrapper with no vector is refused when it is added, not at a later draw.
    EXPECT_THROW(pool.Add(WeightedItemList<sys::Ref<Thing>>()), sys::ArgumentNullException);
}

} // namespace
