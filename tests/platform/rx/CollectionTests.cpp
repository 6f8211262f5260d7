/*
 * Checks which events the reactive collection and dictionary raise for each change and in what
 * order, by writing the events as lines of text and comparing the log. Further tests cover bad
 * indices and keys, a count stream that starts with the current count, and an observer that
 * changes the collection in the middle of an event. Observers are attached before the changes
 * under test, and the log is cleared between stages so that each comparison sees its own events.
 */
#include "Recorder.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveDictionary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using rxtest::MakeRecorder;

namespace {

// Writes every event of a collection as one line of text.
template <class C> std::vector<std::string> Watch(C& c, std::vector<std::string>& log) {
    // The observers keep a reference to log, so it has to stay alive as long as the collection
    // raises events.
    c.ObserveAdd()->Subscribe(
        [&](const auto& e) { log.push_back("add " + std::to_string(e.Index) + " " + e.Value); });
    c.ObserveRemove()->Subscribe(
        [&](const auto& e) { log.push_back("remove " + std::to_string(e.Index) + " " + e.Value); });
    c.ObserveReplace()->Subscribe([&](const auto& e) {
        log.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue);
    });
    c.ObserveMove()->Subscribe([&](const auto& e) {
        log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex) + " " +
                      e.Value);
    });
    c.ObserveReset()->Subscribe([&](rx::Unit) { log.push_back("reset"); });
    c.ObserveCountChanged()->Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });
    // Returns a copy as it stands now; later events reach the caller's own log, not this copy.
    return log;
}

} // namespace

TEST(ReactiveCollection, EachOperationRaisesItsEvents) {
    struct Step {
        std::function<void(rx::ReactiveCollection<std::string>&)> run;
        std::vector<std::string> events;
        std::vector<std::string> items;
    };
    using C = rx::ReactiveCollection<std::string>;
    // The steps run in order on one collection, so each row starts from the items of the row
    // before. A count line follows the add, remove or reset that changed the size; replace and
    // move raise none, nor does clearing an empty collection, which still reports a reset. Move
    // gives the index after removal: moving d from 0 to 2 in d, c, b leaves c, b, d.
    const Step steps[] = {
        {[](C& c) { c.Add("a"); }, {"add 0 a", "count 1"}, {"a"}},
        {[](C& c) { c.Add("b"); }, {"add 1 b", "count 2"}, {"a", "b"}},
        {[](C& c) { c.Insert(1, "c"); }, {"add 1 c", "count 3"}, {"a", "c", "b"}},
        {[](C& c) { c.SetItem(0, "d"); }, {"replace 0 a>d"}, {"d", "c", "b"}},
        {[](C& c) { c.Move(0, 2); }, {"move 0>2 d"}, {"c", "b", "d"}},
        {[](C& c) { c.RemoveAt(1); }, {"remove 1 b", "count 2"}, {"c", "d"}},
        {[](C& c) { EXPECT_TRUE(c.Remove("d")); }, {"remove 1 d", "count 1"}, {"c"}},
        {[](C& c) { EXPECT_FALSE(c.Remove("zzz")); }, {}, {"c"}},
        {[](C& c) { c.Clear(); }, {"reset", "count 0"}, {}},
        {[](C& c) { c.Clear(); }, {"reset"}, {}},
    };
    C c;
    std::vector<std::string> log;
    Watch(c, log);
    for (const auto& step : steps) {
        log.clear();
        step.run(c);
        EXPECT_EQ(log, step.events);
        EXPECT_EQ(std::vector<std::string>(c.begin(), c.end()), step.items);
        EXPECT_EQ(c.Count(), static_cast<int>(step.items.size()));
    }
}

