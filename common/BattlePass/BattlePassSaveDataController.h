// Mirrors each battle pass model into its record of the collection, keyed by the pass's id, so
// that every change of tracks, claims, progress or cycle is saved.
#pragma once

#include "BattlePass/BattlePassSaveData.h"
#include "BattlePass/IBattlePassController.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"
#include "system/OrderedMap.h"

#include <memory>
#include <vector>

namespace Kavo::BattlePass {

class BattlePassSaveDataController final : public Saving::SaveDataController<BattlePassSaveDataCollection>,
                                           public Initializables::IInitializable,
                                           public rx::IDisposable {
public:
    // Two controllers with one config id throw ArgumentException.
    BattlePassSaveDataController(std::shared_ptr<BattlePassSaveDataCollection> saveData,
                                 const std::vector<sys::Ref<IBattlePassController>>& battlePassControllers);
    ~BattlePassSaveDataController() override { disposables_.Clear(); }

    void Initialize() override;
    void Dispose() override;

private:
    void Follow(const sys::Ref<IBattlePassController>& controller, BattlePassSaveData* record);

    sys::OrderedMap<std::string, sys::Ref<IBattlePassController>> controllers_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::BattlePass

SYS_TYPE_BASES(Kavo::BattlePass::BattlePassSaveDataController, Kavo::Saving::ISaveDataController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
