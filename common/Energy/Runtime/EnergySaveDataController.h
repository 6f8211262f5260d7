// Keeps the energy record in step with the energy system: from Initialize on, every change of the
// amount, the refill clock or the infinite-energy end is stored and signalled.
#pragma once

#include "Energy/Runtime/EnergySaveData.h"
#include "Energy/Runtime/IEnergySystem.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

#include <memory>

namespace Kavo::Energy {

class EnergySaveDataController final : public Saving::SaveDataController<EnergySaveData>,
                                       public Initializables::IInitializable,
                                       public rx::IDisposable {
public:
    EnergySaveDataController(std::shared_ptr<EnergySaveData> saveData, sys::Ref<IEnergySystem> energySystem);
    ~EnergySaveDataController() override { disposables_.Clear(); }

    // Stores the current values at once, then signals once as it becomes initialised.
    void Initialize() override;
    // Ends the subscriptions without a signal.
    void Dispose() override;

private:
    rx::CompositeDisposable disposables_;
    sys::Ref<IEnergySystem> energySystem_;
};

} // namespace Kavo::Energy

SYS_TYPE_BASES(Kavo::Energy::EnergySaveDataController, Kavo::Saving::ISaveDataController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
