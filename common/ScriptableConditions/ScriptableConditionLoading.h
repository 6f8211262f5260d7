// Loading conditions written inline in asset files: a JSON object with its "class" and the
// condition's fields by name ("condition", "conditions", "asset", "uniqueKey", ...).
#pragma once

#include "PlayerPrefs/IKeyValueStore.h"
#include "ScriptableConditions/ScriptableCondition.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {
class AssetDatabase;
class AssetLoadContext;
} // namespace engine

namespace Kavo::ScriptableConditions {

// Registers "Always", "IsLiveBuild", "IsReactiveBoolAsset", "Not", "And", "Or",
// "OnlyOncePlayerPrefs" and "IsPlayerPrefsKeySet". Once-only conditions keep their used keys in
// `settings`; null stands for the running engine's stored settings.
void RegisterScriptableConditions(engine::AssetDatabase& db,
                                  sys::Ref<PlayerPrefs::IKeyValueStore> settings = nullptr);

// A list of inline conditions (null or missing: none); an entry may be null.
std::vector<sys::Ref<ScriptableCondition>> ReadConditions(const nlohmann::json& array,
                                                          engine::AssetLoadContext& ctx);

} // namespace Kavo::ScriptableConditions
