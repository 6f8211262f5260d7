/*
 * Builds the lucky draw config from its two sources, the JSON of an asset file and the design
 * table, and ties both to the asset system. The JSON readers nest from config to event or reward
 * set, then to slot and bundle, and fetch members through shared helpers that report a bad shape
 * to the load context. The table path runs through ReadLuckyDrawTable and ends in two writes by
 * member name, which SetLuckyDrawConfigMember carries out on the config object.
 */
#include "LuckyDraw/LuckyDrawReactiveAssets.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "LuckyDraw/LuckyDrawTableReading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "engine/AssetLoading.h"
#include "system/Exceptions.h"

namespace Kavo::LuckyDraw {

namespace {

using EventList = std::vector<sys::Ref<LuckyDrawEventConfig>>;
using RewardSetList = std::vector<sys::Ref<LuckyDrawEventRewardConfig>>;

// The result refers into `json`, so it is valid only as long as that document is. `of` serves the
// message alone. An explicit null counts as absent. The last line relies on Fail not returning,
// since `it` may be the end iterator.
const nlohmann::json& Member(const nlohmann::json& json, const char* name, const char* of,
                             engine::AssetLoadContext& ctx) {
    if (!json.is_object()) {
        ctx.Fail(std::string("a lucky draw ") + of + " must be an object, not " + json.dump());
    }
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        ctx.Fail(std::string("a lucky draw ") + of + " needs \"" + name + "\"");
    }
    return *it;
}

template <class T>
T Value(const nlohmann::json& json, const char* name, const char* of, engine::AssetLoadContext& ctx) {
    return ReactiveAssets::ReadJsonValue<T>(Member(json, name, of, ctx), ctx);
}

// An empty list passes; a single object in place of a list does not, so one event still has to be
// written inside brackets.
const nlohmann::json& List(const nlohmann::json& json, const char* name, const char* of,
                           engine::AssetLoadContext& ctx) {
    const auto& list = Member(json, name, of, ctx);
    if (!list.is_array()) {
        ctx.Fail(std::string("\"") + name + "\" of a lucky draw " + of + " must be a list, not " +
                 list.dump());
    }
    return list;
}

sys::Ref<LuckyDrawEventConfig> ReadEvent(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    constexpr const char* Of = "event";
    auto event = sys::MakeRef<LuckyDrawEventConfig>();
    event->Id = Value<std::string>(json, "Id", Of, ctx);
    event->StartTimestampInSeconds = Value<std::int64_t>(json, "StartTimestampInSeconds", Of, ctx);
    event->EndTimestampInSeconds = Value<std::int64_t>(json, "EndTimestampInSeconds", Of, ctx);
    event->RewardConfigId = Value<std::string>(json, "RewardConfigId", Of, ctx);
    event->RestartWaitTimeInSeconds = Value<std::int64_t>(json, "RestartWaitTimeInSeconds", Of, ctx);
    event->IsDefault = Value<bool>(json, "IsDefault", Of, ctx);
    return event;
}

// Weight is read as a plain number; no range is checked at this point.
sys::Ref<LuckyDrawItemConfig> ReadSlot(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    constexpr const char* Of = "slot";
    auto rewards = Inventory::ReadSerializableInventoryItemCollection(Member(json, "rewards", Of, ctx), ctx);
    const auto weight = Value<float>(json, "Weight", Of, ctx);
    const auto rarityName = Value<std::string>(json, "ItemRarity", Of, ctx);
    LuckyDrawItemConfig::Rarity rarity{};
    // ParseRarity knows nothing of the load context and throws, so its message is handed to Fail
    // here and a misspelt rarity is reported like a missing member. Case counts: "rare" ends up
    // here, "Rare" does not.
    try {
        rarity = ParseRarity(rarityName);
    } catch (const sys::FormatException& e) {
        ctx.Fail(e.Message());
    }
    return sys::MakeRef<LuckyDrawItemConfig>(std::move(rewards), weight, rarity);
}

// Slots are appended in file order and their position becomes the slot index: the third entry of
// "items" is slot 2, and moving an entry renumbers the slots.
sys::Ref<LuckyDrawEventRewardConfig> ReadRewardSet(const nlohmann::json& json,
                                                   engine::AssetLoadContext& ctx) {
    constexpr const char* Of = "reward set";
    std::vector<sys::Ref<LuckyDrawItemConfig>> slots;
    for (const auto& slot : List(json, "items", Of, ctx)) {
        slots.push_back(ReadSlot(slot, ctx));
    }
    std::vector<Inventory::SerializableInventoryItemCollection> costs;
    for (const auto& cost : List(json, "costPerSpin", Of, ctx)) {
        costs.push_back(Inventory::ReadSerializableInventoryItemCollection(cost, ctx));
    }
    return sys::MakeRef<LuckyDrawEventRewardConfig>(Value<std::string>(json, "Id", Of, ctx), std::move(slots),
                                                    std::move(costs));
}

} // namespace

// The two names must stay the same as the strings compared in SetLuckyDrawConfigMember, which
// answers false to a name it does not know.
void LuckyDrawConfigReactiveAsset::Import(const CSVParsing::Table& table) {
    auto imported = ReadLuckyDrawTable(table);
    SetDefaultPropertyValue("eventConfigs", imported->EventConfigs());
    SetDefaultPropertyValue("rewardConfigs", imported->RewardConfigs());
}

// The missing config is tested first because the next step calls through the reference.
void LuckyDrawConfigReactiveAsset::Validate() const {
    if (!DefaultValue()) {
        throw sys::InvalidOperationException("LuckyDrawConfig: the asset holds no config");
    }
    DefaultValue()->Validate();
}

bool SetLuckyDrawConfigMember(const sys::Any& target, const std::string& name, const sys::Any& value) {
    auto config = sys::As<LuckyDrawConfig>(target.AsObject());
    if (!config) {
        return false;
    }
    if (name == "eventConfigs") {
        config->SetEventConfigs(value.Get<EventList>());
        return true;
    }
    if (name == "rewardConfigs") {
        config->SetRewardConfigs(value.Get<RewardSetList>());
        return true;
    }
    return false;
}

// Events and sets keep their file order. An event's RewardConfigId is taken as text here, without
// looking for the set it names.
sys::Ref<LuckyDrawConfig> ReadLuckyDrawConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    constexpr const char* Of = "config";
    EventList events;
    for (const auto& event : List(json, "eventConfigs", Of, ctx)) {
        events.push_back(ReadEvent(event, ctx));
    }
    RewardSetList sets;
    for (const auto& set : List(json, "rewardConfigs", Of, ctx)) {
        sets.push_back(ReadRewardSet(set, ctx));
    }
    return sys::MakeRef<LuckyDrawConfig>(std::move(events), std::move(sets));
}

// The config is registered with its JSON reader, the controller without one.
void RegisterLuckyDrawAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<LuckyDrawConfigReactiveAsset>(
        db, "LuckyDrawConfigReactiveAsset", ReadLuckyDrawConfig);
    ReactiveAssets::RegisterReactiveAssetClass<LuckyDrawControllerReactiveAsset>(
        db, "LuckyDrawControllerReactiveAsset");
}

} // namespace Kavo::LuckyDraw
