/*
 * Covers two assets that wrap an observable list and an observable dictionary and forward their
 * operations and events. OnLoaded builds the live collection, for the list from a copy of the
 * initial items, so it runs before any access or subscription. Loading again replaces that
 * collection, which cuts off whoever observed the earlier one.
 */
#include "ReactiveAssets/Runtime/ReactiveCollectionAsset.h"
#include "ReactiveAssets/Runtime/ReactiveDictionaryAsset.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ReactiveAssets;

class NamesCollectionAsset : public ReactiveCollectionAsset<std::string> {};
class ScoresDictionaryAsset : public ReactiveDictionaryAsset<std::string, std::int32_t> {};

TEST(CollectionAssetTest, ACollectionStartsFromACopyOfItsInitialItems) {
    NamesCollectionAsset asset;
    asset.SetInitialItems({"a", "b", "c"});
    asset.OnLoaded();
    EXPECT_EQ(asset.Count(), 3);
    std::vector<std::pair<std::int32_t, std::string>> added;
    asset.ObserveAdd()->Subscribe(
        [&](const rx::CollectionAddEvent<std::string>& e) { added.emplace_back(e.Index, e.Value); });
    asset.Add("d");
    EXPECT_EQ(asset.Count(), 4);
    // The event carries the position of the new item, 3, right after a, b and c. The initial items
    // still number three, because the addition went to the live copy.
    EXPECT_EQ(added, (std::vector<std::pair<std::int32_t, std::string>>{{3, "d"}}));
    EXPECT_EQ(asset.InitialItems().size(), 3u);
    EXPECT_FALSE(asset.IsReadOnly());
    EXPECT_EQ(std::vector<std::string>(asset.begin(), asset.end()),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_THROW(asset.UntypedItems(), sys::NotImplementedException);
}

// Every load makes the live collection afresh; observers of the one before hear nothing more.
TEST(CollectionAssetTest, EachLoadMakesAFreshLiveCollection) {
    // Wraps each asset's calls in plain functions, so one loop can run the same steps on two
    // unrelated types.
    struct Case {
        const char* name;
        std::function<void()> load;
        std::function<std::int32_t()> count;
        std::function<void(std::function<void()>)> observe;
        std::function<void()> mutate;
        std::int32_t countAfterLoad;
    };
    NamesCollectionAsset names;
    names.SetInitialItems({"x"});
    ScoresDictionaryAsset scores;
    // The list starts at 1 because of its initial "x", the dictionary at 0. The dictionary's key
    // is built from its count, so both additions use "k0"; the second goes into a new, empty
    // dictionary.
    const std::vector<Case> cases = {
        {"collection", [&] { names.OnLoaded(); }, [&] { return names.Count(); },
         [&](std::function<void()> heard) {
             names.ObserveCountChanged()->Subscribe([heard](std::int32_t) { heard(); });
         },
         [&] { names.Add("y"); }, 1},
        {"dictionary", [&] { scores.OnLoaded(); }, [&] { return scores.Count(); },
         [&](std::function<void()> heard) {
             scores.ObserveCountChanged()->Subscribe([heard](std::int32_t) { heard(); });
         },
         [&] { scores.Add("k" + std::to_string(scores.Count()), 1); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        int heardByOld = 0;
        // Subscribes to the collection of the first load only. The change after the second load
        // must leave this counter at 1.
        c.observe([&] { ++heardByOld; });
        c.mutate();
        EXPECT_EQ(heardByOld, 1);
        EXPECT_EQ(c.count(), c.countAfterLoad + 1);
        c.load();
        EXPECT_EQ(c.count(), c.countAfterLoad);
        c.mutate();
        EXPECT_EQ(heardByOld, 1) << "the dropped collection's observers hear nothing";
    }
}

TEST(CollectionAssetTest, TheDictionaryForwardsPairsAndKeys) {
    ScoresDictionaryAsset asset;
    asset.OnLoaded();
    asset.Add({"a", 1});
    asset.SetItem("b", 2);
    // The key already exists, so its value 1 is replaced by 3.
    asset.SetItem("a", 3);
    EXPECT_TRUE(asset.Contains({"a", 3}));
    EXPECT_FALSE(asset.Contains({"a", 1}));
    // Removing a pair needs both key and value to match: b holds 2, so asking for 5 removes
    // nothing and returns false.
    EXPECT_FALSE(asset.Remove(std::pair<std::string, std::int32_t>{"b", 5}));
    EXPECT_TRUE(asset.Remove(std::pair<std::string, std::int32_t>{"b", 2}));
    std::int32_t value = 0;
    EXPECT_TRUE(asset.TryGetValue("a", value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(asset.Keys(), (std::vector<std::string>{"a"}));
    // Reading a missing key throws instead of adding a default entry.
    EXPECT_THROW(asset.Item("zz"), sys::KeyNotFoundException);
    EXPECT_FALSE(asset.IsReadOnly());
    EXPECT_THROW(asset.UntypedItems(), sys::NotImplementedException);
}

} // namespace
