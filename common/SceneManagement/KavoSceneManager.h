// Reconciles the engine's scenes with every scene's should-be-loaded flag: any number of flag
// changes schedule one pass on the presenter action queue, which runs at the end of the frame
// and starts the loads and unloads that are needed, with their transitions and active handlers.
#pragma once

#include "ActionQueue/IActionQueue.h"
#include "Initalizables/IInitializable.h"
#include "SceneManagement/ISceneLoadingController.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kavo::SceneManagement {

class KavoSceneManager final : public Initializables::IInitializable,
                               public rx::IDisposable,
                               public std::enable_shared_from_this<KavoSceneManager> {
public:
    static constexpr std::int32_t SceneLoadPresentationQueuePriority = 1000;

    // Hold it by Ref: its passes and loads keep it alive until they end.
    KavoSceneManager(std::vector<sys::Ref<IScene>> scenes,
                     sys::Ref<ISceneLoadingController> sceneLoadingController,
                     sys::Ref<ActionQueues::IActionQueue> presenterActionQueue);

    void Initialize() override;
    // Drops the flag subscriptions; loads and unloads in progress run to their end.
    void Dispose() override;

    sys::Ref<rx::IObservable<sys::Ref<IScene>>> OnSceneLoaded() const { return onSceneLoaded_; }
    sys::Ref<rx::IObservable<sys::Ref<IScene>>> OnSceneUnloaded() const { return onSceneUnloaded_; }
    // A load that failed (logged); the scene counts as absent until its flag changes again.
    sys::Ref<rx::IObservable<sys::Ref<IScene>>> OnSceneLoadFailed() const { return onSceneLoadFailed_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAnySceneLoadingOrUnloading() const {
        return isAnySceneLoadingOrUnloading_;
    }
    // Shown by the engine with no load or unload of its name in progress.
    bool IsSceneLoaded(const sys::Ref<IScene>& scene) const;
    bool IsSceneLoadingOrUnloading(const std::string& sceneName) const;

private:
    void OnAnySceneShouldBeLoadedChanged(bool value);
    static tasks::Task<> UpdateScenesEndOfFrame(sys::Ref<KavoSceneManager> self);
    void UpdateScene(const sys::Ref<IScene>& scene);
    static tasks::Task<> LoadScene(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene,
                                   tasks::TaskCompletionSource<> done);
    static tasks::Task<> UnloadScene(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene,
                                     tasks::TaskCompletionSource<> done);
    static tasks::Task<> OnShowTransition(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene);
    static tasks::Task<> OnHideTransition(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene);
    // Ends a load or unload: its entry leaves the dictionary, then the direct pass and flag update.
    void FinishOperation(std::map<std::string, tasks::Task<>>& operations, const sys::Ref<IScene>& scene,
                         const tasks::Task<>& operation);
    void UpdateLoadingFlag();
    static void Raise(rx::Subject<sys::Ref<IScene>>& event, const sys::Ref<IScene>& scene);

    std::vector<sys::Ref<IScene>> scenes_;
    sys::Ref<ISceneLoadingController> sceneLoadingController_;
    bool isUpdatingScenesThisFrame_ = false;
    std::map<std::string, tasks::Task<>> scenesCurrentlyLoading_;
    std::map<std::string, tasks::Task<>> scenesCurrentlyUnloading_;
    sys::Ref<rx::Subject<sys::Ref<IScene>>> onSceneLoaded_ = sys::MakeRef<rx::Subject<sys::Ref<IScene>>>();
    sys::Ref<rx::Subject<sys::Ref<IScene>>> onSceneUnloaded_ = sys::MakeRef<rx::Subject<sys::Ref<IScene>>>();
    sys::Ref<rx::Subject<sys::Ref<IScene>>> onSceneLoadFailed_ =
        sys::MakeRef<rx::Subject<sys::Ref<IScene>>>();
    sys::Ref<rx::ReactiveProperty<bool>> isAnySceneLoadingOrUnloading_ =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<ActionQueues::IActionQueue> presenterActionQueue_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::SceneManagement
