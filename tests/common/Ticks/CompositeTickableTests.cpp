/*
 * Exercises how a composite tickable walks its members in a frame and when changes to its
 * membership take hold. Probes write each pre, tick and post call to a journal owned by the
 * fixture, and the assertions read order and number of calls back from it. The table-driven part
 * makes one change from inside a tick, takes a snapshot of the probes afterwards, then runs a
 * second tick and compares the results with the row. The other tests cover a tick that throws,
 * members without pre and post passes, double additions and clearing during the walk.
 */
#include "Ticks/Runtime/CompositeTickable.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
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
        // The entry and the counter are written first, so an action that throws still leaves its
        // tick recorded.
        if (onTick) {
            onTick();
        }
    }
    void PostTick(float) override { journal_.push_back("post " + name_); }
    const std::string& Name() const { return name_; }

    std::function<void()> onTick;
    // The tests here pass positive deltas, so -1 means the probe has not ticked yet.
    float lastDelta = -1.0f;
    int ticks = 0;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Implements the tick interface alone, so it can be called in the middle pass only and its counter
// is the one trace it leaves.
class PlainTickable : public ITickable {
public:
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};

class CompositeTickableTest : public testing::Test {
protected:
    sys::Ref<Probe> Make(const std::string& name) { return sys::MakeRef<Probe>(name, journal); }
    // Compares whole entries, so "tick a" counts neither "pre a" nor the ticks of another probe.
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared before the composite and so destroyed after it: probes refer to this vector, and
    // the composite may be the last owner of a probe.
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
    // Six entries form three pairs: indices 0 and 1 are pre, 2 and 3 tick, 4 and 5 post. Only the
    // prefix is checked, because the order of members within a pass is not defined.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(journal[i].rfind("pre ", 0), 0u);
        EXPECT_EQ(journal[i + 2].rfind("tick ", 0), 0u);
        EXPECT_EQ(journal[i + 4].rfind("post ", 0), 0u);
    }
    EXPECT_EQ(a->lastDelta, 0.5f);
}

TEST_F(CompositeTickableTest, RemoveOfNonMemberReturnsTrue) {
    EXPECT_TRUE(composite.Remove(sys::MakeRef<PlainTickable>()));
}

// Membership changes made inside a tick. Two members, a and b, start in the composite; the one
// the walk reaches first ("self", the other is "other") runs the row's change once, and "fresh"
// starts outside. The walk order of the members is not defined, hence the roles.
struct Cast {
    CompositeTickable& composite;
    // Both roles stay null until the first handler runs and settles which probe the walk reached
    // first.
    sys::Ref<Probe> self;
    sys::Ref<Probe> other;
    sys::Ref<Probe> fresh;
};

// What one probe saw: calls in the tick that made the change, membership after it, ticks in the
// tick after it.
struct Seen {
    int ticks;
    int postTicks;
    bool member;
    // Left at 0 by the snapshot and filled in after the second tick.
    int ticksNext;
    bool operator==(const Seen&) const = default;
};

struct MembershipCase {
    const char* name;
    // Runs inside self's tick, while the walk is under way.
    std::function<void(Cast&)> during;
    Seen self;
    Seen other;
    Seen fresh;
};

// GoogleTest finds this overload by argument type; without it a failing row would be printed as
// raw bytes.
void PrintTo(const MembershipCase& row, std::ostream* os) {
    *os << row.name;
}
void PrintTo(const Seen& seen, std::ostream* os) {
    *os << "{ticks " << seen.ticks << ", post " << seen.postTicks << ", member " << seen.member << ", next "
        << seen.ticksNext << "}";
}

// In the first row, other is removed while self ticks, so it gets neither tick nor post in that
// frame and none in the next: {0, 0, false, 0}. An addition waits for the end of the tick, so
// fresh shows 0 calls but is a member afterwards and ticks once in the next frame.
const MembershipCase MembershipCases[] = {
    {"RemovedBeforeItIsReachedIsSkippedAndGone",
     [](Cast& c) { c.composite.Remove(c.other); },
     {1, 1, true, 1},
     {0, 0, false, 0},
     {0, 0, false, 0}},
    {"AddedFirstTicksNextFrame",
     [](Cast& c) { c.composite.Add(c.fresh); },
     {1, 1, true, 1},
     {1, 1, true, 1},
     {0, 0, true, 1}},
    {"AddedThenRemovedNeverJoins",
     [](Cast& c) {
         c.composite.Add(c.fresh);
         c.composite.Remove(c.fresh);
     },
     {1, 1, true, 1},
     {1, 1, true, 1},
     {0, 0, false, 0}},
    {"MemberRemovedThenAddedIsKept",
     [](Cast& c) {
         // The addition cancels the pending removal. Other had not been reached yet, so it still
         // gets its tick and post in this same frame.
         c.composite.Remove(c.other);
         c.composite.Add(c.other);
     },
     {1, 1, true, 1},
     {1, 1, true, 1},
     {0, 0, false, 0}},
    // A removal asked for a tickable that is no member must not swallow its later addition.
    {"RemovalOfNonMemberDoesNotLoseLaterAdd",
     [](Cast& c) {
         EXPECT_TRUE(c.composite.Remove(c.fresh));
         c.composite.Add(c.fresh);
     },
     {1, 1, true, 1},
     {1, 1, true, 1},
     {0, 0, true, 1}},
    {"MemberRemovingItselfSkipsItsPostTick",
     [](Cast& c) { c.composite.Remove(c.self); },
     {1, 0, false, 0},
     {1, 1, true, 1},
     {0, 0, false, 0}},
    {"CountInsideLeavesPendingChangesOut",
     [](Cast& c) {
         // Inside the tick the count covers self and other. Afterwards it is 2 again, but with
         // fresh in place of other.
         c.composite.Add(c.fresh);
         c.composite.Remove(c.other);
         EXPECT_EQ(c.composite.Count(), 2);
     },
     {1, 1, true, 1},
     {0, 0, false, 0},
     {0, 0, true, 1}},
};

