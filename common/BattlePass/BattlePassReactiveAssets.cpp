/*
 * Builds battle pass configs from two sources: one row of a design table, and the JSON of an asset
 * file. Import writes the row into the asset's default value property by property, while
 * ReadBattlePassConfig makes a new config and reports bad input through the load context. In both
 * results a list's index is the level, with level 0 as the starting rung. The table leaves that
 * rung out, so Import adds it, whereas the JSON must already contain it.
 * RegisterBattlePassAssetClasses ties the JSON reader to the config's asset class.
 */
#include "BattlePass/BattlePassReactiveAssets.h"

#include "CSVParsing/CellLocation.h"
#include "CSVParsing/Table.h"
#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "engine/AssetLoading.h"

#include <string>

namespace Kavo::BattlePass {

namespace {

// Endings a track's reward column may carry. One of them in the row is enough for the track to
// exist, so "RewardsTrack0.Rewards.Int" alone declares track 0.
const char* const RewardColumnKinds[] = {".Int", ".Float", ".BigNumber", ".String"};

// Tracks are numbered from 0 in the table, the same as their index in the config.
std::string RewardsColumn(std::size_t track) {
    return "RewardsTrack" + std::to_string(track) + ".Rewards";
}

// An absent key and an explicit null both give the fallback. A value that cannot be converted to T
// is an error and does not fall back, so a mistyped setting is not mistaken for a missing one.
template <class T>
T Field(const nlohmann::json& json, const char* name, T fallback, engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return fallback;
    }
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        ctx.Fail(std::string("\"") + name + "\" has the wrong type: " + it->dump());
    }
}

} // namespace

// The row is looked up before the first write, so an unknown id leaves the default config as it
// was.
void BattlePassConfigReactiveAsset::Import(const CSVParsing::Table& table) {
    const auto& items = table.GetTableItems("Id");
    const auto* item = items.find(Id());
    if (!item) {
        // Located at the key column, so that a tool names the column and the id it looked for.
        CSVParsing::ThrowAt(sys::KeyNotFoundException("The table has no item with the id " + Id() + "."),
                            CSVParsing::CellLocation{0, table.ColumnName("Id")});
    }
    SetDefaultPropertyValue("StartTimeTimestampUTCSeconds",
                            item->Get<std::int64_t>("StartTimestampInSeconds"));
    SetDefaultPropertyValue("EndTimeTimestampUTCSeconds", item->Get<std::int64_t>("EndTimestampInSeconds"));
    auto required = item->GetCollection<std::int32_t>("RequiredProgress");
    // The table lists requirements from level 1 on. With 100, 250 in the cell the config gets 0,
    // 100, 250, so level 2 needs 250 and level 0 is reached with no progress.
    required.insert(required.begin(), 0);
    SetDefaultPropertyValue("RequiredProgressPerLevel", required);
    SetDefaultPropertyValue("RestartWhenOver", item->Get<bool>("RestartWhenOver"));
    SetDefaultPropertyValue("RestartWaitTimeSeconds", item->Get<std::int64_t>("RestartWaitTimeInSeconds"));
    SetDefaultPropertyValue("ResetOnRestart", item->Get<bool>("ResetOnRestart"));
    std::vector<sys::Ref<BattlePassTrackConfig>> tracks;
    const auto& current = DefaultValue();
    // Tracks are read until the first number without a column, so a gap ends the list: columns for
    // tracks 0, 1 and 3 give two tracks.
    for (std::size_t i = 0;; ++i) {
        const auto column = RewardsColumn(i);
        bool present = false;
        for (const char* kind : RewardColumnKinds) {
            present = present || item->ContainsKey(column + kind);
        }
        if (!present) {
            break;
        }
        auto track = sys::MakeRef<BattlePassTrackConfig>();
        // The table has no columns for these two settings, so they are carried over by track index
        // from the config being replaced. A track beyond the old list keeps the defaults of a new
        // one. Reordering tracks in the table does not move these settings with them.
        if (current && i < current->Tracks.size() && current->Tracks[i]) {
            track->IsUnlockedByDefault = current->Tracks[i]->IsUnlockedByDefault;
            track->Purchase = current->Tracks[i]->Purchase;
        }
        track->RewardsPerLevel = item->GetCollection<Inventory::SerializableInventoryItemCollection>(column);
        // An empty bundle for level 0 keeps the rewards aligned with RequiredProgressPerLevel;
        // without it each reward would be granted one level early.
        track->RewardsPerLevel.insert(track->RewardsPerLevel.begin(),
                                      Inventory::SerializableInventoryItemCollection());
        tracks.push_back(std::move(track));
    }
    // Replaces the whole list, so a track whose columns are gone from the table is dropped. It
    // comes last because the loop above still reads the old tracks.
    SetDefaultPropertyValue("Tracks", tracks);
}

