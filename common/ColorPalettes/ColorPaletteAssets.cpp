/*
 * Teaches the asset database to fill palettes and button palettes from JSON. Each registered
 * callback receives the object and copies the fields it finds into it; a button palette's four
 * colours go through ReadShadedColor, which turns a palette reference and a shade number into a
 * ShadedColor.
 */
#include "ColorPalettes/ColorPaletteAssets.h"

#include "ColorPalettes/ButtonColorPalette.h"
#include "ColorPalettes/ShadedColorConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include <string>

namespace Kavo::ColorPalettes {

namespace {

// The order must match ShadeType, because the loader uses the position here as the index into
// Shades: "Shade200" is at 2, the value of ShadeType::Shade200.
constexpr const char* ShadeNames[ShadedColorConfig::ShadeCount] = {
    "Shade50",  "Shade100", "Shade200", "Shade300", "Shade400",
    "Shade500", "Shade600", "Shade700", "Shade800", "Shade900"};

ShadedColor ReadShadedColor(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    ShadedColor out;
    // A missing key arrives here as null too, and gives the default: no palette, hence white.
    if (json.is_null()) {
        return out;
    }
    if (!json.is_object()) {
        ctx.Fail("a shaded colour must be an object, not " + json.dump());
    }
    out.Config = ctx.Reference<ShadedColorConfig>(json.value("Config", nlohmann::json()));
    // A missing "Shade" means 0, the first shade.
    const int shade = json.value("Shade", 0);
    // The range is tested on the plain integer before the cast, since the enum cast itself accepts
    // any number: 9 passes, 10 and -1 fail.
    if (shade < 0 || shade >= ShadedColorConfig::ShadeCount) {
        ctx.Fail("the shade " + std::to_string(shade) + " is not one of 0 ... 9");
    }
    out.Shade = static_cast<ShadeType>(shade);
    return out;
}

} // namespace

void RegisterColorPaletteAssetClasses(engine::AssetDatabase& db) {
    db.RegisterClass<ShadedColorConfig>(
        "ShadedColorConfig",
        [](ShadedColorConfig& config, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            config.SortIndex = json.value("SortIndex", 0);
            for (int i = 0; i < ShadedColorConfig::ShadeCount; ++i) {
                // A shade the file leaves out keeps the value the config already had.
                if (json.contains(ShadeNames[i])) {
                    config.Shades[static_cast<std::size_t>(i)] =
                        ReactiveAssets::ReadJsonValue<engine::Color>(json[ShadeNames[i]], ctx);
                }
            }
        });
    db.RegisterClass<Template::ColorPalettes::ButtonColorPalette>(
        "ButtonColorPalette", [](Template::ColorPalettes::ButtonColorPalette& palette,
                                 const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            palette.Base = ReadShadedColor(json.value("Base", nlohmann::json()), ctx);
            palette.Content = ReadShadedColor(json.value("Content", nlohmann::json()), ctx);
            palette.Bevel = ReadShadedColor(json.value("Bevel", nlohmann::json()), ctx);
            palette.Gradient = ReadShadedColor(json.value("Gradient", nlohmann::json()), ctx);
        });
}

} // namespace Kavo::ColorPalettes
