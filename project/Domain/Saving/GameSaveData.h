// The whole persistent player state: one record, kept as the save file. Each feature's save-data
// controller holds its member record; the members are never replaced once the game runs.
#pragma once

#include "DailyLoginRewards/DailyLoginRewardsSaveData.h"
#include "Domain/IdleIncome/IdleIncomeSaveData.h"
#include "Domain/Inventory/InventorySaveData.h"
#include "Domain/LevelUpgrades/LevelUpgradesSaveData.h"
#include "Domain/Saving/MetaSaveData.h"
#include "Domain/Shop/ShopSaveData.h"
#include "InAppPurchases/InAppPurchasesSaveData.h"

#include <memory>

namespace Kavo::Template::Saving {

struct GameSaveData {
    // Not acted upon by this game: a value read is written back as it was.
    bool ForceOverwriteLocalSaveGame = false;
    std::shared_ptr<::Kavo::Template::Saving::MetaSaveData> MetaSaveData;
    std::shared_ptr<::Kavo::Template::Shop::ShopSaveData> ShopSaveData;
    std::shared_ptr<::Kavo::InAppPurchases::InAppPurchasesSaveData> InAppPurchasesSaveData;
    std::shared_ptr<::Kavo::Ringfort::IdleIncome::IdleIncomeSaveData> IdleIncomeSaveData;
    std::shared_ptr<::Kavo::Template::Inventory::InventorySaveData> InventorySaveData;
    std::shared_ptr<::Kavo::DailyLoginRewards::DailyLoginRewardsSaveData> DailyLoginRewardsSaveData;
    std::shared_ptr<::Kavo::Ringfort::LevelUpgrades::LevelUpgradesSaveData> LevelUpgradesSaveData;

    template <class V> void Describe(V& v) {
        v("ForceOverwriteLocalSaveGame", ForceOverwriteLocalSaveGame);
        v("MetaSaveData", MetaSaveData);
        v("ShopSaveData", ShopSaveData);
        v("InAppPurchasesSaveData", InAppPurchasesSaveData);
        v("IdleIncomeSaveData", IdleIncomeSaveData);
        v("InventorySaveData", InventorySaveData);
        v("DailyLoginRewardsSaveData", DailyLoginRewardsSaveData);
        v("LevelUpgradesSaveData", LevelUpgradesSaveData);
    }

    // A fresh save: every member record new.
    static std::shared_ptr<GameSaveData> Create();
    // After the record is read: present members get their own fix-ups, absent ones are made new.
    void OnAfterDeserialize();
};

} // namespace Kavo::Template::Saving
