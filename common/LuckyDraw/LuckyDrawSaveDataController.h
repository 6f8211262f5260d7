// Copies the lucky draw model's state into its record: the current event's id, the cycle index,
// and on every change of the claimed count the whole claimed list, each change signalled for
// saving once the controller is initialised.
#pragma once

#include "Initalizables/IInitializable.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "LuckyDraw/LuckyDrawSaveData.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

#include <memory>

namespace Kavo::LuckyDraw {

class LuckyDrawSaveDataController final : public Saving::SaveDataController<LuckyDrawSaveData>,
                                          public Initializables::IInitializable,
                                          public rx::IDisposable {
public:
    LuckyDrawSaveDataController(std::shared_ptr<LuckyDrawSaveData> saveData,
                                sys::Ref<ILuckyDrawController> luckyDrawController);
    ~LuckyDrawSaveDataController() override { disposables_.Clear(); }

    // Copies the current values at once, then signals once as it becomes initialised.
    void Initialize() override;
    void Dispose() override;

private:
    sys::Ref<ILuckyDrawController> luckyDrawController_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::LuckyDraw

SYS_TYPE_BASES(Kavo::LuckyDraw::LuckyDrawSaveDataController, Kavo::Saving::ISaveDataController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
