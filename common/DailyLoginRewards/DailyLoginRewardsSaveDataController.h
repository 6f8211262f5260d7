// Keeps the daily reward record in step with the controller: each new index is stored with the
// controller's last claim date, so a ladder wrap moves the index and keeps the claim's date.
#pragma once

#include "DailyLoginRewards/DailyLoginRewardsController.h"
#include "DailyLoginRewards/DailyLoginRewardsSaveData.h"
#include "Saving/SaveDataController.h"

namespace Kavo::DailyLoginRewards {

class DailyLoginRewardsSaveDataController final
    : public Saving::SaveDataController<DailyLoginRewardsSaveData>,
      public Initializables::IInitializable,
      public rx::IDisposable {
public:
    DailyLoginRewardsSaveDataController(sys::Ref<IDailyLoginRewardsController> dailyRewardsController,
                                        std::shared_ptr<DailyLoginRewardsSaveData> saveData,
                                        sys::Ref<TimeProviders::ITimeProvider> timeProvider);
    ~DailyLoginRewardsSaveDataController() override { subscription_.Dispose(); }

    void Initialize() override;
    void Dispose() override;

private:
    sys::Ref<IDailyLoginRewardsController> controller_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    rx::SerialDisposable subscription_;
};

} // namespace Kavo::DailyLoginRewards

SYS_TYPE_BASES(Kavo::DailyLoginRewards::DailyLoginRewardsSaveDataController,
               Kavo::Saving::ISaveDataController, Kavo::Initializables::IInitializable, rx::IDisposable)
