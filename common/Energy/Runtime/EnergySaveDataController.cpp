/*
 * Copies three reactive values of the energy system into the shared save record through
 * subscriptions that live from Initialize to Dispose. Data flows one way, from system to record,
 * so the system must already have been built from the saved values before Initialize, or they are
 * overwritten.
 */
#include "Energy/Runtime/EnergySaveDataController.h"

#include "system/Exceptions.h"

#include <utility>

namespace Kavo::Energy {

EnergySaveDataController::EnergySaveDataController(std::shared_ptr<EnergySaveData> saveData,
                                                   sys::Ref<IEnergySystem> energySystem)
    : SaveDataController<EnergySaveData>(std::move(saveData)), energySystem_(std::move(energySystem)) {
    if (!SaveData()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    if (!energySystem_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'energySystem')");
    }
}

void EnergySaveDataController::Initialize() {
    // Drops earlier subscriptions, so a repeated call does not store each change twice.
    disposables_.Clear();
    // The lambdas hold a plain pointer and this; both stay valid because the subscriptions end in
    // the destructor at the latest.
    EnergySaveData* record = SaveData().get();
    disposables_.Add(energySystem_->Energy()->Subscribe([this, record](const std::int32_t& value) {
        OnSaveDataChanged(value, [record](std::int32_t v) { record->Energy = v; });
    }));
    disposables_.Add(
        energySystem_->LastEnergyRefillTime()->Subscribe([this, record](const sys::DateTimeOffset& value) {
            OnSaveDataChanged(value,
                              [record](const sys::DateTimeOffset& v) { record->LastEnergyRefillTime = v; });
        }));
    disposables_.Add(
        energySystem_->InfiniteEnergyEndTime()->Subscribe([this, record](const sys::DateTimeOffset& value) {
            OnSaveDataChanged(value,
                              [record](const sys::DateTimeOffset& v) { record->InfiniteEnergyEndTime = v; });
        }));
    // Comes last, after the subscriptions have stored their first values.
    SetIsInitialized(true);
}

// The record keeps the last stored values.
void EnergySaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

} // namespace Kavo::Energy
