/*
 * Mirrors three observed values of the model into one shared record. The id and the index go
 * through OnSaveDataChanged, while the claimed list is copied whole and followed by Save.
 */
#include "LuckyDraw/LuckyDrawSaveDataController.h"

#include "system/Exceptions.h"

#include <utility>

namespace Kavo::LuckyDraw {

LuckyDrawSaveDataController::LuckyDrawSaveDataController(std::shared_ptr<LuckyDrawSaveData> saveData,
                                                         sys::Ref<ILuckyDrawController> luckyDrawController)
    : SaveDataController<LuckyDrawSaveData>(std::move(saveData)),
      luckyDrawController_(std::move(luckyDrawController)) {
    // The parameter has been moved into the base by now, so the check goes through SaveData().
    if (!SaveData()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    if (!luckyDrawController_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'luckyDrawController')");
    }
}

void LuckyDrawSaveDataController::Initialize() {
    disposables_.Clear();
    LuckyDrawSaveData* record = SaveData().get();
    disposables_.Add(luckyDrawController_->CurrentEventConfig()->Subscribe(
        [this, record](const sys::Ref<LuckyDrawEventConfig>& event) {
            OnSaveDataChanged(event ? event->Id : std::string(),
                              [record](const std::string& id) { record->LastEventId = id; });
        }));
    disposables_.Add(luckyDrawController_->CurrentRestartCycleIndex()->Subscribe(
        [this, record](const std::int32_t& index) {
            OnSaveDataChanged(index, [record](std::int32_t v) { record->CurrentRestartCycleIndex = v; });
        }));
    auto claimed = luckyDrawController_->ClaimedSlots();
    // A plain pointer, because a counted reference held by the collection's own subscriber could
    // keep the collection alive.
    auto* slots = claimed.get();
    disposables_.Add(
        claimed->ObserveCountChanged(true)->Subscribe([this, record, slots](const std::int32_t&) {
            // The published count is ignored and the list reread: after claims of slots 4 and 1
            // the record holds 4, 1.
            record->ClaimedSlotsSinceLastEventStart = slots->Items();
            Save();
        }));
    SetIsInitialized(true);
}

void LuckyDrawSaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

} // namespace Kavo::LuckyDraw
