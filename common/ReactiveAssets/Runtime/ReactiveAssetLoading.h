// Loading reactive assets and references from asset files. A reactive asset file holds its
// "class", "Id", "UseDefaultValue" and "DefaultValue"; a reference is {"asset": path or null,
// "defaultValue": ...}. Each module registers the asset classes it declares.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "engine/AssetLoading.h"
#include "engine/JsonNumbers.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Kavo::ReactiveAssets {

template <class T>
using JsonValueReader = std::function<sys::Held<T>(const nlohmann::json&, engine::AssetLoadContext&)>;

namespace detail {
float JsonFloat(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx);
} // namespace detail

// The text under `name` of a file's object; empty when absent or null, a load failure when not a text.
std::string JsonText(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx);

// How a stored value of T is written in a file: numbers, flags and strings as JSON scalars;
// vectors and colours as objects of their components; a reference type as null, the path of
// another asset, or an inline object with its own "class".
template <class T> sys::Held<T> ReadJsonValue(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    if constexpr (sys::IsReferenceType<T>) {
        if (json.is_string()) {
            return ctx.Reference<T>(json);
        }
        return ctx.Object<T>(json);
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return engine::Vector2(detail::JsonFloat(json, "x", ctx), detail::JsonFloat(json, "y", ctx));
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return engine::Vector3(detail::JsonFloat(json, "x", ctx), detail::JsonFloat(json, "y", ctx),
                               detail::JsonFloat(json, "z", ctx));
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Color(detail::JsonFloat(json, "r", ctx), detail::JsonFloat(json, "g", ctx),
                             detail::JsonFloat(json, "b", ctx), detail::JsonFloat(json, "a", ctx));
    } else {
        if (json.is_null()) {
            return T{};
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // A number the type cannot hold is refused, never converted.
            try {
                return engine::NumberFromJson<T>(json);
            } catch (const std::invalid_argument& e) {
                ctx.Fail("the value " + json.dump() + " is " + e.what());
            }
        }
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            ctx.Fail("the value " + json.dump() + " is not a " + sys::TypeOf<T>().Name());
        }
    }
}

// Fills the stored fields of a reactive asset from its file.
template <class T>
void ReadReactiveAssetFields(ReactiveAsset<T>& asset, const nlohmann::json& json,
                             engine::AssetLoadContext& ctx, const JsonValueReader<T>& readValue) {
    const auto id = json.value("Id", std::string());
    const bool useDefault = json.value("UseDefaultValue", false);
    sys::Held<T> defaultValue{};
    if (auto it = json.find("DefaultValue"); it != json.end()) {
        defaultValue = readValue ? readValue(*it, ctx) : ReadJsonValue<T>(*it, ctx);
    }
    asset.SetStoredFields(id, useDefault, std::move(defaultValue));
}

// Registers a reactive asset class; its default value is read with `readValue` or ReadJsonValue.
template <class TAsset>
void RegisterReactiveAssetClass(engine::AssetDatabase& db, const std::string& className,
                                JsonValueReader<typename TAsset::ElementType> readValue = nullptr) {
    using T = typename TAsset::ElementType;
    db.RegisterClass<TAsset>(
        className, [readValue](TAsset& asset, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            ReadReactiveAssetFields<T>(asset, json, ctx, readValue);
        });
}

// Fills a reference stored in a file and runs its type check, since no editor checked it.
template <class T>
void ReadReactiveAssetReference(ReactiveAssetReference<T>& reference, const nlohmann::json& json,
                                engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return;
    }
    if (auto it = json.find("asset"); it != json.end()) {
        reference.SetAsset(ctx.Reference<ReadOnlyReactiveAsset<>>(*it));
    }
    if (auto it = json.find("defaultValue"); it != json.end()) {
        reference.SetDefaultValue(ReadJsonValue<T>(*it, ctx));
    }
    reference.OnValidate();
}

// Registers the general-purpose asset classes of this module under their class names.
void RegisterReactiveAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::ReactiveAssets
