/*
 * Checks that a composite of initialisable members runs them in the order they were added, stops
 * at a member that throws, and refuses changes to its list while it runs. Recorder members write
 * their names into one log owned by the fixture, so a test reads the order of calls from that
 * vector. A Recorder can also carry a hook, which is how a test makes a member fail or change the
 * composite in the middle of a run.
 */
#include "Initalizables/CompositeInitializable.h"
#include "system/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kavo::Initializables::CompositeInitializable;
using Kavo::Initializables::IInitializable;

class Recorder : public IInitializable {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    // The name is logged before the hook runs, so a member whose hook throws still appears in the
    // log.
    void Initialize() override {
        log.push_back(name);
        if (onInitialize) {
            onInitialize();
        }
    }
    // Refers to the fixture's vector, which must outlive the recorder.
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onInitialize;
};

struct CompositeInitializableTest : ::testing::Test {
    std::vector<std::string> log;
    sys::Ref<Recorder> Make(const std::string& name) { return sys::MakeRef<Recorder>(log, name); }
};

TEST_F(CompositeInitializableTest, InitialisesMembersInInsertionOrderIncludingDuplicates) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"a"}, {"a"}},
        {{"b", "a", "c"}, {"b", "a", "c"}},
        {{"a", "b", "a"}, {"a", "b", "a"}},
    };
    for (const auto& c : cases) {
        log.clear();
        CompositeInitializable composite;
        std::vector<sys::Ref<Recorder>> made;
        for (const auto& name : c.added) {
            // A repeated name reuses the same Recorder, so "a", "b", "a" adds one object twice,
            // not two objects with equal names.
            auto it = std::find_if(made.begin(), made.end(), [&](auto& r) { return r->name == name; });
            auto member = it != made.end() ? *it : made.emplace_back(Make(name));
            composite.Add(member);
        }
        composite.Initialize();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(composite.Count(), static_cast<int>(c.added.size()));
    }
}

TEST_F(CompositeInitializableTest, AFailingMemberStopsTheWalk) {
    CompositeInitializable composite;
    auto a = Make("a");
    auto b = Make("b");
    b->onInitialize = [] { throw sys::InvalidOperationException("boom"); };
    composite.Add(a);
    composite.Add(b);
    composite.Add(Make("c"));
    EXPECT_THROW(composite.Initialize(), sys::InvalidOperationException);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CompositeInitializableTest, ChangingTheMembersDuringTheWalkFails) {
    for (bool adding : {true, false}) {
        log.clear();
        auto composite = sys::MakeRef<CompositeInitializable>();
        auto a = Make("a");
        auto b = Make("b");
        // The composite is captured by reference, so it does not own itself through its member's
        // hook.
        a->onInitialize = [&, adding] {
            if (adding) {
                composite->Add(Make("late"));
            } else {
                // After this removal just a is left, so a walk that merely compared its position
                // with the size would end quietly. The exception is expected here too.
                composite->Remove(b);
            }
        };
        composite->Add(a);
        composite->Add(b);
        try {
            composite->Initialize();
            FAIL() << "expected the walk to fail";
        } catch (const sys::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Collection was modified; enumeration operation may not execute.");
        }
        EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    }
}

TEST_F(CompositeInitializableTest, CollectionOperations) {
    CompositeInitializable composite;
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    composite.Add(a);
    EXPECT_FALSE(composite.IsReadOnly());
    EXPECT_TRUE(composite.Contains(b));
    EXPECT_TRUE(composite.Remove(a)); // the first occurrence
    EXPECT_FALSE(composite.Remove(Make("x")));
    std::vector<sys::Ref<IInitializable>> array(3);
    // The list is now b, a. Copied from index 1 it leaves slot 0 null; from index 2 it would need
    // four slots, and the array has three.
    composite.CopyTo(array, 1);
    EXPECT_EQ(array[0], nullptr);
    EXPECT_EQ(array[1], b);
    EXPECT_EQ(array[2], a);
    EXPECT_THROW(composite.CopyTo(array, 2), sys::ArgumentException);
    EXPECT_THROW(composite.CopyTo(array, -1), sys::ArgumentOutOfRangeException);
    std::vector<sys::Ref<IInitializable>> walked(composite.begin(), composite.end());
    EXPECT_EQ(walked, (std::vector<sys::Ref<IInitializable>>{b, a}));
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0);
    composite.Initialize();
    EXPECT_TRUE(log.empty());
}

} // namespace