class MembershipDuringTickTest : public CompositeTickableTest,
                                 public testing::WithParamInterface<MembershipCase> {
protected:
    // Counts from the journal, so the figures belong to one tick only while the journal holds the
    // entries of one tick.
    Seen Observe(const sys::Ref<Probe>& probe) const {
        return {Count("tick " + probe->Name()), Count("post " + probe->Name()), composite.Contains(probe), 0};
    }
};

TEST_P(MembershipDuringTickTest, TakesEffectAfterTheTick) {
    const MembershipCase& row = GetParam();
    auto a = Make("a");
    auto b = Make("b");
    Cast cast{composite, nullptr, nullptr, Make("fresh")};
    composite.Add(a);
    composite.Add(b);
    // Both handlers stay installed for the second tick as well. The flag limits the change to the
    // first handler reached in the first tick.
    bool changed = false;
    // The tick handlers name their probe by address: a probe holding itself would never be freed.
    for (const auto& probe : {a, b}) {
        // The address is copied now, as the loop variable is gone when the handler runs. The other
        // captures are references to locals that live until the test ends.
        probe->onTick = [&, self = probe.get()] {
            if (!changed) {
                changed = true;
                cast.self = self == a.get() ? a : b;
                cast.other = self == a.get() ? b : a;
                row.during(cast);
            }
        };
    }
    composite.Tick(1.0f);
    // Also guards the lines below: without a change both roles would still be null.
    ASSERT_TRUE(changed);
    Seen self = Observe(cast.self);
    Seen other = Observe(cast.other);
    Seen fresh = Observe(cast.fresh);
    // Adds the flags as 0 or 1, so the count has to agree with what Contains said of each probe.
    EXPECT_EQ(composite.Count(), int{self.member} + int{other.member} + int{fresh.member});

    journal.clear();
    composite.Tick(1.0f);
    self.ticksNext = Count("tick " + cast.self->Name());
    other.ticksNext = Count("tick " + cast.other->Name());
    fresh.ticksNext = Count("tick " + cast.fresh->Name());
    EXPECT_EQ(self, row.self);
    EXPECT_EQ(other, row.other);
    EXPECT_EQ(fresh, row.fresh);
}

// Row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MembershipDuringTickTest, testing::ValuesIn(MembershipCases),
                         [](const testing::TestParamInfo<MembershipCase>& info) { return info.param.name; });

TEST_F(CompositeTickableTest, AfterFailingTickNextTickRunsAllPassesAndAppliesBothFramesChanges) {
    auto a = Make("a");
    composite.Add(a);
    auto first = sys::MakeRef<PlainTickable>();
    auto second = sys::MakeRef<PlainTickable>();
    // The addition is queued before the throw, so it is pending when the exception leaves the
    // tick.
    a->onTick = [&] {
        composite.Add(first);
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(composite.Tick(1.0f), std::runtime_error);
    EXPECT_FALSE(composite.Contains(first));
    // Still deferred: the failed tick left the composite ticking.
    composite.Add(second);
    EXPECT_FALSE(composite.Contains(second));
    // Without the throwing action the next tick can finish. It then applies both additions: the
    // one from the failed tick and the one made between the two ticks.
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
    // Added twice on purpose: one tick and a count of 1 show that a duplicate is held once.
    composite.Add(plain);
    composite.Tick(1.0f);
    EXPECT_EQ(plain->ticks, 1);
    EXPECT_EQ(composite.Count(), 1);
}

TEST_F(CompositeTickableTest, ClearWhileWalkingIsRefused) {
    auto a = Make("a");
    composite.Add(a);
    // The exception is caught inside the handler, so the outer tick goes on to its end, and the
    // same call succeeds once the walk is over.
    a->onTick = [&] { EXPECT_THROW(composite.Clear(), sys::InvalidOperationException); };
    composite.Tick(1.0f);
    composite.Clear();
    EXPECT_EQ(composite.Count(), 0);
}

} // namespace
