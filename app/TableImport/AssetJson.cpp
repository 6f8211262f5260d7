/*
 * Turns item bundles and asset references into the JSON that goes into an asset's default value.
 * WriteItemBundle takes the four item lists in a fixed order, three of them through WriteStacks,
 * and leaves out a list with no items, so an empty bundle becomes {}. Fractional amounts pass
 * through text on the way, so the file shows the digits of the float and not those of its widening
 * to double.
 */
#include "TableImport/AssetJson.h"

#include <charconv>
#include <string>

namespace Kavo::TableImport {

namespace {

nlohmann::ordered_json ShortestFloat(float value) {
    char text[32];
    // 0.1f gives the text 0.1, where a plain conversion to double would be dumped as
    // 0.10000000149011612. NaN and infinity have no JSON form, so parse throws on their text.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Read back as JSON, the shortest text of the float is also the shortest of its double.
    return nlohmann::ordered_json::parse(std::string(text, end));
}

template <class Items, class Amount>
void WriteStacks(nlohmann::ordered_json& out, const char* key, const Items& items, Amount amount) {
    if (items.empty()) {
        return;
    }
    auto& list = out[key] = nlohmann::ordered_json::array();
    for (const auto& item : items) {
        list.push_back({{"Id", item.Id()}, {"Amount", amount(item)}});
    }
}

} // namespace

nlohmann::ordered_json WriteItemBundle(const Inventory::SerializableInventoryItemCollection& bundle) {
    auto out = nlohmann::ordered_json::object();
    if (!bundle.SimpleItems().empty()) {
        auto& list = out["simpleItems"] = nlohmann::ordered_json::array();
        for (const auto& item : bundle.SimpleItems()) {
            list.push_back({{"Id", item.Id()}});
        }
    }
    WriteStacks(out, "intItems", bundle.IntItems(), [](const auto& item) { return item.Amount(); });
    WriteStacks(out, "floatItems", bundle.FloatItems(),
                [](const auto& item) { return ShortestFloat(item.Amount()); });
    WriteStacks(out, "bigNumberItems", bundle.BigNumberItems(), [](const auto& item) {
        const auto amount = item.Amount();
        if (amount.Exponent() == 0) {
            return ShortestFloat(amount.Coefficient());
        }
        // The big-number text form: the coefficient, then E+ and the power of ten.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, amount.Coefficient()).ptr;
        // A coefficient of 1.5 with exponent 2 becomes the string 1.5E+6, since one exponent step
        // is a factor of a thousand.
        return nlohmann::ordered_json(std::string(text, end) + "E+" + std::to_string(amount.Exponent() * 3));
    });
    return out;
}

nlohmann::ordered_json WriteReference(const sys::Ref<engine::Asset>& asset) {
    return asset ? nlohmann::ordered_json(asset->AssetPath()) : nlohmann::ordered_json();
}

} // namespace Kavo::TableImport
