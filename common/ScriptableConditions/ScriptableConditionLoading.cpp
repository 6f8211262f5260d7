/*
 * Builds condition objects from the JSON in asset files. RegisterScriptableConditions ties each
 * class name to a factory, which reads the fields it needs and constructs the condition. Nested
 * conditions are read through the load context, so a composite or a negation can hold others in
 * turn. Bad fields are reported through the context's Fail.
 */
#include "ScriptableConditions/ScriptableConditionLoading.h"

#include "PlayerPrefs/EnginePlayerPrefsStore.h"
#include "PlayerPrefs/IPlayerPrefsChanges.h"
#include "ScriptableConditions/BasicConditions.h"
#include "ScriptableConditions/Composites/Composite.h"
#include "ScriptableConditions/PlayerPrefs/IsPlayerPrefsKeySet.h"
#include "ScriptableConditions/PlayerPrefs/OnlyOncePlayerPrefs.h"
#include "engine/AssetLoading.h"

#include <string>

namespace Kavo::ScriptableConditions {

namespace {

// A missing field yields one shared null value, so callers treat missing and null alike. A found
// field is a reference into `json` and is valid only as long as that is.
const nlohmann::json& Field(const nlohmann::json& json, const char* name) {
    static const nlohmann::json none;
    auto it = json.find(name);
    return it == json.end() ? none : *it;
}

std::string RequiredText(const nlohmann::json& json, const char* name, const char* className,
                         engine::AssetLoadContext& ctx) {
    const auto& value = Field(json, name);
    // A number, a null, a missing field and "" all count as failures; the type is tested first
    // because get<std::string>() throws on a value that isn't text.
    if (!value.is_string() || value.get<std::string>().empty()) {
        ctx.Fail(std::string("a ") + className + " needs a non-empty \"" + name + "\" text");
    }
    return value.get<std::string>();
}

// The factories return references to their own classes; the wrapper converts them to the base type
// named in the registration.
template <class F> void Register(engine::AssetDatabase& db, const std::string& className, F make) {
    db.RegisterObjectClass<ScriptableCondition>(
        className,
        [make](const nlohmann::json& json, engine::AssetLoadContext& ctx) -> sys::Ref<ScriptableCondition> {
            return make(json, ctx);
        });
}

template <class TComposite>
sys::Ref<ScriptableCondition> MakeComposite(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    return sys::MakeRef<TComposite>(ReadConditions(Field(json, "conditions"), ctx));
}

} // namespace

std::vector<sys::Ref<ScriptableCondition>> ReadConditions(const nlohmann::json& array,
                                                          engine::AssetLoadContext& ctx) {
    std::vector<sys::Ref<ScriptableCondition>> out;
    // A composite without "conditions" gets an empty list: an And then evaluates to true and an Or
    // to false.
    if (array.is_null()) {
        return out;
    }
    if (!array.is_array()) {
        ctx.Fail("a list of conditions must be an array, not " + array.dump());
    }
    for (const auto& item : array) {
        out.push_back(ctx.Object<ScriptableCondition>(item));
    }
    return out;
}

void RegisterScriptableConditions(engine::AssetDatabase& db, sys::Ref<PlayerPrefs::IKeyValueStore> settings) {
    // Resolved once here and captured by the factory below, so the once-only conditions registered
    // by this call share one store.
    if (!settings) {
        settings = sys::MakeRef<PlayerPrefs::EnginePlayerPrefsStore>();
    }
    Register(db, "Always",
             [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::MakeRef<Always>(); });
    Register(db, "IsLiveBuild",
             [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::MakeRef<IsLiveBuild>(); });
    // A null asset is accepted by the condition, which then evaluates to false and subscribes to
    // nothing.
    Register(db, "IsReactiveBoolAsset", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        return sys::MakeRef<IsReactiveBoolAsset>(
            ctx.Reference<rx::IReadOnlyReactiveProperty<bool>>(Field(json, "asset")));
    });
    // The inner condition isn't checked here; a Not holding null throws when it is enabled.
    Register(db, "Not", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        return sys::MakeRef<Not>(ctx.Object<ScriptableCondition>(Field(json, "condition")));
    });
    Register(db, "And", MakeComposite<And>);
    Register(db, "Or", MakeComposite<Or>);
    // A file must name its key: a key made up at load time would be new on every run, and the
    // condition would hold once per run instead of once per device.
    Register(db, "OnlyOncePlayerPrefs",
             [settings](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
                 return sys::MakeRef<OnlyOncePlayerPrefs>(
                     settings, RequiredText(json, "uniqueKey", "OnlyOncePlayerPrefs", ctx));
             });
    Register(db, "IsPlayerPrefsKeySet", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        auto controller =
            ctx.Reference<PlayerPrefs::IPlayerPrefsChanges>(Field(json, "playerPrefsController"));
        // The condition calls its controller without a null check, so a null one is reported at
        // load time.
        if (!controller) {
            ctx.Fail("an IsPlayerPrefsKeySet needs a \"playerPrefsController\"");
        }
        return sys::MakeRef<PlayerPrefs::IsPlayerPrefsKeySet>(
            controller, RequiredText(json, "key", "IsPlayerPrefsKeySet", ctx));
    });
}

} // namespace Kavo::ScriptableConditions
