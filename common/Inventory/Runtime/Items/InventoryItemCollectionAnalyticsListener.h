// Reports each change of chosen currencies (fractional and whole-number stacks held when it starts)
// to analytics: "{id}_added" or "{id}_removed" with the size of the change and its faucet or sink.
// Analytics never fails an inventory change: an event that cannot be sent is logged.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IReadOnlyInventoryItemCollection.h"
#include "rx/Disposable.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Kavo::Inventory {

class InventoryItemCollectionAnalyticsListener final
    : public Initializables::IInitializable,
      public rx::IDisposable,
      public std::enable_shared_from_this<InventoryItemCollectionAnalyticsListener> {
public:
    static inline const std::string CurrencyAddedEventName = "_added";
    static inline const std::string CurrencyRemovedEventName = "_removed";

    InventoryItemCollectionAnalyticsListener(sys::Ref<IReadOnlyInventoryItemCollection> playerInventory,
                                             sys::Ref<Analytics::IAnalyticsService> analyticsService,
                                             std::set<std::string> itemsToObserve);

    // Observes the fractional, then the whole-number stacks held now whose ids are to be observed.
    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

    // `cast` gives the size of a change from the amount now and the amount before.
    template <class T>
    sys::Ref<rx::IDisposable> ObserveStackableItemChanges(const sys::Ref<IStackableInventoryItem<T>>& item,
                                                          std::function<float(const T&, const T&)> cast);
    // The name with every character analytics refuses (space, "$", "/", "[", "]", "-") as "_".
    void SendCurrencyEvent(const std::string& eventName, float amount, const std::string& source);

private:
    sys::Ref<IReadOnlyInventoryItemCollection> playerInventory_;
    sys::Ref<Analytics::IAnalyticsService> analyticsService_;
    std::set<std::string> itemsToObserve_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Inventory
