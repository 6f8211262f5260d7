// Fakes and a fixture shared by the shop tests: a player loop to pump, a fixed time zone, an
// inventory behind the spend-with-fallback controller, scripted adverts and requirements.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace shoptests {

// Sets the process time zone for one test and puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string because setenv below may invalidate the pointer that getenv
        // returns. A null result leaves saved_ empty, which keeps an unset TZ apart from one set
        // to empty text.
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
        setenv("TZ", zone, 1);
        // The C library keeps zone data of its own, and tzset reloads it from TZ. The destructor
        // calls it again for the same reason.
        tzset();
    }
    ~ZoneScope() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, perhaps over a scope opened since.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> saved_;
};

// An advert that answers as scripted: at once, or when the test completes `pending`.
class FakeRewardedAd final : public Kavo::Ads::IRewardedAd {
public:
    ShowResult answer = ShowResult::Success;
    // Takes precedence over answer while set. Each show then returns this source's task, so a test
    // clears it before scripting an immediate answer.
    sys::Ref<tasks::TaskCompletionSource<ShowResult>> pending;
    int shows = 0;

    const std::string& Name() const override { return name_; }
    tasks::Task<ShowResult> Show() override {
        ++shows;
        if (pending) {
            return pending->Task();
        }
        return tasks::Task<ShowResult>::FromResult(answer);
    }
    // Goes through the plain Show, so it follows the same script and is counted once.
    tasks::Task<ShowResult> Show(std::optional<Kavo::Ads::AdParameters>) override { return Show(); }
    sys::Ref<rx::IObservable<std::optional<Kavo::Ads::AdParameters>>> OnSuccess() override {
        return success_;
    }
    void Dispose() override {}

private:
    std::string name_ = "ShopAd";
    sys::Ref<rx::Subject<std::optional<Kavo::Ads::AdParameters>>> success_ =
        sys::MakeRef<rx::Subject<std::optional<Kavo::Ads::AdParameters>>>();
};

// A requirement whose flag the test sets, writing each use to a shared log.
class FakeRequirement final : public Kavo::Shop::IPurchaseOptionRequirement {
public:
    FakeRequirement(std::string name, bool fulfilled, std::vector<std::string>* uses = nullptr)
        : flag(sys::MakeRef<rx::ReactiveProperty<bool>>(fulfilled)), name_(std::move(name)), uses_(uses) {}

    // The same object that IsFulfilled hands out, so setting it reaches an option that observes
    // the requirement.
    sys::Ref<rx::ReactiveProperty<bool>> flag;
    int used = 0;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const override { return flag; }
    // Counts the use but leaves flag alone: unlike a once-only requirement, this one stays
    // fulfilled until the test changes it.
    void OnPurchaseOptionUsed() override {
        ++used;
        if (uses_) {
            uses_->push_back(name_);
        }
    }

private:
    std::string name_;
    // Not owned and may be null; a log that is given has to outlive the requirement.
    std::vector<std::string>* uses_;
};

// A reward that runs a step (which may throw) and writes its name to a shared log.
class StepReward final : public Kavo::Shop::IPurchaseReward {
public:
    StepReward(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    std::function<void()> step;
    sys::Ref<tasks::TaskCompletionSource<>> pending;

    // A throwing step leaves before the name is written and before a task exists, so the caller
    // gets an exception, not a faulted task. The name marks the start of a grant: with pending set
    // it is logged while the task is still open.
    tasks::Task<> GrantReward() override {
        if (step) {
            step();
        }
        if (log_) {
            log_->push_back(name_);
        }
        return pending ? pending->Task() : tasks::Task<>::CompletedTask();
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// Member order matters: handlers is built from inventory, and loop has to exist before the
// constructor body installs it.
struct ShopTest : ::testing::Test {
    testsupport::LogCapture log;
    ZoneScope zone{"UTC0"};
    tasks::PlayerLoop loop;
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("gems", 100),
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<float>>("dust", 2.5f)});
    // The lookups are empty for all three amount types, so nothing covers a shortfall and a price
    // above the owned gems is refused.
    sys::Ref<Kavo::Inventory::InsufficientAmountHandlerController> handlers =
        sys::MakeRef<Kavo::Inventory::InsufficientAmountHandlerController>(
            inventory, Kavo::Inventory::InsufficientAmountHandlerLookups<float>{},
            Kavo::Inventory::InsufficientAmountHandlerLookups<std::int32_t>{},
            Kavo::Inventory::InsufficientAmountHandlerLookups<Kavo::BigNumbers::BigNumber>{});

    ShopTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    // The body runs before the members are destroyed, so the current loop is cleared while loop
    // still exists.
    ~ShopTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }

    // The default delta is one frame at 60 per second, so 60 frames advance the loop by about one
    // second.
    void Frames(int n, double delta = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(delta);
        }
    }
    std::int32_t Gems() const { return inventory->GetStackableItemAmount<std::int32_t>("gems")->Value(); }
};

// Every value a flag reports, in order.
struct FlagLog {
    // Subscribing reports the current value at once, during this initialiser, so values has to be
    // declared before subscription. The first entry is therefore the state at the start and not a
    // change.
    explicit FlagLog(const sys::Ref<rx::IReadOnlyReactiveProperty<bool>>& flag)
        : subscription(flag->Subscribe([this](const bool& v) { values.push_back(v); })) {}
    ~FlagLog() { subscription->Dispose(); }
    // The callback holds this object's address, so a copy would share a subscription that still
    // feeds the original's list.
    FlagLog(const FlagLog&) = delete;
    FlagLog& operator=(const FlagLog&) = delete;
    std::vector<bool> values;
    sys::Ref<rx::IDisposable> subscription;
};

} // namespace shoptests
