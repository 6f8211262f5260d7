/*
 * Teaches the asset database to build commands from JSON by tying each class name to a function
 * that reads the object's fields. Nested commands and conditions go back through the load context,
 * so a loop inside a sequence is built by the same registrations. A missing field reads as JSON
 * null, which gives a delay of 0 or an empty command list.
 */
#include "ScriptableCommands/ScriptableCommandLoading.h"

#include "ScriptableCommands/CommandAsset.h"

namespace Kavo::ScriptableCommands {

namespace {

const nlohmann::json& Field(const nlohmann::json& json, const char* name) {
    // Static because a reference to it is returned; a missing key and an explicit null look the
    // same to callers.
    static const nlohmann::json none;
    auto it = json.find(name);
    return it == json.end() ? none : *it;
}

// Wraps a maker that returns its own command type in a lambda that returns the base type.
template <class F> void Register(engine::AssetDatabase& db, const std::string& className, F make) {
    db.RegisterObjectClass<ScriptableCommand>(
        className,
        [make](const nlohmann::json& json, engine::AssetLoadContext& ctx) -> sys::Ref<ScriptableCommand> {
            return make(json, ctx);
        });
}

sys::Ref<ScriptableCommand> ReadCommand(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    return ctx.Object<ScriptableCommand>(json);
}

sys::Ref<ScriptableCondition> ReadCondition(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    return ctx.Object<ScriptableCondition>(json);
}

} // namespace

std::vector<sys::Ref<ScriptableCommand>> ReadCommands(const nlohmann::json& array,
                                                      engine::AssetLoadContext& ctx) {
    std::vector<sys::Ref<ScriptableCommand>> out;
    if (array.is_null()) {
        return out;
    }
    if (!array.is_array()) {
        ctx.Fail("a list of commands must be an array, not " + array.dump());
    }
    for (const auto& item : array) {
        // Each entry is pushed whatever was read for it, so the list keeps the array's length and
        // order.
        out.push_back(ReadCommand(item, ctx));
    }
    return out;
}

void RegisterScriptableCommands(engine::AssetDatabase& db) {
    Register(db, "Delay", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        const auto& seconds = Field(json, "delayInSeconds");
        // The kind is checked before get, so the text "2" is reported through ctx.Fail with the
        // field's name and not as the JSON library's own type error; 1.5 passes.
        if (!seconds.is_null() && !seconds.is_number()) {
            ctx.Fail("\"delayInSeconds\" must be a number, not " + seconds.dump());
        }
        return sys::MakeRef<Delay>(seconds.is_null() ? 0.0f : seconds.get<float>());
    });
    Register(db, "RunCommandsInSequence", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        return sys::MakeRef<RunCommandsInSequence>(ReadCommands(Field(json, "commands"), ctx));
    });
    RegisterSetReactiveAssetValueClass<SetReactiveBoolAssetValue, bool>(db, "SetReactiveBoolAssetValue");
    Register(db, "WaitForCondition", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        return sys::MakeRef<WaitForCondition>(ReadCondition(Field(json, "condition"), ctx));
    });
    Register(db, "While", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
        return sys::MakeRef<While>(ReadCondition(Field(json, "condition"), ctx),
                                   ReadCommand(Field(json, "command"), ctx));
    });
    db.RegisterClass<CommandAsset>(
        "CommandAsset", [](CommandAsset& asset, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            asset.SetCommand(ReadCommand(Field(json, "command"), ctx));
        });
}

} // namespace Kavo::ScriptableCommands
