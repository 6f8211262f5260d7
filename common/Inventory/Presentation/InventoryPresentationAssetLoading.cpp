/*
 * Turns JSON into item presentation configs and registers the presentation asset classes with the
 * asset database. The config reader takes the plain fields itself, hands the sprite list to a
 * helper and leaves colors to the shared JSON value reader. It is registered as the load function
 * of the config class, while the provider class is registered without one. Malformed input is
 * reported through the load context, and the code after such a report relies on not being reached.
 */
#include "Inventory/Presentation/InventoryPresentationAssetLoading.h"

#include "Inventory/Presentation/InventoryItemPresentationConfigReactiveAsset.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include <string>

namespace Kavo::Inventory {

namespace {

std::string Text(const nlohmann::json& json, const char* key, engine::AssetLoadContext& ctx) {
    return ReactiveAssets::JsonText(json, key, ctx);
}

// JSON null gives a null config, while an empty list gives a config that holds no sprites.
sys::Ref<UI::MipMappedSpriteConfig> Sprites(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_array()) {
        ctx.Fail("\"Sprite\" must be a list of sprites with their minimum sizes, not " + json.dump());
    }
    std::vector<UI::MipMappedSprite> sprites;
    for (const auto& entry : json) {
        // On a value that is not an object, find returns end() and does not throw, so the lookup
        // can come before the type check. The iterator is dereferenced once both earlier tests
        // have passed.
        auto path = entry.find("Sprite");
        if (!entry.is_object() || path == entry.end() || !path->is_string()) {
            ctx.Fail("a sprite entry needs a \"Sprite\" path: " + entry.dump());
        }
        UI::MipMappedSprite sprite;
        sprite.Sprite = ctx.Database().LoadSprite(path->get<std::string>());
        // A missing size becomes 0, but a null or a string stored under the key throws.
        sprite.MinPixelSize = entry.value("MinPixelSize", 0.0f);
        sprites.push_back(std::move(sprite));
    }
    return sys::MakeRef<UI::MipMappedSpriteConfig>(std::move(sprites));
}

} // namespace

sys::Ref<InventoryItemPresentationConfig> ReadInventoryItemPresentationConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_object()) {
        ctx.Fail("an item presentation config must be an object, not " + json.dump());
    }
    auto config = sys::MakeRef<InventoryItemPresentationConfig>();
    config->SetTypeId(Text(json, "TypeId", ctx));
    config->SetSingular(Text(json, "Singular", ctx));
    config->SetPlural(Text(json, "Plural", ctx));
    config->SetDescription(Text(json, "Description", ctx));
    config->SetTextSpriteTag(Text(json, "TextSpriteTag", ctx));
    // A missing "Sprite" is replaced by JSON null, so it ends as a null sprite config just like an
    // explicit null.
    config->SetSprite(Sprites(json.value("Sprite", nlohmann::json()), ctx));
    config->SetDoNotPresentNegativeAmount(json.value("DoNotPresentNegativeAmount", false));
    // Without the key the setter is not called and the config keeps its initial color. A key that
    // is present, even with null, goes to the color reader.
    if (auto it = json.find("PrimaryPresentationColor"); it != json.end()) {
        config->SetPrimaryPresentationColor(ReactiveAssets::ReadJsonValue<engine::Color>(*it, ctx));
    }
    if (auto it = json.find("SecondaryPresentationColor"); it != json.end()) {
        config->SetSecondaryPresentationColor(ReactiveAssets::ReadJsonValue<engine::Color>(*it, ctx));
    }
    return config;
}

void RegisterInventoryPresentationAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<InventoryItemPresentationConfigReactiveAsset>(
        db, "InventoryItemPresentationConfigReactiveAsset", &ReadInventoryItemPresentationConfig);
    ReactiveAssets::RegisterReactiveAssetClass<InventoryItemPresentationProviderReactiveAsset>(
        db, "InventoryItemPresentationProviderReactiveAsset");
}

} // namespace Kavo::Inventory