TEST(ReactiveCollection, CountWithCurrentAndBounds) {
    rx::ReactiveCollection<int> c(std::vector<int>{1, 2, 3});
    auto r = MakeRecorder<int>();
    // With true the observer hears the present count, 3, on subscribing, and then 4 after the Add.
    c.ObserveCountChanged(true)->Subscribe(r);
    c.Add(4);
    EXPECT_EQ(r->values, (std::vector<int>{3, 4}));
    EXPECT_EQ(c[3], 4);
    EXPECT_EQ(c.IndexOf(3), 2);
    // Four items make 3 the last valid index, so 4 is the first one refused.
    EXPECT_THROW(c.Item(4), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(c.RemoveAt(-1), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(c.Insert(6, 0), sys::ArgumentOutOfRangeException);
    // The typed null picks the observer overload, and the error must come from Subscribe itself
    // rather than from a later event.
    EXPECT_THROW(c.ObserveCountChanged(true)->Subscribe(sys::Ref<rx::IObserver<int>>()),
                 sys::ArgumentNullException);
    // Disposing the collection completes its count stream.
    c.Dispose();
    EXPECT_EQ(r->completions, 1);
}

TEST(ReactiveCollection, ObserverMayChangeTheCollectionDuringAnEvent) {
    rx::ReactiveCollection<int> c;
    c.ObserveAdd()->Subscribe([&](const rx::CollectionAddEvent<int>& e) {
        if (e.Value < 0) {
            // Runs while the Add that raised the event is still in progress, so the item is gone
            // before that Add reports its count.
            c.RemoveAt(e.Index);
        }
    });
    std::vector<int> counts;
    c.ObserveCountChanged()->Subscribe([&](int n) { counts.push_back(n); });
    c.Add(1);
    c.Add(-1);
    EXPECT_EQ(std::vector<int>(c.begin(), c.end()), std::vector<int>{1});
    EXPECT_EQ(c.Count(), 1);
    // Add(1) gives the first 1. Inside Add(-1) the nested removal reports 1, and then the outer
    // Add reports 2, the size it had reached itself. In nested changes the last count heard can
    // therefore differ from Count().
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2}));
}

TEST(ReactiveDictionary, EachOperationRaisesItsEvents) {
    rx::ReactiveDictionary<std::string, int> d;
    std::vector<std::string> log;
    d.ObserveAdd()->Subscribe(
        [&](const auto& e) { log.push_back("add " + e.Key + " " + std::to_string(e.Value)); });
    d.ObserveRemove()->Subscribe(
        [&](const auto& e) { log.push_back("remove " + e.Key + " " + std::to_string(e.Value)); });
    d.ObserveReplace()->Subscribe([&](const auto& e) {
        log.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + ">" +
                      std::to_string(e.NewValue));
    });
    d.ObserveReset()->Subscribe([&](rx::Unit) { log.push_back("reset"); });
    d.ObserveCountChanged()->Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); });

    d.Add("b", 1);
    // SetItem on a missing key acts as an add with a count event; on a present key, as in the next
    // line, it raises a replace and no count.
    d.SetItem("a", 2);
    d.SetItem("b", 3);
    // A duplicate key is refused before anything is raised or changed: the log has no trace of it
    // and a keeps the value 2.
    EXPECT_THROW(d.Add("a", 9), sys::ArgumentException);
    EXPECT_EQ(log, (std::vector<std::string>{"add b 1", "count 1", "add a 2", "count 2", "replace b 1>3"}));
    // Keys, values and iteration follow the order of insertion, not of the keys, and replacing b's
    // value keeps its place.
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{3, 2}));
    std::vector<std::string> order;
    for (const auto& [k, v] : d) {
        order.push_back(k + std::to_string(v));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b3", "a2"}));
    int v = 0;
    EXPECT_TRUE(d.TryGetValue("a", v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(d.TryGetValue("z", v));
    // Unlike std::map, reading a missing key through the brackets throws instead of inserting a
    // default.
    EXPECT_THROW(d["z"], sys::KeyNotFoundException);
    EXPECT_TRUE(d.ContainsKey("b"));

    log.clear();
    EXPECT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Remove("b"));
    d.Clear();
    // The second Remove finds nothing and leaves no line; Clear then drops the remaining a with
    // one reset and no remove event.
    EXPECT_EQ(log, (std::vector<std::string>{"remove b 3", "count 1", "reset", "count 0"}));
    EXPECT_EQ(d.Count(), 0);
}

TEST(ReactiveDictionary, CountWithCurrent) {
    rx::ReactiveDictionary<int, int> d;
    // Added before the subscription, so it shows up as the starting count of 1 and not as an
    // event.
    d.Add(1, 1);
    auto r = MakeRecorder<int>();
    d.ObserveCountChanged(true)->Subscribe(r);
    d.Add(2, 2);
    EXPECT_EQ(r->values, (std::vector<int>{1, 2}));
}
