/*
 * Fills a battle pass config asset from a table, checks it and turns the result back into JSON.
 * BattlePassConfigImport bundles the three steps: member setters that are reached by name during
 * the import, ImportAndValidate, and WriteDefaultValue, which reads what the import left in the
 * asset. When validation fails, the config is asked for its fault and LocateFault turns that into
 * a cell or column of the table.
 */
#include "TableImport/BattlePassConfigImport.h"

#include "BattlePass/BattlePassReactiveAssets.h"
#include "CSVParsing/CellLocation.h"
#include "TableImport/AssetJson.h"

#include <string>

namespace Kavo::TableImport {

namespace {

using BattlePass::BattlePassConfig;
using BattlePass::BattlePassConfigFault;
using CSVParsing::CellLocation;

// The reward column of a track as the header spells it, whichever of its four kinds is present.
std::string RewardColumn(const CSVParsing::TableItem& item, std::size_t track) {
    // Track 1 with big-number rewards is looked up as RewardsTrack1.Rewards.BigNumber; the first
    // kind present wins, and with none present the bare RewardsTrack1.Rewards is returned.
    const std::string column = "RewardsTrack" + std::to_string(track) + ".Rewards";
    for (const char* kind : {".Int", ".Float", ".BigNumber", ".String"}) {
        if (item.ContainsKey(column + kind)) {
            return item.ColumnName(column + kind);
        }
    }
    return column;
}

CellLocation LocateFault(const BattlePassConfigFault& fault, const CSVParsing::TableItem& item) {
    switch (fault.FaultKind) {
    case BattlePassConfigFault::Kind::LadderOrder:
        // Level 0 is the 0 the import puts in front; level L is the column's L-th cell.
        return {fault.Index == 0 ? 0 : item.LineOfNonEmptyCell("RequiredProgress", fault.Index - 1),
                item.ColumnName("RequiredProgress")};
    case BattlePassConfigFault::Kind::LadderLength:
        return {0, item.ColumnName("RequiredProgress")};
    case BattlePassConfigFault::Kind::TrackRewardCount:
        return {0, RewardColumn(item, fault.Index)};
    case BattlePassConfigFault::Kind::NoTracks:
        break;
    }
    return {1, RewardColumn(item, 0)};
}

void ImportAndValidate(engine::Asset& asset, const CSVParsing::Table& table) {
    // The reference cast throws std::bad_cast for an asset of another class, so this function must
    // stay paired with the class name given below.
    auto& pass = dynamic_cast<BattlePass::BattlePassConfigReactiveAsset&>(asset);
    pass.Import(table);
    try {
        pass.Validate();
    } catch (const sys::InvalidOperationException& e) {
        const auto* item = table.GetTableItems("Id").find(pass.Id());
        // The position comes from asking the imported config for its fault, not from the
        // exception. Without a table item for this Id, or without a fault to place, the original
        // exception goes on unchanged.
        const auto fault = pass.Default() ? pass.Default()->FindFault() : std::nullopt;
        if (!item || !fault) {
            throw;
        }
        CSVParsing::ThrowAt(e, LocateFault(*fault, *item));
    }
}

nlohmann::ordered_json WriteDefaultValue(engine::Asset& asset) {
    const auto& config = dynamic_cast<BattlePass::BattlePassConfigReactiveAsset&>(asset).Default();
    // An asset without a default value gives JSON null.
    if (!config) {
        return nullptr;
    }
    auto tracks = nlohmann::ordered_json::array();
    for (const auto& track : config->Tracks) {
        auto rewards = nlohmann::ordered_json::array();
        for (const auto& bundle : track->RewardsPerLevel) {
            rewards.push_back(WriteItemBundle(bundle));
        }
        tracks.push_back({{"RewardsPerLevel", rewards},
                          {"IsUnlockedByDefault", track->IsUnlockedByDefault},
                          {"Purchase", WriteReference(track->Purchase)}});
    }
    return {{"Id", config->Id},
            {"StartTimeTimestampUTCSeconds", config->StartTimeTimestampUTCSeconds},
            {"EndTimeTimestampUTCSeconds", config->EndTimeTimestampUTCSeconds},
            {"RequiredProgressPerLevel", config->RequiredProgressPerLevel},
            {"RestartWhenOver", config->RestartWhenOver},
            {"RestartWaitTimeSeconds", config->RestartWaitTimeSeconds},
            {"ResetOnRestart", config->ResetOnRestart},
            {"Tracks", tracks}};
}

} // namespace

// A member name missing from this list makes the handler throw, so a new member that the import
// writes needs its setter here.
ConfigImport BattlePassConfigImport() {
    return {"BattlePassConfigReactiveAsset",
            MemberSetters<BattlePassConfig>()
                .Add("StartTimeTimestampUTCSeconds", &BattlePassConfig::StartTimeTimestampUTCSeconds)
                .Add("EndTimeTimestampUTCSeconds", &BattlePassConfig::EndTimeTimestampUTCSeconds)
                .Add("RequiredProgressPerLevel", &BattlePassConfig::RequiredProgressPerLevel)
                .Add("RestartWhenOver", &BattlePassConfig::RestartWhenOver)
                .Add("RestartWaitTimeSeconds", &BattlePassConfig::RestartWaitTimeSeconds)
                .Add("ResetOnRestart", &BattlePassConfig::ResetOnRestart)
                .Add("Tracks", &BattlePassConfig::Tracks)
                .Handler(),
            ImportAndValidate, WriteDefaultValue};
}

} // namespace Kavo::TableImport
