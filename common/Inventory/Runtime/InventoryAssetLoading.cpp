/*
 * Turns the JSON of an item bundle into a collection of four record lists and registers the
 * inventory's reactive asset classes. Each list goes through ArrayAt for the array and IdOf for
 * the id; the three stack lists share ReadStacks and differ in how they read an amount. Errors go
 * to the load context, and the code after each Fail counts on that call not returning.
 */
#include "Inventory/Runtime/InventoryAssetLoading.h"

#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionReactiveAsset.h"
#include "Inventory/Runtime/Rewards/RewardsPopUpControllerReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include <string>
#include <vector>

namespace Kavo::Inventory {

namespace {

const nlohmann::json& ArrayAt(const nlohmann::json& json, const char* key, engine::AssetLoadContext& ctx) {
    // Static because a reference is returned: a missing or null key must give a list that outlives
    // the call.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return empty;
    }
    if (!it->is_array()) {
        ctx.Fail(std::string("the item list \"") + key + "\" must be an array, not " + it->dump());
    }
    return *it;
}

std::string IdOf(const nlohmann::json& entry, engine::AssetLoadContext& ctx) {
    auto it = entry.find("Id");
    // A lookup in JSON that is no object gives end(), so searching before the object check does no
    // harm. The iterator is read only once all three tests have passed.
    if (!entry.is_object() || it == entry.end() || !it->is_string()) {
        ctx.Fail("an item needs a string \"Id\": " + entry.dump());
    }
    return it->get<std::string>();
}

// Reads one stack list in file order. The caller's readAmount checks and converts the amount, and
// gets the id for its messages. Entries with the same id stay separate records here.
template <class Record, class ReadAmount>
std::vector<Record> ReadStacks(const nlohmann::json& json, const char* key, engine::AssetLoadContext& ctx,
                               ReadAmount readAmount) {
    std::vector<Record> records;
    for (const auto& entry : ArrayAt(json, key, ctx)) {
        auto id = IdOf(entry, ctx);
        auto amount = entry.find("Amount");
        if (amount == entry.end()) {
            ctx.Fail("the item " + id + " needs an \"Amount\"");
        }
        // std::move is only a cast here and emplace_back takes references, so id is still whole
        // when readAmount uses it, in whatever order the arguments are evaluated.
        records.emplace_back(std::move(id), readAmount(*amount, id));
    }
    return records;
}

} // namespace

SerializableInventoryItemCollection ReadSerializableInventoryItemCollection(const nlohmann::json& json,
                                                                            engine::AssetLoadContext& ctx) {
    // A null bundle counts as an empty one, while any other value that is no object fails.
    if (json.is_null()) {
        return {};
    }
    if (!json.is_object()) {
        ctx.Fail("an item bundle must be an object, not " + json.dump());
    }
    std::vector<SerializableSimpleInventoryItem> simple;
    for (const auto& entry : ArrayAt(json, "simpleItems", ctx)) {
        simple.emplace_back(IdOf(entry, ctx));
    }
    auto ints = ReadStacks<SerializableIntStackableInventoryItem>(
        json, "intItems", ctx, [&](const nlohmann::json& amount, const std::string& id) {
            // Tests how the number is written: 5 passes, 5.0 is a floating-point value and fails.
            if (!amount.is_number_integer()) {
                ctx.Fail("the amount of " + id + " must be a whole number, not " + amount.dump());
            }
            return amount.get<std::int32_t>();
        });
    auto floats = ReadStacks<SerializableFloatStackableInventoryItem>(
        json, "floatItems", ctx, [&](const nlohmann::json& amount, const std::string& id) {
            if (!amount.is_number()) {
                ctx.Fail("the amount of " + id + " must be a number, not " + amount.dump());
            }
            return amount.get<float>();
        });
    auto bigNumbers = ReadStacks<SerializableBigNumberStackableInventoryItem>(
        json, "bigNumberItems", ctx, [&](const nlohmann::json& amount, const std::string& id) {
            // A plain number goes through float and keeps about seven significant digits; text
            // goes to Parse without that step.
            if (amount.is_number()) {
                return BigNumbers::BigNumber(amount.get<float>());
            }
            if (amount.is_string()) {
                try {
                    return BigNumbers::BigNumber::Parse(amount.get<std::string>());
                } catch (const sys::Exception& e) {
                    // Rethrown as a load failure so that the message names the item.
                    ctx.Fail("the amount of " + id + " is not a big number: " + e.Message());
                }
            }
            ctx.Fail("the amount of " + id + " must be a number or a big-number text, not " + amount.dump());
        });
    return SerializableInventoryItemCollection(std::move(simple), std::move(ints), std::move(floats),
                                               std::move(bigNumbers));
}

void RegisterInventoryAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<InventoryItemCollectionReactiveAsset>(
        db, "InventoryItemCollectionReactiveAsset");
    ReactiveAssets::RegisterReactiveAssetClass<RewardsPopUpControllerReactiveAsset>(
        db, "RewardsPopUpControllerReactiveAsset");
}

} // namespace Kavo::Inventory
