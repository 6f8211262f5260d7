/*
 * Checks the listener that turns inventory changes into analytics events named after the item id,
 * with _added or _removed at the end and the amount and source as parameters. The fixture builds
 * an inventory, a recording service and a listener limited to a set of ids; a test starts the
 * listener, changes the inventory and compares the recorded calls. Reporting begins with
 * Initialize and ends with Dispose, and a failure in the service must not reach the code that
 * changed the inventory.
 */
#include "Analytics/CompositeAnalyticsService.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InventoryItemCollectionAnalyticsListener.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "support/RecordingAnalyticsService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Kavo::Inventory;
using Kavo::BigNumbers::BigNumber;

namespace {

// The listener is built from the inventory and the service, so it must be declared after both.
struct AnalyticsListenerTest : ::testing::Test {
    testsupport::LogCapture log;
    sys::Ref<InventoryItemCollection> inventory =
        sys::MakeRef<InventoryItemCollection>(std::vector<sys::Ref<IInventoryItem>>{
            sys::MakeRef<StackableInventoryItem<std::int32_t>>("hard-currency", 100),
            sys::MakeRef<StackableInventoryItem<float>>("energy", 1.5f),
            sys::MakeRef<StackableInventoryItem<BigNumber>>("gold", BigNumber(10)),
            sys::MakeRef<StackableInventoryItem<std::int32_t>>("tickets", 5),
            sys::MakeRef<StackableInventoryItem<std::int32_t>>("vip $pass", 0)});
    sys::Ref<testsupport::RecordingAnalyticsService> analytics =
        sys::MakeRef<testsupport::RecordingAnalyticsService>();
    // The ids are chosen to differ from the inventory: tickets are held but not listed, and later
    // is listed but not held yet.
    sys::Ref<InventoryItemCollectionAnalyticsListener> listener =
        sys::MakeRef<InventoryItemCollectionAnalyticsListener>(
            inventory, analytics,
            std::set<std::string>{"hard-currency", "energy", "gold", "vip $pass", "later"});

    struct Sent {
        std::string name;
        float amount;
        std::string source;
        // Amounts are compared exactly. That works because the fractions used, such as 0.25 and
        // 1.75, have exact float values.
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> SentEvents() const {
        std::vector<Sent> out;
        for (const auto& call : analytics->calls) {
            EXPECT_EQ(call.operation, "LogEvent");
            EXPECT_EQ(call.parameters.size(), 2u);
            const auto* amount = call.parameters.find("amount");
            const auto* source = call.parameters.find("source");
            out.push_back({call.name, amount ? amount->Get<float>() : -1.0f,
                           source ? source->Get<std::string>() : "<none>"});
        }
        return out;
    }
    // Runs while the inventory and the service still exist. Dispose must therefore cope with a
    // listener that was not initialised and with one already disposed, since tests here leave it
    // in both states.
    ~AnalyticsListenerTest() override { listener->Dispose(); }
};

TEST_F(AnalyticsListenerTest, EachChangeIsSentWithItsSizeAndCause) {
    listener->Initialize();
    inventory->Add<std::int32_t>("hard-currency", 30, "HardCurrencyOffers_0");
    EXPECT_TRUE(inventory->TryRemove<std::int32_t>("hard-currency", 5, "SkipLevel"));
    inventory->Add<float>("energy", 0.25f, "Refill");
    inventory->Add<std::int32_t>("hard-currency", 0, "Nothing");
    inventory->Add<std::int32_t>("hard-currency", 2, "");
    EXPECT_TRUE(inventory->TryRemove<float>("energy", 1.75f, ""));
    // Six changes give five events, because adding 0 is not reported. The last removal takes all
    // the energy: 1.5 + 0.25 = 1.75.
    EXPECT_EQ(SentEvents(), (std::vector<Sent>{{"hard_currency_added", 30.0f, "HardCurrencyOffers_0"},
                                               {"hard_currency_removed", 5.0f, "SkipLevel"},
                                               {"energy_added", 0.25f, "Refill"},
                                               {"hard_currency_added", 2.0f, ""},
                                               {"energy_removed", 1.75f, ""}}));
}

TEST_F(AnalyticsListenerTest, BigNumbersStacksLeftOutAndLaterItemsAreNeverReported) {
    listener->Initialize();
    inventory->Add<BigNumber>("gold", BigNumber(5), "Battle");
    inventory->Add<std::int32_t>("tickets", 1, "Battle");
    inventory->Add<std::int32_t>("later", 3, "Battle");
    // Each change fails a different condition: gold is listed but is a BigNumber, tickets are an
    // int stack but not listed, and later is listed but was not held when the listener started.
    EXPECT_TRUE(analytics->calls.empty());
}

// Analytics refuses these characters in names; they all become "_" so the event still goes out.
TEST_F(AnalyticsListenerTest, EveryRefusedCharacterOfTheIdBecomesAnUnderscore) {
    auto composite = sys::MakeRef<Kavo::Analytics::CompositeAnalyticsService>(
        std::vector<sys::Ref<Kavo::Analytics::IAnalyticsService>>{analytics});
    auto strictListener = sys::MakeRef<InventoryItemCollectionAnalyticsListener>(
        inventory, composite, std::set<std::string>{"vip $pass"});
    // The fixture's own listener stays uninitialised here; otherwise it would report the same
    // change a second time.
    strictListener->Initialize();
    inventory->Add<std::int32_t>("vip $pass", 1, "Shop");
    strictListener->SendCurrencyEvent("a-b c$d/e[f]g", 1.0f, "");
    strictListener->Dispose();
    // Characters are replaced one for one, so the space and the $ in "vip $pass" give two
    // underscores. A direct call to SendCurrencyEvent uses the name without a suffix.
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"vip__pass_added", "a_b_c_d_e_f_g"}));
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

// A failing analytics back-end must not fail the inventory change that is being reported.
TEST_F(AnalyticsListenerTest, AThrowingServiceNeitherUndoesNorFailsTheChange) {
    listener->Initialize();
    analytics->failure = "offline";
    EXPECT_NO_THROW(inventory->Add<std::int32_t>("hard-currency", 30, "Purchase"));
    EXPECT_TRUE(inventory->TryRemove<std::int32_t>("hard-currency", 10, "Spend"));
    // Both changes stand although neither event got through: 100 + 30 - 10 = 120.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 120);
    // The recording service notes a call even when it fails, so both attempts are counted.
    EXPECT_EQ(analytics->calls.size(), 2u);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error,
                              "The inventory event hard_currency_added could not be sent to analytics"));
    // The next change reports its own difference.
    analytics->failure.reset();
    inventory->Add<std::int32_t>("hard-currency", 1, "Gift");
    // The listener must move its remembered amount on even when sending fails. Had it stayed at
    // 100, this change to 121 would be reported as 21 instead of 1.
    EXPECT_EQ(SentEvents().back(), (Sent{"hard_currency_added", 1.0f, "Gift"}));
}

TEST_F(AnalyticsListenerTest, AfterDisposeNothingIsSent) {
    listener->Initialize();
    listener->Dispose();
    inventory->Add<std::int32_t>("hard-currency", 30, "Purchase");
    EXPECT_TRUE(analytics->calls.empty());
}

} // namespace
