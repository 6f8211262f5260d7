/*
 * Copies ladder progress from the controller into the save record whenever the reward index
 * changes. Initialize opens the subscription and Dispose ends it, each updating the initialized
 * flag.
 */
#include "DailyLoginRewards/DailyLoginRewardsSaveDataController.h"

#include "rx/Operators.h"
#include "system/Exceptions.h"

namespace Kavo::DailyLoginRewards {

DailyLoginRewardsSaveDataController::DailyLoginRewardsSaveDataController(
    sys::Ref<IDailyLoginRewardsController> dailyRewardsController,
    std::shared_ptr<DailyLoginRewardsSaveData> saveData, sys::Ref<TimeProviders::ITimeProvider> timeProvider)
    : SaveDataController<DailyLoginRewardsSaveData>(std::move(saveData)),
      controller_(std::move(dailyRewardsController)), timeProvider_(std::move(timeProvider)) {
    if (!controller_ || !SaveData() || !timeProvider_) {
        throw sys::ArgumentNullException();
    }
}

void DailyLoginRewardsSaveDataController::Initialize() {
    // The callback captures plain pointers; this object holds the owners of both and ends the
    // subscription in its destructor.
    DailyLoginRewardsSaveData* record = SaveData().get();
    IDailyLoginRewardsController* controller = controller_.get();
    // A reactive property sends its current value on subscribing. Skipping that one keeps start-up
    // from counting as a change to the record.
    subscription_.SetDisposable(rx::Skip(controller_->CurrentRewardIndex(), 1)
                                    ->Subscribe([this, record, controller](const std::int32_t& v) {
                                        OnSaveDataChanged(v, [record, controller](std::int32_t index) {
                                            // Index and date are written together, so the record
                                            // describes one moment.
                                            record->CurrentRewardIndex = index;
                                            record->LastClaimedDate = controller->LastClaimedDate();
                                        });
                                    }));
    SetIsInitialized(true);
}

void DailyLoginRewardsSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscription_.Dispose();
}

} // namespace Kavo::DailyLoginRewards
