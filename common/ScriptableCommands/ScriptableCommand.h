// A designer-composed asynchronous action held inside an asset; Run's task completes when done.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

#include <vector>

namespace Kavo::ScriptableCommands {

class ScriptableCommand : public virtual sys::Object {
public:
    virtual tasks::Task<> Run() = 0;
    // Stops what can be stopped; the task of an interrupted Run is neither completed nor failed.
    virtual void Cancel() {}
    // Editor validation; true when the command changed itself.
    void OnValidate(bool& changed) { changed = OnValidateInternal(); }

protected:
    virtual bool OnValidateInternal() { return false; }
};

} // namespace Kavo::ScriptableCommands
