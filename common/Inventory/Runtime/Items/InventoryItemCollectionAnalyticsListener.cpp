/*
 * Turns the inventory's add and remove notifications into analytics events. Initialize takes the
 * stacks held at that moment whose ids are observed and gives each its own subscriptions, kept in
 * disposables_ until Dispose. A notification makes the callback reread the amount from the
 * inventory, compare it with the last one seen and pass a difference on to SendCurrencyEvent. The
 * listener must already be owned by a shared pointer when Initialize runs: the callbacks reach it
 * through a weak pointer and do nothing if that is empty.
 */
#include "Inventory/Runtime/Items/InventoryItemCollectionAnalyticsListener.h"

#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Kavo::Inventory {

namespace {

constexpr std::string_view RefusedCharacters = " $/[]-";

} // namespace

InventoryItemCollectionAnalyticsListener::InventoryItemCollectionAnalyticsListener(
    sys::Ref<IReadOnlyInventoryItemCollection> playerInventory,
    sys::Ref<Analytics::IAnalyticsService> analyticsService, std::set<std::string> itemsToObserve)
    : playerInventory_(std::move(playerInventory)), analyticsService_(std::move(analyticsService)),
      itemsToObserve_(std::move(itemsToObserve)) {
    // Tests the members because the parameters have been moved from; if both are missing, the
    // inventory is the one named.
    if (!playerInventory_ || !analyticsService_) {
        throw sys::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                         (!playerInventory_ ? "playerInventory" : "analyticsService") + "')");
    }
}

// A second run without Dispose in between would add a second set of subscriptions, and each change
// would be reported twice.
void InventoryItemCollectionAnalyticsListener::Initialize() {
    for (const auto& item : playerInventory_->GetStackableItems<float>()) {
        if (itemsToObserve_.count(item->Id()) != 0) {
            disposables_.Add(
                ObserveStackableItemChanges<float>(item, [](const float& current, const float& previous) {
                    return std::fabs(current - previous);
                }));
        }
    }
    for (const auto& item : playerInventory_->GetStackableItems<std::int32_t>()) {
        if (itemsToObserve_.count(item->Id()) != 0) {
            disposables_.Add(ObserveStackableItemChanges<std::int32_t>(
                item, [](const std::int32_t& current, const std::int32_t& previous) {
                    // Widened before subtracting, since the difference of two 32-bit amounts may
                    // not fit in 32 bits: from -2000000000 to 2000000000 is 4000000000.
                    return static_cast<float>(std::llabs(static_cast<std::int64_t>(current) - previous));
                }));
        }
    }
}

template <class T>
sys::Ref<rx::IDisposable> InventoryItemCollectionAnalyticsListener::ObserveStackableItemChanges(
    const sys::Ref<IStackableInventoryItem<T>>& item, std::function<float(const T&, const T&)> cast) {
    struct Observation {
        std::string id;
        T previousItemAmount;
        std::function<float(const T&, const T&)> cast;
    };
    // Shared by the add and remove subscriptions so that both compare with the same last amount.
    // With one baseline each, 10 raised to 15 and then lowered to 12 would look to the remove side
    // like a rise of 2.
    auto observation =
        std::make_shared<Observation>(Observation{item->Id(), item->Amount(), std::move(cast)});
    // Held weakly because the listener owns these subscriptions; a strong reference in the
    // callback could keep it alive through them.
    std::weak_ptr<InventoryItemCollectionAnalyticsListener> weak = weak_from_this();
    auto onChange = [weak, observation](const InventoryItemChange& change) {
        auto self = weak.lock();
        if (!self || !change.item || change.item->Id() != observation->id) {
            return;
        }
        // Without an amount to read, nothing is sent and the last amount seen stays as it was.
        auto amount = self->playerInventory_->template GetStackableItemAmount<T>(observation->id);
        if (!amount) {
            return;
        }
        const T current = amount->Value();
        const T previous = observation->previousItemAmount;
        // Stored before the event goes out, so a further change raised while sending is measured
        // from the new amount.
        observation->previousItemAmount = current;
        if (current == previous) {
            return;
        }
        // A "gold" stack going from 10 to 7 sends "gold_removed" with 3; the direction is only in
        // the name, as the size is never negative.
        self->SendCurrencyEvent(observation->id +
                                    (previous < current ? CurrencyAddedEventName : CurrencyRemovedEventName),
                                observation->cast(current, previous), change.source);
    };
    auto subscriptions = sys::MakeRef<rx::CompositeDisposable>();
    subscriptions->Add(playerInventory_->ObserveAdd()->Subscribe(onChange));
    subscriptions->Add(playerInventory_->ObserveRemove()->Subscribe(onChange));
    return subscriptions;
}

// The template's body is in this file, so another amount type needs its own instantiation here
// before other files can link to it.
template sys::Ref<rx::IDisposable>
InventoryItemCollectionAnalyticsListener::ObserveStackableItemChanges<float>(
    const sys::Ref<IStackableInventoryItem<float>>&, std::function<float(const float&, const float&)>);
template sys::Ref<rx::IDisposable>
InventoryItemCollectionAnalyticsListener::ObserveStackableItemChanges<std::int32_t>(
    const sys::Ref<IStackableInventoryItem<std::int32_t>>&,
    std::function<float(const std::int32_t&, const std::int32_t&)>);

void InventoryItemCollectionAnalyticsListener::SendCurrencyEvent(const std::string& eventName, float amount,
                                                                 const std::string& source) {
    std::string name = eventName;
    // An id "gem-pack 1" gives "gem_pack_1_added"; ids that differ only in replaced characters
    // therefore share an event name.
    for (char& c : name) {
        if (RefusedCharacters.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    Analytics::AnalyticsParameters parameters;
    parameters.insert("amount", sys::Any(amount));
    parameters.insert("source", sys::Any(source));
    try {
        analyticsService_->LogEvent(name, parameters);
    } catch (const std::exception& e) {
        sys::Log::Error("The inventory event " + name + " could not be sent to analytics");
        sys::Log::Exception(e);
    }
}

} // namespace Kavo::Inventory
