// The bootstrap scene's start: shows the loading objects, loads the loading scene additively and
// starts the runner with the bad-connection time-out; once the runner is bootstrapped it hides
// the loading objects and the loading scene (with its active handler's animation) and unloads it.
// Destroying it resets the runner, which disposes and lets go of everything the run bound.
#pragma once

#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "tasks/CancellationTokenSource.h"

#include <string>
#include <vector>

namespace Kavo::Bootstrap {

class BootstrapInitializer : public engine::Behaviour {
public:
    BootstrapInitializer() = default;
    BootstrapInitializer(const BootstrapInitializer&) = delete;

    sys::Ref<BootstrapRunner> bootstrapper;
    std::string loadingSceneName;
    float unloadLoadingSceneDelayInSeconds = 0.0f;
    float badConnectionTimeoutInSeconds = 30.0f;
    std::vector<sys::Ref<engine::GameObject>> deactivateOnLoaded;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnIsBootstrapped(bool isBootstrapped);
    static tasks::Task<> HideLoadingScene(sys::Ref<BootstrapInitializer> self,
                                          tasks::CancellationToken token);

    sys::Ref<rx::IDisposable> subscription;
    sys::Ref<tasks::CancellationTokenSource> cts;
};

// The first scene's start: loads "s_Bootstrap" in place of the open scenes.
class LoadBootstrapScene : public engine::Behaviour {
public:
    static constexpr const char* BootstrapSceneName = "s_Bootstrap";

protected:
    void Start() override;
};

} // namespace Kavo::Bootstrap