void BattlePassConfigReactiveAsset::Validate() const {
    // Without a default there is nothing to delegate to, so this case throws here; otherwise the
    // config's own checks decide.
    if (!DefaultValue()) {
        throw sys::InvalidOperationException("BattlePassConfig: tracks is null or empty");
    }
    DefaultValue()->Validate();
}

// JSON that is not an object gives a config with its initial values and no failure. Lists are
// taken as they stand, with no level 0 entry put in front.
sys::Ref<BattlePassConfig> ReadBattlePassConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    auto config = sys::MakeRef<BattlePassConfig>();
    if (!json.is_object()) {
        return config;
    }
    config->Id = Field<std::string>(json, "Id", "", ctx);
    config->StartTimeTimestampUTCSeconds = Field<std::int64_t>(json, "StartTimeTimestampUTCSeconds", 0, ctx);
    config->EndTimeTimestampUTCSeconds = Field<std::int64_t>(json, "EndTimeTimestampUTCSeconds", 0, ctx);
    config->RequiredProgressPerLevel =
        Field<std::vector<std::int32_t>>(json, "RequiredProgressPerLevel", {}, ctx);
    config->RestartWhenOver = Field<bool>(json, "RestartWhenOver", false, ctx);
    config->RestartWaitTimeSeconds = Field<std::int64_t>(json, "RestartWaitTimeSeconds", 0, ctx);
    config->ResetOnRestart = Field<bool>(json, "ResetOnRestart", false, ctx);
    // Absent or null "Tracks" leaves the list empty; a value of another type fails the load.
    if (auto it = json.find("Tracks"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) {
            ctx.Fail("\"Tracks\" must be a list of tracks, not " + it->dump());
        }
        for (const auto& entry : *it) {
            auto track = sys::MakeRef<BattlePassTrackConfig>();
            // Rewards that are missing or not a list leave the track with none, without a failure.
            if (auto rewards = entry.find("RewardsPerLevel"); rewards != entry.end() && rewards->is_array()) {
                for (const auto& bundle : *rewards) {
                    track->RewardsPerLevel.push_back(
                        Inventory::ReadSerializableInventoryItemCollection(bundle, ctx));
                }
            }
            track->IsUnlockedByDefault = Field<bool>(entry, "IsUnlockedByDefault", false, ctx);
            // A track may have no purchase, but one that is named has to resolve to a product
            // asset, so a bad path surfaces at load.
            if (auto purchase = entry.find("Purchase"); purchase != entry.end() && !purchase->is_null()) {
                track->Purchase =
                    ctx.Reference<InAppPurchases::ConsumableInAppPurchaseReactiveAsset>(*purchase);
                if (!track->Purchase) {
                    ctx.Fail("the \"Purchase\" of a battle pass track names no product asset");
                }
            }
            config->Tracks.push_back(std::move(track));
        }
    }
    return config;
}

// Only the config class is given a JSON reader; the controller class holds a running model behind
// an interface and is registered by name alone.
void RegisterBattlePassAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<BattlePassConfigReactiveAsset>(
        db, "BattlePassConfigReactiveAsset", ReadBattlePassConfig);
    ReactiveAssets::RegisterReactiveAssetClass<BattlePassControllerReactiveAsset>(
        db, "BattlePassControllerReactiveAsset");
}

} // namespace Kavo::BattlePass
