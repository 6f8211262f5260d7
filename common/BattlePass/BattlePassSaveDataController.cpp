/*
 * Copies the state of running battle passes into their save records. The constructor indexes the
 * controllers by config id, Initialize makes sure each has a record, and Follow subscribes to its
 * changes, each of which reaches the record through OnSaveDataChanged. Data flows only from model
 * to record. A controller must therefore already hold the tracks and claims of its existing record
 * when Initialize runs, or the two stay different.
 */
#include "BattlePass/BattlePassSaveDataController.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::BattlePass {

BattlePassSaveDataController::BattlePassSaveDataController(
    std::shared_ptr<BattlePassSaveDataCollection> saveData,
    const std::vector<sys::Ref<IBattlePassController>>& battlePassControllers)
    : SaveDataController<BattlePassSaveDataCollection>(std::move(saveData)) {
    // The argument has been moved into the base by now, so the check has to read it back through
    // SaveData().
    if (!SaveData()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    for (const auto& controller : battlePassControllers) {
        if (!controller) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'battlePassControllers')");
        }
        // The id is also the record's key, so two passes sharing one would write over each other's
        // progress.
        if (!controllers_.insert(controller->Config()->Id, controller)) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                         controller->Config()->Id);
        }
    }
}

// Dropping old subscriptions first makes a repeated call harmless; otherwise each unlocked track
// would be appended to the record twice.
void BattlePassSaveDataController::Initialize() {
    disposables_.Clear();
    auto& items = SaveData()->Items;
    for (const auto& [id, controller] : controllers_) {
        auto* held = items.find(id);
        // Covers both an id with no entry and an entry whose record is null.
        if (!held || !*held) {
            auto record = std::make_shared<BattlePassSaveData>();
            record->Id = id;
            // The record starts as a snapshot of the model, since the collection subscriptions
            // made afterwards report later changes and not the items already there.
            record->UnlockedTracks = controller->UnlockedTracks()->Items();
            record->ClaimedItems = controller->ClaimedItems()->Items();
            record->Progress = controller->Progress()->Value();
            record->CurrentRestartCycleIndex = controller->CurrentRestartCycleIndex()->Value();
            if (held) {
                *held = record;
            } else {
                items.insert(id, record);
            }
            // After an insert the earlier lookup result is still null, so the entry is looked up
            // again.
            held = items.find(id);
        }
        // Follow gets a plain pointer, and the collection keeps the record alive. An entry must
        // not be removed or replaced while its subscriptions exist.
        Follow(controller, held->get());
    }
    SetIsInitialized(true);
}

// The callbacks hold this object and the record by plain pointer, so they must end before either
// does; Dispose and the destructor both clear them.
void BattlePassSaveDataController::Follow(const sys::Ref<IBattlePassController>& controller,
                                          BattlePassSaveData* record) {
    // Erases one match at most, and a value that is not found changes nothing: removing 1 from 1,
    // 2, 1 leaves 2, 1.
    auto removeFirst = [](auto& list, const auto& value) {
        auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end()) {
            list.erase(found);
        }
    };
    auto tracks = controller->UnlockedTracks();
    disposables_.Add(
        tracks->ObserveAdd()->Subscribe([this, record](const rx::CollectionAddEvent<std::int32_t>& e) {
            OnSaveDataChanged(e.Value, [record](std::int32_t v) { record->UnlockedTracks.push_back(v); });
        }));
    disposables_.Add(tracks->ObserveRemove()->Subscribe(
        [this, record, removeFirst](const rx::CollectionRemoveEvent<std::int32_t>& e) {
            OnSaveDataChanged(
                e.Value, [record, removeFirst](std::int32_t v) { removeFirst(record->UnlockedTracks, v); });
        }));
    // A reset empties the record's list as well; tracks the model adds afterwards arrive as
    // ordinary add events.
    disposables_.Add(tracks->ObserveReset()->Subscribe([this, record](const rx::Unit& u) {
        OnSaveDataChanged(u, [record](const rx::Unit&) { record->UnlockedTracks.clear(); });
    }));
    auto claims = controller->ClaimedItems();
    disposables_.Add(
        claims->ObserveAdd()->Subscribe([this, record](const rx::CollectionAddEvent<ClaimedItem>& e) {
            OnSaveDataChanged(e.Value, [record](const ClaimedItem& v) { record->ClaimedItems.push_back(v); });
        }));
    disposables_.Add(claims->ObserveRemove()->Subscribe(
        [this, record, removeFirst](const rx::CollectionRemoveEvent<ClaimedItem>& e) {
            OnSaveDataChanged(e.Value, [record, removeFirst](const ClaimedItem& v) {
                removeFirst(record->ClaimedItems, v);
            });
        }));
    disposables_.Add(claims->ObserveReset()->Subscribe([this, record](const rx::Unit& u) {
        OnSaveDataChanged(u, [record](const rx::Unit&) { record->ClaimedItems.clear(); });
    }));
    // Progress is stored as the whole new value and not as a difference, so a repeated
    // notification does no harm.
    disposables_.Add(controller->Progress()->Subscribe([this, record](const std::int32_t& value) {
        OnSaveDataChanged(value, [record](std::int32_t v) { record->Progress = v; });
    }));
    disposables_.Add(
        controller->CurrentRestartCycleIndex()->Subscribe([this, record](const std::int32_t& value) {
            OnSaveDataChanged(value, [record](std::int32_t v) { record->CurrentRestartCycleIndex = v; });
        }));
}

// Ends the mirroring but leaves the records and the controller index in place, so Initialize can
// start it again.
void BattlePassSaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

} // namespace Kavo::BattlePass
