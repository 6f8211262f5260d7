// An engine-stored asset holding one designer command, for holders that run a shared command.
#pragma once

#include "ScriptableCommands/ScriptableCommand.h"
#include "engine/Asset.h"

#include <utility>

namespace Kavo::ScriptableCommands {

class CommandAsset : public engine::Asset {
public:
    const sys::Ref<ScriptableCommand>& Value() const { return command_; }
    void SetCommand(sys::Ref<ScriptableCommand> value) { command_ = std::move(value); }

private:
    sys::Ref<ScriptableCommand> command_;
};

} // namespace Kavo::ScriptableCommands
