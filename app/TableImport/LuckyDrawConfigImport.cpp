/*
 * Imports a lucky draw config from a table and writes it back as JSON with its events and reward
 * sets. LuckyDrawConfigImport hands out three functions: SetMember is the handler in place while
 * the import runs, ImportAndValidate drives that import, and WriteDefaultValue then reads the
 * filled config.
 */
#include "TableImport/LuckyDrawConfigImport.h"

#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/LuckyDrawTableReading.h"
#include "TableImport/AssetJson.h"

namespace Kavo::TableImport {

namespace {

using LuckyDraw::LuckyDrawConfigReactiveAsset;

void SetMember(sys::Type, const sys::Any& target, const std::string& name, const sys::Any& value) {
    // The setter reports an unknown member by returning false; turning that into an exception
    // keeps a value from being dropped unnoticed.
    if (!LuckyDraw::SetLuckyDrawConfigMember(target, name, value)) {
        throw sys::InvalidOperationException("LuckyDrawConfig has no member " + name +
                                             " the import can write.");
    }
}

void ImportAndValidate(engine::Asset& asset, const CSVParsing::Table& table) {
    auto& config = dynamic_cast<LuckyDrawConfigReactiveAsset&>(asset);
    config.Import(table);
    // Runs on the values Import has just stored. A failure here passes to the caller as thrown,
    // with no cell looked up for it.
    config.Validate();
}

nlohmann::ordered_json WriteDefaultValue(engine::Asset& asset) {
    const auto& config = dynamic_cast<LuckyDrawConfigReactiveAsset&>(asset).Default();
    if (!config) {
        return nullptr;
    }
    auto events = nlohmann::ordered_json::array();
    for (const auto& event : config->EventConfigs()) {
        // The ordered object keeps this key order in the file, so an unchanged config dumps to the
        // same text and the tool sees no difference.
        events.push_back({{"Id", event->Id},
                          {"StartTimestampInSeconds", event->StartTimestampInSeconds},
                          {"EndTimestampInSeconds", event->EndTimestampInSeconds},
                          {"RewardConfigId", event->RewardConfigId},
                          {"RestartWaitTimeInSeconds", event->RestartWaitTimeInSeconds},
                          {"IsDefault", event->IsDefault}});
    }
    auto sets = nlohmann::ordered_json::array();
    for (const auto& set : config->RewardConfigs()) {
        auto slots = nlohmann::ordered_json::array();
        for (const auto& slot : set->Items()) {
            slots.push_back({{"rewards", WriteItemBundle(slot->RewardCollection())},
                             {"Weight", slot->Weight},
                             {"ItemRarity", LuckyDraw::RarityName(slot->ItemRarity)}});
        }
        auto prices = nlohmann::ordered_json::array();
        // Each price is a bundle of its own, so costPerSpin is a list of bundles.
        for (const auto& price : set->CostPerSpin()) {
            prices.push_back(WriteItemBundle(price));
        }
        sets.push_back({{"Id", set->Id}, {"items", slots}, {"costPerSpin", prices}});
    }
    return {{"eventConfigs", events}, {"rewardConfigs", sets}};
}

} // namespace

ConfigImport LuckyDrawConfigImport() {
    return {"LuckyDrawConfigReactiveAsset", SetMember, ImportAndValidate, WriteDefaultValue};
}

} // namespace Kavo::TableImport
