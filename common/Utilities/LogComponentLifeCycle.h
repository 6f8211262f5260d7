// Logs its object's name with each lifecycle point it passes, to trace when objects are made,
// enabled, started, disabled and destroyed.
#pragma once

#include "engine/Behaviour.h"

namespace Kavo::Utilities {

class LogComponentLifeCycle : public engine::Behaviour {
public:
    LogComponentLifeCycle() = default;
    LogComponentLifeCycle(const LogComponentLifeCycle& other)
        : sys::Object(other), engine::Behaviour(other) {}
    ENGINE_CLONEABLE(LogComponentLifeCycle)

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* point) const;
};

} // namespace Kavo::Utilities
