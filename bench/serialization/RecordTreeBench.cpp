/*
 * Measures encoding, decoding and a full round trip of a nested record tree, with heap allocations
 * counted beside the time. The record types list their fields through Describe templates, and
 * MakeTree fills them with the same values on each call. Each benchmark prepares its input first
 * and reads the allocation counter just before its loop, so the preparation isn't counted.
 */
#include "AllocationCounter.h"
#include "BigNumbers/MemoryPackableBigNumber.h"
#include "serialization/Serializer.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Item {
    std::string Id;
    std::int32_t Amount = 0;
    Kavo::BigNumbers::MemoryPackableBigNumber Big;
    serialization::Timestamp When;
    // Passes each field by reference with its name, so one template can serve visitors that read
    // the fields and visitors that fill them. A field not listed here isn't shown to the visitor.
    template <class V> void Describe(V& v) {
        v("Id", Id);
        v("Amount", Amount);
        v("Big", Big);
        v("When", When);
    }
};

struct Group {
    std::optional<std::string> Name;
    std::vector<Item> Items;
    sys::OrderedMap<std::string, std::int32_t> Counts;
    template <class V> void Describe(V& v) {
        v("Name", Name);
        v("Items", Items);
        v("Counts", Counts);
    }
};

struct Tree {
    std::vector<Group> Groups;
    double Playtime = 0;
    template <class V> void Describe(V& v) {
        v("Groups", Groups);
        v("Playtime", Playtime);
    }
};

// 20 groups of 50 items (4 values each) and 20 counts: about 5000 values.
Tree MakeTree() {
    Tree tree;
    for (int g = 0; g < 20; ++g) {
        Group group;
        group.Name = "group" + std::to_string(g);
        for (int i = 0; i < 50; ++i) {
            // Aggregate initialisation follows the order in which Item declares its members, so
            // reordering them changes what these values mean. For i = 7 the item is "item_7" with
            // Amount 7 and Big {1.5, 2}.
            group.Items.push_back(
                Item{"item_" + std::to_string(i), i, {1.5f, i % 5}, {638396640000000000ull, 60}});
        }
        for (int c = 0; c < 20; ++c) {
            group.Counts.insert("offer.count." + std::to_string(c), c);
        }
        tree.Groups.push_back(std::move(group));
    }
    tree.Playtime = 1234.5;
    return tree;
}

void BM_EncodeTree(benchmark::State& state) {
    Tree tree = MakeTree();
    serialization::Writer writer;
    // One encoding ahead of the counter keeps the writer's first growth out of the figures.
    serialization::Serialize(writer, tree);
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Each pass starts from an emptied writer, so the size read after the loop is that of one
        // tree.
        writer.Clear();
        serialization::Serialize(writer, tree);
        benchmark::DoNotOptimize(writer.Bytes().data());
    }
    benchsupport::ReportAllocations(state, start);
    // The last encoding's size stands for all of them, as the tree doesn't change between
    // iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * writer.Bytes().size()));
}
BENCHMARK(BM_EncodeTree);

void BM_DecodeTree(benchmark::State& state) {
    auto bytes = serialization::Serialize(MakeTree());
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Declared inside the loop, so destroying the decoded tree is timed along with building
        // it.
        Tree tree = serialization::Deserialize<Tree>(bytes);
        benchmark::DoNotOptimize(tree.Groups.data());
    }
    benchsupport::ReportAllocations(state, start);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeTree);

void BM_RoundTripTree(benchmark::State& state) {
    Tree tree = MakeTree();
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Makes a new byte buffer on each pass, unlike BM_EncodeTree, which reuses its writer.
        auto bytes = serialization::Serialize(tree);
        Tree back = serialization::Deserialize<Tree>(bytes);
        benchmark::DoNotOptimize(back.Groups.data());
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_RoundTripTree);

} // namespace
