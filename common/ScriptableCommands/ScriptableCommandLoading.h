// Loading commands written inline in asset files: a JSON object with its "class" and the
// command's fields by name ("delayInSeconds", "commands", "condition", "command", ...).
#pragma once

#include "ScriptableCommands/Commands.h"
#include "engine/AssetLoading.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Kavo::ScriptableCommands {

// Registers "Delay", "RunCommandsInSequence", "SetReactiveBoolAssetValue", "WaitForCondition",
// "While" and the "CommandAsset" asset class ({"command": {...}}). Conditions inside commands are
// resolved through the same database, so RegisterScriptableConditions must be called on it too.
void RegisterScriptableCommands(engine::AssetDatabase& db);

// A list of inline commands (null or missing: none); an entry may be null.
std::vector<sys::Ref<ScriptableCommand>> ReadCommands(const nlohmann::json& array,
                                                      engine::AssetLoadContext& ctx);

// Registers a SetReactiveAssetValue<T> class: {"reactiveAsset": path of a reactive asset of T,
// "value": the value as JSON}.
template <class TCommand, class T>
void RegisterSetReactiveAssetValueClass(engine::AssetDatabase& db, const std::string& className) {
    db.RegisterObjectClass<ScriptableCommand>(
        className,
        [className](const nlohmann::json& json,
                    engine::AssetLoadContext& ctx) -> sys::Ref<ScriptableCommand> {
            auto command = sys::MakeRef<TCommand>();
            command->SetReactiveAsset(
                ctx.Reference<rx::IReactiveProperty<T>>(json.value("reactiveAsset", nlohmann::json())));
            if (auto it = json.find("value"); it != json.end() && !it->is_null()) {
                try {
                    command->SetValue(it->template get<T>());
                } catch (const nlohmann::json::exception&) {
                    ctx.Fail("the value " + it->dump() + " of a " + className + " is not a " +
                             sys::TypeOf<T>().Name());
                }
            }
            return command;
        });
}

} // namespace Kavo::ScriptableCommands
