#include "Ticks/Runtime/CompositeTickable.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kavo::Ticks::CompositeTickable;
using Kavo::Ticks::IPostTickable;
using Kavo::Ticks::IPreTickable;
using Kavo::Ticks::ITickable;

// Records its calls into a shared journal and runs an optional action inside its tick.
class Probe : public ITickable, public IPreTickable, public IPostTickable {
public:
    Probe(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void PreTick(float) override { journal_.push_back("pre " + name_); }
    void Tick(float delta) override {
        journal_.push_back("tick " + name_);
        lastDelta = delta;
        ++ticks;
        if (onTick) {
            onTick();
        }
    }
    void PostTick(float) override { journal_.push_back("post " + name_); }

    std::function<void()> onTick;
    float lastDelta = -1.0f;
    int ticks = 0;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class PlainTickable : public ITickable {
public:
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};

class CompositeTickableTest : public testing::Test {
protected:
    sys::Ref<Probe> Make(const std::string& name) { return sys::MakeRef<Probe>(name, journal); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    std::vector<std::string> journal;
    CompositeTickable composite;
};

TEST_F(CompositeTickableTest, RunsPreTickThenTickThenPostTickPasses) {
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    composite.Tick(0.5f);
    ASSERT_EQ(journal.size(), 6u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(journal[i].rfind("pre ", 0), 0u);
        EXPECT_EQ(journal[i + 2].rfind("tick ", 0), 0u);
        EXPECT_EQ(journal[i + 4].rfind("post ", 0), 0u);
    }
    EXPECT_EQ(a->lastDelta, 0.5f);
}

TEST_F(CompositeTickableTest, MemberRemovedDuringTickBeforeItIsReachedIsSkippedAndGone) {
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    // Whichever comes first removes the other.
    a->onTick = [&] { composite.Remove(b); };
    b->onTick = [&] { composite.Remove(a); };
    composite.Tick(1.0f);
    EXPECT_EQ(a->ticks + b->ticks, 1);
    EXPECT_EQ(Count("post a") + Count("post b"), 1);
    EXPECT_EQ(composite.Count(), 1);
}

TEST_F(CompositeTickableTest, TickableAddedDuringTickFirstTicksNextFrame) {
    auto a = Make("a");
    auto added = Make("new");
    composite.Add(a);
    a->onTick = [&] { composite.Add(added); };
    composite.Tick(1.0f);
    EXPECT_EQ(added->ticks, 0);
    EXPECT_TRUE(composite.Contains(added));
    a->onTick = nullptr;
    composite.Tick(1.0f);
    EXPECT_EQ(added->ticks, 1);
}

TEST_F(CompositeTickableTest, AddThenRemoveOfNewTickableWithinOneTickNeverJoins) {
    auto a = Make("a");
    auto added = Make("new");
    composite.Add(a);
    a->onTick = [&] {
        composite.Add(added);
        composite.Remove(added);
    };
    composite.Tick(1.0f);
    composite.Tick(1.0f);
    EXPECT_EQ(added->ticks, 0);
    EXPECT_FALSE(composite.Contains(added));
}

TEST_F(CompositeTickableTest, RemoveThenAddOfMemberWithinOneTickKeepsIt) {
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    bool done = false;
    auto flip = [&](const sys::Ref<Probe>& other) {
        if (!done) {
            done = true;
            composite.Remove(other);
            composite.Add(other);
        }
    };
    a->onTick = [&] { flip(b); };
    b->onTick = [&] { flip(a); };
    composite.Tick(1.0f);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(composite.Count(), 2);
}

// A removal asked for a tickable that is no member must not swallow its later addition.
TEST_F(CompositeTickableTest, RemovalOfNonMemberDuringTickDoesNotLoseLaterAdd) {
    auto a = Make("a");
    auto late = Make("late");
    composite.Add(a);
    a->onTick = [&] {
        EXPECT_TRUE(composite.Remove(late));
        composite.Add(late);
    };
    composite.Tick(1.0f);
    EXPECT_TRUE(composite.Contains(late));
    a->onTick = nullptr;
    composite.Tick(1.0f);
    EXPECT_EQ(late->ticks, 1);
}

TEST_F(CompositeTickableTest, MemberRemovingItselfSkipsItsPostTick) {
    auto a = Make("a");
    composite.Add(a);
    a->onTick = [&] { composite.Remove(a); };
    composite.Tick(1.0f);
    EXPECT_EQ(Count("post a"), 0);
    EXPECT_FALSE(composite.Contains(a));
}

TEST_F(CompositeTickableTest, RemoveOfNonMemberReturnsTrue) {
    EXPECT_TRUE(composite.Remove(sys::MakeRef<PlainTickable>()));
}

TEST_F(CompositeTickableTest, CountInsideTickLeavesPendingChangesOut) {
    auto a = Make("a");
    auto b = Make("b");
    composite.Add(a);
    composite.Add(b);
    int seen = -1;
    a->onTick = [&] {
        composite.Add(sys::MakeRef<PlainTickable>());
        composite.Remove(b);
        seen = composite.Count();
    };
    b->onTick = [&] {};
    composite.Tick(1.0f);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(composite.Count(), 2);
}

TEST_F(CompositeTickableTest, AfterFailingTickNextTickRunsAllPassesAndAppliesBothFramesChanges) {
    auto a = Make("a");
    composite.Add(a);
    auto first = sys::MakeRef<PlainTickable>();
    auto second = sys::MakeRef<PlainTickable>();
    a->onTick = [&] {
        composite.Add(first);
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(composite.Tick(1.0f), std::runtime_error);
    EXPECT_FALSE(composite.Contains(first));
    // Still deferred: the failed tick left the composite ticking.
    composite.Add(second);
    EXPECT_FALSE(composite.Contains(second));
    a->onTick = nullptr;
    journal.clear();
    composite.Tick(1.0f);
    EXPECT_EQ(Count("pre a"), 1);
    EXPECT_EQ(Count("post a"), 1);
    EXPECT_TRUE(composite.Contains(first));
    EXPECT_TRUE(composite.Contains(second));
}

TEST_F(CompositeTickableTest, PlainTickablesTakeNoPartInPreAndPostPasses) {
    auto plain = sys::MakeRef<PlainTickable>();
    composite.Add(plain);
    composite.Add(plain);
    composite.Tick(1.0f);
    EXPECT_EQ(plain->ticks, 1);
    EXPECT_EQ(composite.Count(), 1);
}

TEST_F(CompositeTickableTest, ClearWhileWalkingIsRefused) {
    auto a = Make("a");
    composite.Add(a);
    a->onTick = [&] { EXPECT_THROW(composite.Clear(), sys::InvalidOperationException); };
    composite.Tick(1.0f);
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0);
}

} // namespace
