/*
 * Makes sure a save record has all its member records, both for a new save and after one was read.
 * Create builds everything new, while OnAfterDeserialize fills the gaps in what was read, so later
 * code can use the members without null checks.
 */
#include "Domain/Saving/GameSaveData.h"

namespace Kavo::Template::Saving {

namespace {

// Leaves an existing record untouched, so calling it again loses nothing.
template <class T> void EnsureCreated(std::shared_ptr<T>& member) {
    if (!member) {
        member = std::make_shared<T>();
    }
}

} // namespace

std::shared_ptr<GameSaveData> GameSaveData::Create() {
    auto data = std::make_shared<GameSaveData>();
    data->MetaSaveData = MetaSaveData::Create();
    data->ShopSaveData = std::make_shared<Shop::ShopSaveData>();
    data->InAppPurchasesSaveData = std::make_shared<InAppPurchases::InAppPurchasesSaveData>();
    data->IdleIncomeSaveData = std::make_shared<Ringfort::IdleIncome::IdleIncomeSaveData>();
    data->InventorySaveData = std::make_shared<Inventory::InventorySaveData>();
    data->DailyLoginRewardsSaveData = std::make_shared<DailyLoginRewards::DailyLoginRewardsSaveData>();
    data->LevelUpgradesSaveData = std::make_shared<Ringfort::LevelUpgrades::LevelUpgradesSaveData>();
    return data;
}

// Must run after each read, since a file without some member leaves that pointer null.
void GameSaveData::OnAfterDeserialize() {
    if (MetaSaveData) {
        MetaSaveData->OnAfterDeserialize();
    } else {
        MetaSaveData = MetaSaveData::Create();
    }
    if (ShopSaveData) {
        ShopSaveData->OnAfterDeserialize();
    } else {
        ShopSaveData = std::make_shared<Shop::ShopSaveData>();
    }
    EnsureCreated(InAppPurchasesSaveData);
    EnsureCreated(IdleIncomeSaveData);
    EnsureCreated(InventorySaveData);
    EnsureCreated(DailyLoginRewardsSaveData);
    EnsureCreated(LevelUpgradesSaveData);
}

} // namespace Kavo::Template::Saving
