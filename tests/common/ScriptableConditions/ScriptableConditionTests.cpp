/*
 * Tests conditions singly and in composites, with inputs held in memory and a player loop stepped
 * by hand. A condition follows its inputs only between Enable() and Disable(). Simple conditions
 * update as soon as an input changes, while composites collect the changes of their children and
 * evaluate once at the end of the frame. Small helper classes count evaluations or callbacks, fill
 * in the abstract parts of a comparison, or send change signals on demand. Where only later
 * updates matter, a test runs a frame after Enable() and then zeroes its counter.
 */
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "ScriptableConditions/BasicConditions.h"
#include "ScriptableConditions/Comparisons/NumericalComparison.h"
#include "ScriptableConditions/Composites/Composite.h"
#include "ScriptableConditions/PlayerPrefs/IsPlayerPrefsKeySet.h"
#include "ScriptableConditions/PlayerPrefs/OnlyOncePlayerPrefs.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Kavo::ScriptableConditions;
using Kavo::PlayerPrefs::IPlayerPrefsChanges;
using Kavo::PlayerPrefs::IsPlayerPrefsKeySet;
using Kavo::PlayerPrefs::MemoryKeyValueStore;

sys::Ref<rx::ReactiveProperty<bool>> Flag(bool value) {
    return sys::MakeRef<rx::ReactiveProperty<bool>>(value);
}

// The usual leaf in these tests: while enabled, its value is that of the flag, so a test steers it
// from outside through the flag it kept.
sys::Ref<IsReactiveBoolAsset> Following(const sys::Ref<rx::ReactiveProperty<bool>>& flag) {
    return sys::MakeRef<IsReactiveBoolAsset>(flag);
}

// Supplies the three things the base asks for: the watched property, the operator and the fixed
// operand. Only the watched value can change later. The operator is stored unchecked, so a test
// can pass an invalid one through to the base.
template <class T> class Comparison final : public NumericalComparison<T> {
public:
    Comparison(sys::Ref<rx::ReactiveProperty<T>> watched, NumericalComparisonOperator op, T other)
        : watched_(std::move(watched)), op_(op), other_(other) {}
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> Property() const override { return watched_; }
    NumericalComparisonOperator ComparisonOperator() const override { return op_; }
    T ValueToCompareTo() const override { return other_; }

private:
    // Shared with the test, which changes the value through its own reference.
    sys::Ref<rx::ReactiveProperty<T>> watched_;
    NumericalComparisonOperator op_;
    T other_;
};
using IntComparison = Comparison<int32_t>;

// An And that counts its evaluations.
class CountingAnd final : public Composite {
public:
    using Composite::Composite;
    int evaluations = 0;

protected:
    // Counts calls, not children. It stops at the first false child and gives true for an empty
    // list.
    bool GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) override {
        ++evaluations;
        for (const auto& condition : conditions) {
            if (!condition->Value()) {
                return false;
            }
        }
        return true;
    }
};

// A condition over a flag that counts its OnFulfilled calls.
class CountingFlagCondition final : public ScriptableCondition {
public:
    explicit CountingFlagCondition(sys::Ref<rx::ReactiveProperty<bool>> flag) : flag_(std::move(flag)) {}
    int fulfilled = 0;

protected:
    // Names the flag as an update source, so a new flag value makes the base ask GetIsFulfilled()
    // again.
    void OnEnable() override { AddUpdateObservable<bool>(flag_); }
    void OnDisable() override {}
    bool GetIsFulfilled() override { return flag_->Value(); }
    void OnFulfilled() override { ++fulfilled; }

private:
    sys::Ref<rx::ReactiveProperty<bool>> flag_;
};

class ConditionTest : public testing::Test {
protected:
    ConditionTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    // The loop is a member, so it must stop being the current one before it is destroyed.
    ~ConditionTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }
    // Runs one whole frame, at the end of which composites carry out their pending updates.
    void Frame() { loop.RunFrame(1.0 / 60); }
    tasks::PlayerLoop loop;
};

