/*
 * Checks the controller that keeps one active tooltip per anchor and takes it down when its time
 * is up, its anchor goes or another one replaces it. The tests advance engine time with Step and
 * read the outcome from the observable collection of active tooltips. Step counts are chosen as if
 * 60 steps made a second, with a small margin on top. Removed tooltips go to a pool for reuse, so
 * a timer has to belong to one showing and not to the pooled object.
 */
#include "Tooltips/TooltipController.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "rx/ReactiveProperty.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::Tooltips;
using AnchorProperty = rx::ReactiveProperty<sys::Ref<engine::Transform>>;

class TooltipControllerTest : public enginetest::EngineTest {
protected:
    sys::Ref<TooltipController> controller = sys::MakeRef<TooltipController>();

    sys::Ref<AnchorProperty> Anchor(const std::string& name = "Anchor") {
        return sys::MakeRef<AnchorProperty>(engine::GameObject::Create(name)->GetTransform());
    }
    sys::Ref<Tooltip> Shown(const SceneAnchor& anchor) const {
        // Stays null when the anchor has no entry, so the result doubles as a check for whether a
        // tooltip is up.
        sys::Ref<Tooltip> tooltip;
        controller->ActiveTooltips()->TryGetValue(anchor, tooltip);
        return tooltip;
    }
    std::int32_t Count() const { return controller->ActiveTooltips()->Count(); }
};

TEST_F(TooltipControllerTest, TextArgumentsFillThePlaceholdersAndNoArgumentsLeaveTheTextAsItIs) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
        std::string shown;
    };
    // Placeholders are read only when there are arguments: then a doubled brace becomes a single
    // one and an unused argument is ignored.
    const std::vector<Case> cases = {
        {"{0} coins", {"5"}, "5 coins"},
        {"{0} coins", {}, "{0} coins"},
        {"{{x}} and {1} {0}", {"a", "b"}, "{x} and b a"},
        {"no placeholder", {"unused"}, "no placeholder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto anchor = Anchor();
        // Each case has an anchor of its own, so no tooltip replaces the one of an earlier case.
        controller->AddTooltip(anchor, {}, 1.0f, c.text, false, c.arguments);
        ASSERT_TRUE(Shown(anchor));
        EXPECT_EQ(Shown(anchor)->Text(), c.shown);
    }
}

TEST_F(TooltipControllerTest, AMalformedTextIsRefusedAndNothingIsShown) {
    auto anchor = Anchor();
    // Index 3 would need four arguments and there is one. Nothing is entered before the exception,
    // and the same anchor can be used again afterwards.
    EXPECT_THROW(controller->AddTooltip(anchor, {}, 1.0f, "{3}", false, {"x"}), sys::FormatException);
    EXPECT_EQ(Count(), 0);
    controller->AddTooltip(anchor, {}, 1.0f, "fine", false);
    EXPECT_EQ(Shown(anchor)->Text(), "fine");
}

TEST_F(TooltipControllerTest, EachTooltipGoesAfterItsOwnTime) {
    auto first = Anchor("First");
    auto second = Anchor("Second");
    controller->AddTooltip(first, {}, 1.0f, "first", false);
    // The first is due at step 60; the second starts at step 30 and is due at step 150. The checks
    // come at steps 62 and 152.
    Step(30);
    controller->AddTooltip(second, {}, 2.0f, "second", false);
    Step(32);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    Step(90);
    EXPECT_FALSE(Shown(second));
    // Both were up at the same time, so the second could not reuse the first one's object and the
    // pool ends up with two.
    EXPECT_EQ(controller->PooledCount(), 2u);
}

TEST_F(TooltipControllerTest, ASecondTooltipOnTheSameAnchorReplacesTheFirst) {
    auto anchor = Anchor();
    std::vector<std::string> events;
    auto added = controller->ActiveTooltips()->ObserveAdd()->Subscribe(
        [&](const auto& e) { events.push_back("add " + e.Value->Text()); });
    auto removed = controller->ActiveTooltips()->ObserveRemove()->Subscribe(
        [&](const auto& e) { events.push_back("remove " + e.Value->Text()); });
    controller->AddTooltip(anchor, {}, 5.0f, "one", false);
    controller->AddTooltip(anchor, {}, 1.0f, "two", false);
    // A replacement is reported as a removal followed by an addition, so a listener can let go of
    // the old tooltip before it gets the new one.
    EXPECT_EQ(events, (std::vector<std::string>{"add one", "remove one", "add two"}));
    EXPECT_EQ(Count(), 1);
    // The first's timer went with it; the second's own time ends it.
    Step(62);
    EXPECT_EQ(Count(), 0);
    // The handlers write to a local vector while the controller lives on in the fixture, so both
    // subscriptions end here.
    added->Dispose();
    removed->Dispose();
}

TEST_F(TooltipControllerTest, AnAnchorThatGoesRemovesItsTooltipAtOnceAndItsTimerNeverTouchesTheReusedOne) {
    auto anchor = Anchor();
    controller->AddTooltip(anchor, {}, 1.0f, "one", false);
    anchor->SetValue(nullptr);
    EXPECT_EQ(Count(), 0);
    // The pooled tooltip is reused at once; the first timer must not remove it.
    auto other = Anchor("Other");
    controller->AddTooltip(other, {}, 3.0f, "two", false);
    // Far enough to pass the first tooltip's 60 steps, but short of the second one's 180.
    Step(90);
    EXPECT_TRUE(Shown(other));
}

TEST_F(TooltipControllerTest, AnAnchorDestroyedInTheSceneCountsAsGoneToo) {
    auto anchor = Anchor();
    controller->AddTooltip(anchor, {}, 1.0f, "one", false);
    auto object = anchor->Value()->GetGameObject();
    engine::Destroy(object);
    Step();
    anchor->SetValue(nullptr);
    EXPECT_EQ(Count(), 0);

    auto gone = Anchor();
    engine::Destroy(gone->Value()->GetGameObject());
    Step();
    // The property still refers to a transform, but its object has been destroyed, so the request
    // is dropped without an exception.
    controller->AddTooltip(gone, {}, 1.0f, "never shown", false);
    EXPECT_EQ(Count(), 0);
}

TEST_F(TooltipControllerTest, ClearingAllOthersRemovesEveryActiveTooltipFirst) {
    auto a = Anchor("A");
    auto b = Anchor("B");
    auto c = Anchor("C");
    controller->AddTooltip(a, {}, 5.0f, "a", false);
    controller->AddTooltip(b, {}, 5.0f, "b", false);
    controller->AddTooltip(c, {}, 5.0f, "c", true);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(Shown(c));
}

TEST_F(TooltipControllerTest, DisposingStopsEveryPendingTimer) {
    auto a = Anchor();
    controller->AddTooltip(a, {}, 0.5f, "a", false);
    controller->Dispose();
    // Twice the tooltip's half second. It stays up, because disposing stops the timers and does
    // not take down what is shown.
    Step(60);
    EXPECT_TRUE(Shown(a));
}

} // namespace
