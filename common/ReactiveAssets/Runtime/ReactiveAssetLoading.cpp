/*
 * Turns the JSON of asset files into stored default values and ties class names to the code that
 * reads them. RegisterReactiveAssetClasses hands the database one loader per class; when a file of
 * that class is loaded, the loader reads its fields and calls the class's own value reader, or
 * ReadJsonValue if none was given. JsonFloat serves ReadJsonValue for the components of vectors
 * and colours. Bad input ends in ctx.Fail, which must not return, since the code after it relies
 * on that.
 */
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include "ReactiveAssets/Runtime/BasicTypes/ObjectHashSetReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/ParticleSystemReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/RectTransformReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/ScrollRectReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/StringReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/BoolReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/ColorReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/FloatReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/Vector2ReactiveAsset.h"
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/Vector3ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"

#include <stdexcept>

namespace Kavo::ReactiveAssets {

// Looking up a name in JSON that is not an object also finds nothing, so such input gives an empty
// text rather than a failure.
std::string JsonText(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        ctx.Fail(std::string("\"") + name + "\" must be a text, not " + it->dump());
    }
    return it->get<std::string>();
}

namespace detail {
// Reads one component of a vector or colour. A null value or an absent component counts as 0, so
// {"x": 2} read as a Vector3 gives (2, 0, 0), and a colour without "a" gets alpha 0.
float JsonFloat(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return 0.0f;
    }
    if (!json.is_object()) {
        ctx.Fail("expected an object with \"" + std::string(name) + "\", not " + json.dump());
    }
    auto it = json.find(name);
    if (it == json.end()) {
        return 0.0f;
    }
    // A component that is present but null is not treated as absent; it goes through the number
    // conversion like other values.
    try {
        return engine::NumberFromJson<float>(*it);
    } catch (const std::invalid_argument& e) {
        ctx.Fail("\"" + std::string(name) + "\" must be a number, not " + it->dump() + " (" + e.what() + ")");
    }
}
} // namespace detail

// The names must match the "class" text in asset files, so renaming one here breaks the files that
// use it.
void RegisterReactiveAssetClasses(engine::AssetDatabase& db) {
    // Sets and components are filled at run time; a file stores no value for them.
    const JsonValueReader<ObjectHashSet> noHashSet = [](const nlohmann::json&, engine::AssetLoadContext&) {
        return sys::Ref<ObjectHashSet>();
    };
    const JsonValueReader<engine::Transform> noTransform =
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<engine::Transform>(); };
    RegisterReactiveAssetClass<ObjectHashSetReactiveAsset>(db, "ObjectHashSetReactiveAsset", noHashSet);
    RegisterReactiveAssetClass<TransformReactiveAsset>(db, "TransformReactiveAsset", noTransform);
    RegisterReactiveAssetClass<RectTransformReactiveAsset>(
        db, "RectTransformReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<engine::RectTransform>(); });
    RegisterReactiveAssetClass<ParticleSystemReactiveAsset>(
        db, "ParticleSystemReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<engine::ParticleSystem>(); });
    RegisterReactiveAssetClass<ScrollRectReactiveAsset>(
        db, "ScrollRectReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<engine::ScrollRect>(); });
    // No reader is passed from here on, so ReadJsonValue picks the file format from each asset's
    // element type.
    RegisterReactiveAssetClass<StringReactiveAsset>(db, "StringReactiveAsset");
    RegisterReactiveAssetClass<BoolReactiveAsset>(db, "BoolReactiveAsset");
    RegisterReactiveAssetClass<ColorReactiveAsset>(db, "ColorReactiveAsset");
    RegisterReactiveAssetClass<FloatReactiveAsset>(db, "FloatReactiveAsset");
    RegisterReactiveAssetClass<IntReactiveAsset>(db, "IntReactiveAsset");
    RegisterReactiveAssetClass<Vector2ReactiveAsset>(db, "Vector2ReactiveAsset");
    RegisterReactiveAssetClass<Vector3ReactiveAsset>(db, "Vector3ReactiveAsset");
    // Loads as null; the pooled list block throws NullReferenceException when it needs a manager
    // while this value is null.
    RegisterReactiveAssetClass<PooledReactiveAssetReferenceComponentsManagerReactiveAsset>(
        db, "PooledReactiveAssetReferenceComponentsManagerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) {
            return sys::Ref<IPooledReactiveAssetReferenceComponentsManager>();
        });
}

} // namespace Kavo::ReactiveAssets