TEST_F(ConditionTest, EnabledConditionFollowsItsInputAndDisabledOneKeepsItsValue) {
    auto flag = Flag(false);
    auto condition = Following(flag);
    std::vector<bool> seen;
    // The subscription delivers the current false at once, which is the first entry expected in
    // seen.
    auto subscription = condition->Subscribe([&](const bool& v) { seen.push_back(v); });
    condition->Enable();
    flag->SetValue(true);
    EXPECT_TRUE(condition->Value());
    condition->Disable();
    flag->SetValue(false);
    EXPECT_TRUE(condition->Value());
    // Even an explicit update leaves a disabled condition as it was: the flag is false by now, yet
    // the value stays true and observers hear nothing.
    condition->UpdateIsFulfilled();
    EXPECT_TRUE(condition->Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // Reset() goes further than Disable() and also clears the value that was kept.
    condition->Reset();
    EXPECT_FALSE(condition->Value());
    EXPECT_FALSE(condition->IsEnabled());
}

// An owner may drop a condition without disabling it; its inputs must not keep calling it.
TEST_F(ConditionTest, ADroppedEnabledConditionLeavesItsInputs) {
    auto flag = Flag(false);
    auto condition = Following(flag);
    condition->Enable();
    ASSERT_TRUE(flag->HasObservers());
    // Drops the last reference while the condition is still enabled, so its destruction has to end
    // the subscription.
    condition = nullptr;
    EXPECT_FALSE(flag->HasObservers());
    // With a subscription left behind, this would call into a destroyed object.
    flag->SetValue(true);
}

TEST_F(ConditionTest, NotResetsItsInnerConditionWhenDisabled) {
    auto flag = Flag(true);
    auto inner = Following(flag);
    Not negation(inner);
    negation.Enable();
    EXPECT_FALSE(negation.Value());
    // No frame is needed here: Not passes on a change of its inner condition at once, unlike And
    // and Or.
    flag->SetValue(false);
    EXPECT_TRUE(negation.Value());
    flag->SetValue(true);
    EXPECT_TRUE(inner->Value());
    // The flag is still true, so the false seen below comes from the reset of the inner condition
    // and not from its input.
    negation.Disable();
    EXPECT_FALSE(inner->Value());
    EXPECT_FALSE(inner->IsEnabled());
}

TEST_F(ConditionTest, CompositesOverTheirChildren) {
    struct Case {
        bool isAnd;
        std::vector<bool> children;
        bool expected;
    };
    // The first two rows fix the empty lists: an And without children is true, an Or without
    // children is false.
    const std::vector<Case> cases = {
        {true, {}, true},
        {false, {}, false},
        {true, {true, true}, true},
        {true, {true, false}, false},
        {false, {false, true}, true},
        {false, {false, false}, false},
    };
    for (const auto& c : cases) {
        std::vector<sys::Ref<ScriptableCondition>> children;
        for (bool v : c.children) {
            children.push_back(Following(Flag(v)));
        }
        // The casts give both branches one type; references to And and to Or have no common type
        // by themselves.
        sys::Ref<Composite> composite = c.isAnd ? sys::Ref<Composite>(sys::MakeRef<And>(children))
                                                : sys::Ref<Composite>(sys::MakeRef<Or>(children));
        // Enabling evaluates at once, so the value can be read without running a frame.
        composite->Enable();
        EXPECT_EQ(composite->Value(), c.expected) << (c.isAnd ? "And" : "Or") << " of " << c.children.size();
    }
}

TEST_F(ConditionTest, CompositeReevaluatesOnceAtEndOfFrameAndDisablingKeepsChildValues) {
    auto a = Flag(false);
    auto b = Flag(false);
    auto childA = Following(a);
    auto childB = Following(b);
    auto both = sys::MakeRef<And>(std::vector<sys::Ref<ScriptableCondition>>{childA, childB});
    both->Enable();
    // Lets anything left over from enabling finish, so the count below covers only the two
    // changes.
    Frame();
    int published = 0;
    auto subscription = both->Subscribe([&](const bool&) { ++published; });
    // Subscribing already delivered the current value; that delivery must not count.
    published = 0;
    a->SetValue(true);
    b->SetValue(true);
    // Both children are true by now, but the composite keeps its old value until the frame ends.
    EXPECT_FALSE(both->Value());
    Frame();
    EXPECT_TRUE(both->Value());
    // Two child changes in one frame lead to a single notification.
    EXPECT_EQ(published, 1);
    // Disabling a composite disables its children but keeps their values, whereas Not resets its
    // inner condition.
    both->Disable();
    EXPECT_TRUE(childA->Value());
    EXPECT_FALSE(childA->IsEnabled());
}

TEST_F(ConditionTest, ACompositeIsEvaluatedOncePerFrameHoweverManyChildrenChange) {
    std::vector<sys::Ref<rx::ReactiveProperty<bool>>> flags{Flag(false), Flag(false), Flag(false)};
    std::vector<sys::Ref<ScriptableCondition>> children;
    for (const auto& flag : flags) {
        children.push_back(Following(flag));
    }
    auto all = sys::MakeRef<CountingAnd>(children);
    all->Enable();
    Frame();
    all->evaluations = 0;
    // Makes 27 writes, three for each of three flags in three rounds, and leaves all flags true.
    // They may cause only one evaluation, which must see the final values.
    for (int round = 0; round < 3; ++round) {
        for (const auto& flag : flags) {
            flag->SetValue(true);
            flag->SetValue(false);
            flag->SetValue(true);
        }
    }
    EXPECT_EQ(all->evaluations, 0) << "evaluated before the end of the frame";
    Frame();
    EXPECT_EQ(all->evaluations, 1);
    EXPECT_TRUE(all->Value());
    // The evaluation must have cleared the pending request, or this quiet frame would count a
    // second one.
    Frame();
    EXPECT_EQ(all->evaluations, 1) << "a frame without changes evaluates nothing";
    // One more change has to schedule an update again, which brings the count to 2.
    flags[1]->SetValue(false);
    Frame();
    EXPECT_EQ(all->evaluations, 2);
    EXPECT_FALSE(all->Value());
}

TEST_F(ConditionTest, AnEnableThatStaysFalseDoesNotCallOnFulfilled) {
    auto flag = Flag(false);
    auto condition = sys::MakeRef<CountingFlagCondition>(flag);
    std::vector<bool> seen;
    auto subscription = condition->Subscribe([&](const bool& v) { seen.push_back(v); });
    // Evaluates to false, the value the condition already had, so neither OnFulfilled nor an
    // observer is called.
    condition->Enable();
    flag->SetValue(false);
    Frame();
    EXPECT_EQ(condition->fulfilled, 0);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    // Each change calls it, to true and back to false alike.
    flag->SetValue(true);
    flag->SetValue(false);
    EXPECT_EQ(condition->fulfilled, 2);
    condition->Disable();
    // The flag and the kept value are both false, so enabling again changes nothing and the count
    // stays at 2.
    condition->Enable();
    EXPECT_EQ(condition->fulfilled, 2);
}

// An observer that throws during the deferred update must not stop later updates.
TEST_F(ConditionTest, CompositeKeepsUpdatingAfterAFailingObserver) {
    testsupport::LogCapture log;
    auto a = Flag(false);
    auto any = sys::MakeRef<Or>(std::vector<sys::Ref<ScriptableCondition>>{Following(a)});
    any->Enable();
    Frame();
    bool fail = true;
    // Throws only on the first true. The flag is cleared before the throw, so later updates go
    // through.
    auto subscription = any->Subscribe([&](const bool& v) {
        if (v && fail) {
            fail = false;
            throw std::runtime_error("observer failed");
        }
    });
    a->SetValue(true);
    // The observer throws inside this frame. The exception has to end up in the log as one entry
    // and not leave RunFrame().
    Frame();
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    // The new value is kept even though telling an observer about it failed.
    EXPECT_TRUE(any->Value());
    // Checks that the failure did not leave the composite believing an update is still pending; it
    // would then ignore this change.
    a->SetValue(false);
    Frame();
    EXPECT_FALSE(any->Value());
}

TEST_F(ConditionTest, NumericalComparisonTable) {
    using Op = NumericalComparisonOperator;
    struct Case {
        Op op;
        int32_t watched, other;
        bool expected;
    };
    // Most operators are tried at equality, 3 against 3, where the strict ones must differ from
    // those that include it.
    const std::vector<Case> cases = {
        {Op::IsGreater, 4, 3, true},        {Op::IsGreater, 3, 3, false}, {Op::IsGreaterOrEqual, 3, 3, true},
        {Op::IsLesser, 2, 3, true},         {Op::IsLesser, 3, 3, false},  {Op::IsLesserOrEqual, 3, 3, true},
        {Op::IsLesserOrEqual, 4, 3, false}, {Op::IsEqual, 3, 3, true},    {Op::IsEqual, 2, 3, false},
    };
    for (const auto& c : cases) {
        auto watched = sys::MakeRef<rx::ReactiveProperty<int32_t>>(c.watched);
        IntComparison comparison(watched, c.op, c.other);
        comparison.Enable();
        EXPECT_EQ(comparison.Value(), c.expected) << static_cast<int>(c.op) << " " << c.watched;
    }
    auto watched = sys::MakeRef<rx::ReactiveProperty<int32_t>>(1);
    IntComparison greater(watched, Op::IsGreater, 3);
    greater.Enable();
    // Goes from 1 to 5 across the limit of 3, and the comparison follows without a frame.
    watched->SetValue(5);
    EXPECT_TRUE(greater.Value());
    // The constructor takes the 7 without a check. Enable() evaluates the comparison, and that is
    // where the operator must be refused.
    IntComparison invalid(watched, static_cast<Op>(7), 3);
    EXPECT_THROW(invalid.Enable(), sys::ArgumentException);
}

// A float's three-way comparison puts NaN below every number and level with itself.
TEST_F(ConditionTest, FloatComparisonOrdersNaNBelowNumbers) {
    using Op = NumericalComparisonOperator;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Op op;
        float watched, other;
        bool expected;
    };
    // The plain operators would fail here: by IEEE rules NaN == NaN and NaN < 3 are both false,
    // while this table expects both to be true. The last row checks that ordinary numbers still
    // compare as usual.
    const std::vector<Case> cases = {
        {Op::IsEqual, nan, 3.0f, false}, {Op::IsLesser, nan, 3.0f, true},   {Op::IsGreater, 3.0f, nan, true},
        {Op::IsEqual, nan, nan, true},   {Op::IsGreater, 2.5f, 2.0f, true},
    };
    for (const auto& c : cases) {
        Comparison<float> comparison(sys::MakeRef<rx::ReactiveProperty<float>>(c.watched), c.op, c.other);
        comparison.Enable();
        EXPECT_EQ(comparison.Value(), c.expected)
            << static_cast<int>(c.op) << " " << c.watched << " " << c.other;
    }
}

