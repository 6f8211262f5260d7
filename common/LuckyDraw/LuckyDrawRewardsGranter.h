// Pays a won slot: adds each reward the model publishes as the slot is claimed to the player's
// inventory, reading the rewards at once, while the slot still counts as not won.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "rx/Disposable.h"

namespace Kavo::LuckyDraw {

class LuckyDrawRewardsGranter final : public Initializables::IInitializable, public rx::IDisposable {
public:
    static constexpr const char* Faucet = "LuckyDrawSpin";

    LuckyDrawRewardsGranter(sys::Ref<ILuckyDrawController> luckyDrawController,
                            sys::Ref<Inventory::IInventoryItemCollection> playerInventory);
    ~LuckyDrawRewardsGranter() override { subscription_.Clear(); }

    void Initialize() override;
    void Dispose() override { subscription_.Clear(); }

private:
    sys::Ref<ILuckyDrawController> luckyDrawController_;
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory_;
    rx::CompositeDisposable subscription_;
};

} // namespace Kavo::LuckyDraw

SYS_TYPE_BASES(Kavo::LuckyDraw::LuckyDrawRewardsGranter, Kavo::Initializables::IInitializable,
               rx::IDisposable)
