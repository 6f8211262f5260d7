/*
 * Covers what happens when a player cannot pay: a controller works out the shortfall, asks the
 * handler registered for that item and key, and may retry the removal once the handler has
 * answered. HandlingTest drives the controller with a scripted handler that can grant currency,
 * answer straight away or leave its task open. Two further tests cover the composite, which asks
 * handlers in turn until one gives an outcome, and the decorator, which refuses an unaffordable
 * removal and shows a text. FakeOverlayText collects those texts so they can be compared.
 */
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/CompositeInsufficientAmountHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountOverlayTextHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

using namespace Kavo::Inventory;
using Kavo::BigNumbers::BigNumber;

namespace {

// Both Add overloads write to the same list, so the assertions hold whichever one the code under
// test calls; the colour is dropped.
class FakeOverlayText final : public Kavo::OverlayText::IOverlayTextController {
public:
    std::vector<std::string> texts;
    // Returns null, so this fake suits code that adds texts and does not subscribe to them.
    sys::Ref<rx::IObservable<OverlayTextSignal>> Text() const override { return nullptr; }
    void Add(const std::string& text) override { texts.push_back(text); }
    void Add(const std::string& text, engine::Color) override { texts.push_back(text); }
};

// A handler that records what it is asked and answers as told, at once or when the test says.
template <class T> class ScriptedHandler final : public IInsufficientAmountHandler<T> {
public:
    std::vector<T> asked;
    InsufficientAmountHandlerOutcome answer = InsufficientAmountHandlerOutcome::None;
    std::function<void()> before; // runs before answering (to grant currency, say)
    sys::Ref<tasks::TaskCompletionSource<InsufficientAmountHandlerOutcome>> pending;

    // The request is recorded first, in either path. A set pending source takes priority: its open
    // task is returned, and neither before nor answer is used.
    tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missing) override {
        asked.push_back(missing);
        if (pending) {
            return pending->Task();
        }
        if (before) {
            before();
        }
        return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(answer);
    }
};

struct HandlingTest : ::testing::Test {
    testsupport::LogCapture log;
    // Must be declared ahead of the controller's use in SetUp, and is built once per test: 70 gems
    // as an int stack and 5 soft as a BigNumber stack.
    sys::Ref<InventoryItemCollection> inventory =
        sys::MakeRef<InventoryItemCollection>(std::vector<sys::Ref<IInventoryItem>>{
            sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 70),
            sys::MakeRef<StackableInventoryItem<BigNumber>>("soft", BigNumber(5))});
    sys::Ref<ScriptedHandler<std::int32_t>> gemsHandler = sys::MakeRef<ScriptedHandler<std::int32_t>>();
    sys::Ref<InsufficientAmountHandlerController> controller;

    // Handlers are looked up by item id and then by key. One handler serves both gems, which are
    // held, and crystals, which are not in the inventory. The float and BigNumber tables stay
    // empty, so a shortfall of soft finds no handler.
    void SetUp() override {
        InsufficientAmountHandlerLookups<std::int32_t> ints;
        ints["gems"].insert(sys::Any(std::string("")), gemsHandler);
        ints["crystals"].insert(sys::Any(std::string("")), gemsHandler);
        controller = sys::MakeRef<InsufficientAmountHandlerController>(
            inventory, InsufficientAmountHandlerLookups<float>{}, ints,
            InsufficientAmountHandlerLookups<BigNumber>{});
    }

    std::int32_t Gems() const { return inventory->GetStackableItem<std::int32_t>("gems")->Amount(); }
    // Nothing here waits, so a task has to be finished by the time its result is read. EXPECT is
    // used because the ASSERT macros need a function that returns void.
    static bool Result(const tasks::Task<bool>& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

const sys::Any EmptyKey(std::string(""));

TEST_F(HandlingTest, SpendingWhatIsOwnedAsksNoHandler) {
    // The price equals the whole balance, 70 of 70, which is the largest removal that needs no
    // handler.
    EXPECT_TRUE(Result(controller->TryRemove<std::int32_t>("gems", 70, EmptyKey, "offer",
                                                           InsufficientAmountHandlerMode::None)));
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(gemsHandler->asked.empty());
}

TEST_F(HandlingTest, AShortfallGoesToTheHandlerOfTheItemAndKey) {
    struct Case {
        const char* name;
        InsufficientAmountHandlerMode mode;
        InsufficientAmountHandlerOutcome answer;
        bool grants; // the handler really buys the missing gems
        bool removed;
    } cases[] = {
        {"no answer", InsufficientAmountHandlerMode::Retry, InsufficientAmountHandlerOutcome::None, false,
         false},
        {"acquired, no retry", InsufficientAmountHandlerMode::None,
         InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency, true, false},
        {"acquired and retried", InsufficientAmountHandlerMode::Retry,
         InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency, true, true},
        // A handler that claims success without the currency: the retried removal's own result counts.
        {"claimed but not acquired", InsufficientAmountHandlerMode::Retry,
         InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency, false, false},
    };
    for (const auto& c : cases) {
        // Called again by hand, SetUp replaces just the controller; the inventory and the handler
        // carry over from case to case. Gems therefore start at 70, 70, 100 and 0: the second case
        // grants 30 without spending, and the third grants 30 more and spends all 130. The order
        // of the cases matters for these balances, and the price is set relative to the current
        // one.
        SetUp();
        // The handler is shared by the cases, so requests left from the previous one would break
        // the comparison with a single 30.
        gemsHandler->asked.clear();
        gemsHandler->answer = c.answer;
        gemsHandler->before =
            c.grants ? std::function<void()>([this] { inventory->Add<std::int32_t>("gems", 30, "iap"); })
                     : nullptr;
        const std::int32_t before = Gems();
        EXPECT_EQ(Result(controller->TryRemove<std::int32_t>("gems", before + 30, EmptyKey, "offer", c.mode)),
                  c.removed)
            << c.name;
        // The handler is told the missing part, not the price: with 70 owned and a price of 100 it
        // is asked for 30. It is asked once, even when the retry fails as well.
        EXPECT_EQ(gemsHandler->asked, std::vector<std::int32_t>{30}) << c.name;
        EXPECT_EQ(Gems(), c.removed ? 0 : before + (c.grants ? 30 : 0)) << c.name;
    }
}

TEST_F(HandlingTest, AnAbsentEntryCountsAsZeroAndAnUnhandledCurrencyYieldsNone) {
    EXPECT_FALSE(Result(controller->TryRemove<std::int32_t>("crystals", 12, EmptyKey, "s",
                                                            InsufficientAmountHandlerMode::Retry)));
    // No crystals are held, so the whole price of 12 is missing.
    EXPECT_EQ(gemsHandler->asked, std::vector<std::int32_t>{12});
    EXPECT_FALSE(Result(controller->TryRemove<std::int32_t>("gems", 100, sys::Any(std::string("other key")),
                                                            "s", InsufficientAmountHandlerMode::Retry)));
    EXPECT_FALSE(Result(controller->TryRemove<BigNumber>("soft", BigNumber(9), EmptyKey, "s",
                                                         InsufficientAmountHandlerMode::Retry)));
    // Three removals were refused but two warnings are expected, matching the two without a
    // handler: gems under another key, and soft. The crystals handler was found and simply
    // answered None.
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 2u);
    auto unique = controller->TryRemove(sys::Ref<IInventoryItem>(sys::MakeRef<SimpleInventoryItem>("hero")),
                                        EmptyKey, "s", InsufficientAmountHandlerMode::Retry);
    // An item without an amount has no shortfall to ask about. The error arrives inside the
    // returned task rather than from the call, and the ASSERT stops the test before it reads the
    // result of a task that did not fault.
    ASSERT_TRUE(unique.IsFaulted());
    try {
        // Reading the result of a faulted task rethrows the stored exception.
        unique.Result();
    } catch (const sys::NotImplementedException& e) {
        EXPECT_EQ(std::string(e.Message()), "No handler for type SimpleInventoryItem");
    }
}