TEST_F(ConditionTest, OnlyOnceIsFulfilledOnFirstEnableAndStoresOne) {
    auto store = sys::MakeRef<MemoryKeyValueStore>();
    OnlyOncePlayerPrefs once(store, "intro");
    once.Enable();
    EXPECT_TRUE(once.Value());
    // The fallback of -1 tells a missing key from a stored 1.
    EXPECT_EQ(store->GetInt("intro", -1), 1);
    once.Disable();
    // The second enable finds the stored 1 and is no longer fulfilled; disabling does not give the
    // key back.
    once.Enable();
    EXPECT_FALSE(once.Value());

    // A stored 0 counts as not used yet, just like a missing key.
    store->SetInt("zero", 0);
    OnlyOncePlayerPrefs unused(store, "zero");
    unused.Enable();
    EXPECT_TRUE(unused.Value());
}

TEST_F(ConditionTest, OnlyOnceStoresItsKeyEvenWhenAnObserverThrows) {
    auto store = sys::MakeRef<MemoryKeyValueStore>();
    OnlyOncePlayerPrefs once(store, "k");
    // The first delivery is false and passes. The throw comes when Enable() publishes true, and it
    // leaves Enable().
    auto subscription = once.Subscribe([](const bool& v) {
        if (v) {
            throw std::runtime_error("observer failed");
        }
    });
    EXPECT_THROW(once.Enable(), std::runtime_error);
    // The key must be stored in spite of the throw, or the condition would be fulfilled once more
    // the next time.
    EXPECT_EQ(store->GetInt("k", 0), 1);
}

