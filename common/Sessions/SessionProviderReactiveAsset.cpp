/*
 * Teaches the asset database to build the session provider asset and the two session conditions
 * from JSON. Each condition's factory reads its numbers through Int and its provider link through
 * ProviderAsset, and both report bad input to the load context with the class name in the message.
 * The provider asset is loaded empty, so conditions link to the asset and not to a provider.
 */
#include "Sessions/SessionProviderReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "Sessions/IsSessionCount.h"
#include "Sessions/IsTimeSinceSessionStart.h"
#include "engine/AssetLoading.h"

#include <string>

namespace Kavo::Sessions {

namespace {

sys::Ref<SessionProviderReactiveAsset> ProviderAsset(const nlohmann::json& json, const char* className,
                                                     engine::AssetLoadContext& ctx) {
    // A missing key and a reference that resolves to nothing end in the same failure.
    auto it = json.find("sessionProvider");
    auto asset = it == json.end() ? nullptr : ctx.Reference<SessionProviderReactiveAsset>(*it);
    if (!asset) {
        ctx.Fail(std::string("an ") + className + " needs its \"sessionProvider\" asset");
    }
    return asset;
}

std::int32_t Int(const nlohmann::json& json, const char* name, const char* className,
                 engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    // An absent number is no error and reads as 0, which for the comparison operator is also a
    // valid choice.
    if (it == json.end()) {
        return 0;
    }
    // The type is tested before the range: 3.0 is held as a float and fails, and 2147483648 fails
    // for being one above the maximum.
    if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) {
        ctx.Fail(std::string("the \"") + name + "\" of an " + className + " must be a 32-bit integer, not " +
                 it->dump());
    }
    return it->get<std::int32_t>();
}

} // namespace

void RegisterSessionsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<SessionProviderReactiveAsset>(
        db, "SessionProviderReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ISessionProvider>(); });
    db.RegisterObjectClass<ScriptableConditions::ScriptableCondition>(
        "IsSessionCount", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            const std::int32_t op = Int(json, "comparisonOperator", "IsSessionCount", ctx);
            // Checked before the cast below, which would accept an out-of-range number such as 5
            // silently.
            if (op < 0 ||
                op > static_cast<std::int32_t>(ScriptableConditions::NumericalComparisonOperator::IsEqual)) {
                ctx.Fail("the \"comparisonOperator\" of an IsSessionCount must be 0 to 4, not " +
                         std::to_string(op));
            }
            return sys::Ref<ScriptableConditions::ScriptableCondition>(sys::MakeRef<IsSessionCount>(
                ProviderAsset(json, "IsSessionCount", ctx),
                static_cast<ScriptableConditions::NumericalComparisonOperator>(op),
                Int(json, "valueToCompareTo", "IsSessionCount", ctx)));
        });
    db.RegisterObjectClass<ScriptableConditions::ScriptableCondition>(
        "IsTimeSinceSessionStart", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            // A negative timeInSeconds is accepted: with -5 the condition is fulfilled as soon as
            // a start equal to the present time arrives.
            return sys::Ref<ScriptableConditions::ScriptableCondition>(sys::MakeRef<IsTimeSinceSessionStart>(
                ProviderAsset(json, "IsTimeSinceSessionStart", ctx),
                Int(json, "timeInSeconds", "IsTimeSinceSessionStart", ctx)));
        });
}

} // namespace Kavo::Sessions