TEST_F(HandlingTest, SeveralItemsAreRemovedAllOrNothing) {
    using Items = std::vector<sys::Ref<IInventoryItem>>;
    // The explicit interface reference lets int and BigNumber stacks share one list.
    auto gems = [](std::int32_t n) {
        return sys::Ref<IInventoryItem>(sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", n));
    };
    auto soft = [](float n) {
        return sys::Ref<IInventoryItem>(
            sys::MakeRef<StackableInventoryItem<BigNumber>>("soft", BigNumber(n)));
    };
    // Two prices of one currency are checked together: 40 + 40 of 70 owned is short by 10.
    gemsHandler->answer = InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency;
    gemsHandler->before = [this] { inventory->Add<std::int32_t>("gems", 10, "iap"); };
    // The handler adds the missing 10, which makes 80 gems, and the retry then takes 40 + 40 of
    // them and all 5 soft. Checked one by one, the first 40 would have passed and the shortfall
    // would have been seen too late.
    EXPECT_TRUE(Result(controller->TryRemove(Items{gems(40), soft(5), gems(40)}, EmptyKey, "s",
                                             InsufficientAmountHandlerMode::Retry)));
    EXPECT_EQ(gemsHandler->asked, std::vector<std::int32_t>{10});
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(inventory->GetStackableItem<BigNumber>("soft")->Amount(), BigNumber(0));
    // A second item short without a handler: nothing at all is removed.
    inventory->Add<std::int32_t>("gems", 50, "f");
    EXPECT_FALSE(Result(controller->TryRemove(Items{gems(10), soft(1)}, EmptyKey, "s",
                                              InsufficientAmountHandlerMode::Retry)));
    // The 10 gems were affordable, but soft stood at 0 after the removal above, so the gems must
    // stay untouched.
    EXPECT_EQ(Gems(), 50);
}

TEST_F(HandlingTest, TheRemovalWaitsForALateAnswer) {
    gemsHandler->pending = sys::MakeRef<tasks::TaskCompletionSource<InsufficientAmountHandlerOutcome>>();
    auto task =
        controller->TryRemove<std::int32_t>("gems", 100, EmptyKey, "s", InsufficientAmountHandlerMode::Retry);
    EXPECT_FALSE(task.IsCompleted());
    // The currency has to arrive before the answer, because the answer sets off the retry: 70 + 30
    // covers the price of 100.
    inventory->Add<std::int32_t>("gems", 30, "iap");
    controller = nullptr; // the answer may come after the controller is gone
    // The result is read on the next line without waiting, so the retry must run to its end inside
    // this call. With the fixture's controller reference dropped, the open operation has to keep
    // alive whatever it still needs.
    gemsHandler->pending->TrySetResult(InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
    EXPECT_TRUE(Result(task));
    EXPECT_EQ(Gems(), 0);
}

TEST(CompositeInsufficientAmountHandlerTest, AsksInOrderUntilAnOutcome) {
    auto overlay = sys::MakeRef<FakeOverlayText>();
    auto text = sys::MakeRef<InsufficientAmountOverlayTextHandler<std::int32_t>>(overlay, "Not enough gems");
    auto popUp = sys::MakeRef<ScriptedHandler<std::int32_t>>();
    popUp->answer = InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency;
    auto after = sys::MakeRef<ScriptedHandler<std::int32_t>>();
    CompositeInsufficientAmountHandler<std::int32_t> composite{text, popUp, after};
    EXPECT_EQ(composite.Count(), 3);
    // The text handler shows its message and gives no outcome, so the walk goes on to popUp. That
    // one answers, which ends the walk before the last handler is asked.
    auto outcome = composite.Handle(30);
    EXPECT_EQ(outcome.Result(), InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
    EXPECT_EQ(overlay->texts, std::vector<std::string>{"Not enough gems"});
    EXPECT_EQ(popUp->asked, std::vector<std::int32_t>{30});
    EXPECT_TRUE(after->asked.empty());
    EXPECT_TRUE(composite.Remove(popUp));
    EXPECT_FALSE(composite.Contains(popUp));
    CompositeInsufficientAmountHandler<std::int32_t> empty;
    // With no handlers there is nobody to give an outcome, so the result is None and the task is
    // already finished.
    EXPECT_EQ(empty.Handle(5).Result(), InsufficientAmountHandlerOutcome::None);
}

TEST(InsufficientAmountDecoratorTest, RefusesWhatCannotBeAffordedWithTheCurrencysPluralName) {
    testsupport::LogCapture log;
    auto overlay = sys::MakeRef<FakeOverlayText>();
    // Display data exists for gems alone; coins are left without it to reach the fallback to the
    // id.
    auto provider = sys::MakeRef<InventoryItemPresentationProvider>(
        std::vector<sys::Ref<InventoryItemPresentationConfig>>{
            InventoryItemPresentationConfig::Builder().SetTypeId("gems").SetPlural("Gems").Build()});
    auto inner = sys::MakeRef<InventoryItemCollection>(std::vector<sys::Ref<IInventoryItem>>{
        sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 10),
        sys::MakeRef<StackableInventoryItem<std::int32_t>>("coins", 10)});
    // The placeholder {0} in the text takes the name of the currency.
    InventoryItemCollectionInsufficientAmountDecorator decorator(inner, overlay, provider, "Not enough {0}");
    EXPECT_FALSE(decorator.TryRemove<std::int32_t>("gems", 11, "s"));
    EXPECT_EQ(overlay->texts, std::vector<std::string>{"Not enough Gems"});
    EXPECT_TRUE(decorator.TryRemove<std::int32_t>("gems", 10, "s"));
    // Still the one text from the refusal: spending exactly what is owned, 10 of 10, shows
    // nothing.
    EXPECT_EQ(overlay->texts.size(), 1u);
    EXPECT_EQ(inner->GetStackableItem<std::int32_t>("gems")->Amount(), 0);
    // No display data: the id names the currency, and the refusal still is a plain false.
    EXPECT_FALSE(decorator.TryRemove<std::int32_t>("coins", 11, "s"));
    EXPECT_EQ(overlay->texts.back(), "Not enough coins");
    // The warning belongs to coins, the currency with no display data; the refusal of gems logs
    // none.
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    // A set that cannot be afforded is refused as a whole, without a message.
    EXPECT_FALSE(decorator.TryRemove(
        std::vector<sys::Ref<IInventoryItem>>{sys::MakeRef<StackableInventoryItem<std::int32_t>>("coins", 6),
                                              sys::MakeRef<StackableInventoryItem<std::int32_t>>("coins", 6)},
        "s"));
    // Each price of 6 fits into 10 coins but the sum of 12 does not. The count stays at the two
    // texts from the earlier single refusals.
    EXPECT_EQ(overlay->texts.size(), 2u);
    // Everything else reaches the wrapped collection.
    decorator.Add<std::int32_t>("gems", 3, "f");
    // The gems were spent down to 0 above, so the 3 added through the decorator are the whole
    // balance.
    EXPECT_EQ(decorator.GetStackableItemAmount<std::int32_t>("gems")->Value(), 3);
    EXPECT_TRUE(decorator.CanAfford<std::int32_t>("coins", 10));
    EXPECT_EQ(decorator.Count(), inner->Count());
}

} // namespace