TEST_F(ConditionTest, OnlyOnceMakesAGuidKeyAndValidationFillsAnEmptyOne) {
    auto store = sys::MakeRef<MemoryKeyValueStore>();
    OnlyOncePlayerPrefs once(store);
    // A GUID in text form has 32 hex digits and four hyphens, 36 characters in all, with the first
    // hyphen at index 8.
    EXPECT_EQ(once.UniqueKey().size(), 36u);
    EXPECT_EQ(once.UniqueKey()[8], '-');
    // Starts as true so that the check below proves OnValidate() writes false when it keeps the
    // key.
    bool changed = true;
    once.OnValidate(changed);
    EXPECT_FALSE(changed);
    once.SetUniqueKey("");
    // This time validation has to make a new key and report it through changed.
    once.OnValidate(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(once.UniqueKey().size(), 36u);
}

class FakeController final : public IPlayerPrefsChanges {
public:
    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    sys::Ref<rx::IObservable<std::string>> OnPlayerPrefsChanged() override { return changed; }
    // Stores the key before it signals, so an observer that answers by calling HasKey() already
    // finds it.
    void Set(const std::string& key) {
        store.SetInt(key, 1);
        changed->OnNext(key);
    }
    // Public so that a test can write a key without sending a signal.
    MemoryKeyValueStore store;
    sys::Ref<rx::Subject<std::string>> changed = sys::MakeRef<rx::Subject<std::string>>();
};

TEST_F(ConditionTest, IsPlayerPrefsKeySetFollowsTheSignalForItsOwnKey) {
    auto controller = sys::MakeRef<FakeController>();
    IsPlayerPrefsKeySet condition(controller, "terms");
    condition.Enable();
    EXPECT_FALSE(condition.Value());
    // The key now exists, but no signal was sent, so the condition has no reason to look again.
    controller->store.SetInt("terms", 1);
    EXPECT_FALSE(condition.Value());
    // The signal names another key and must be ignored. As "terms" is already stored, a condition
    // that checked again on any signal would turn true here.
    controller->Set("other");
    EXPECT_FALSE(condition.Value());
    controller->Set("terms");
    EXPECT_TRUE(condition.Value());
    condition.Disable();
    // Disabling must also end the subscription to the controller's signal.
    EXPECT_FALSE(controller->changed->HasObservers());
}

} // namespace
