// Keeps the time of the last idle income claim in IdleIncomeSaveData.
#pragma once

#include "Domain/IdleIncome/IIdleIncomeController.h"
#include "Domain/IdleIncome/IdleIncomeSaveData.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

namespace Kavo::Ringfort::IdleIncome {

class IdleIncomeSaveDataController final : public Kavo::Saving::SaveDataController<IdleIncomeSaveData>,
                                           public Initializables::IInitializable,
                                           public rx::IDisposable {
public:
    IdleIncomeSaveDataController(sys::Ref<IIdleIncomeController> idleIncomeController,
                                 std::shared_ptr<IdleIncomeSaveData> saveData);
    // Its handler calls into it: it ends with it even when it was never disposed.
    ~IdleIncomeSaveDataController() override { subscription_.Dispose(); }

    void Initialize() override;
    void Dispose() override;

private:
    sys::Ref<IIdleIncomeController> idleIncomeController_;
    rx::SerialDisposable subscription_;
};

} // namespace Kavo::Ringfort::IdleIncome
