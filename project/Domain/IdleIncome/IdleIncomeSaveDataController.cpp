/*
 * Copies each new claim time from the idle income controller into the save data, through the base
 * class's OnSaveDataChanged. The copying runs from Initialize until Dispose or destruction.
 */
#include "Domain/IdleIncome/IdleIncomeSaveDataController.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::IdleIncome {

IdleIncomeSaveDataController::IdleIncomeSaveDataController(
    sys::Ref<IIdleIncomeController> idleIncomeController, std::shared_ptr<IdleIncomeSaveData> saveData)
    : SaveDataController<IdleIncomeSaveData>(std::move(saveData)),
      idleIncomeController_(std::move(idleIncomeController)) {
    // The parameters were moved from, so the base's SaveData() and the member are tested instead.
    if (!SaveData() || !idleIncomeController_) {
        throw sys::ArgumentNullException(!SaveData() ? "saveData" : "idleIncomeController");
    }
}

void IdleIncomeSaveDataController::Initialize() {
    // Subscribing replays the current time, so that value is handed on before the controller is
    // marked initialized.
    subscription_.SetDisposable(
        idleIncomeController_->LastClaimedTime()->Subscribe([this](const sys::DateTimeOffset& time) {
            OnSaveDataChanged(
                time, [this](const sys::DateTimeOffset& value) { SaveData()->LastClaimedTime = value; });
        }));
    SetIsInitialized(true);
}

void IdleIncomeSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscription_.Dispose();
}

} // namespace Kavo::Ringfort::IdleIncome
