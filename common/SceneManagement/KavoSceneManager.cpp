/*
 * Brings the loaded scenes in line with their should-be-loaded flags. A flag change queues one
 * pass, which waits for the end of the frame, compares each scene with its flag and starts the
 * loads and unloads that are due. Those run on their own, each listed under the scene's name in
 * one of two maps until it ends, and an operation waits for an opposite one already listed. On
 * ending, each checks the flag again and starts another pass if it has changed meanwhile.
 */
#include "SceneManagement/KavoSceneManager.h"

#include "SceneManagement/SceneActiveHandler.h"
#include "SceneManagement/SceneRoot.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <exception>
#include <utility>

namespace Kavo::SceneManagement {

KavoSceneManager::KavoSceneManager(std::vector<sys::Ref<IScene>> scenes,
                                   sys::Ref<ISceneLoadingController> sceneLoadingController,
                                   sys::Ref<ActionQueues::IActionQueue> presenterActionQueue)
    : scenes_(std::move(scenes)), sceneLoadingController_(std::move(sceneLoadingController)),
      presenterActionQueue_(std::move(presenterActionQueue)) {}

void KavoSceneManager::Initialize() {
    // A strong pointer would close a cycle: the manager holds the scenes, and their flags would
    // hold the manager through the callback.
    std::weak_ptr<KavoSceneManager> weak = weak_from_this();
    for (const auto& scene : scenes_) {
        disposables_.Add(scene->ShouldBeLoaded()->Subscribe([weak](const bool& value) {
            if (auto self = weak.lock()) {
                self->OnAnySceneShouldBeLoadedChanged(value);
            }
        }));
    }
    // If no subscription reported a value at once, nothing has been queued yet, and the first pass
    // is started directly.
    if (!isUpdatingScenesThisFrame_) {
        UpdateScenesEndOfFrame(shared_from_this()).Forget();
    }
}

void KavoSceneManager::Dispose() {
    // Stops listening only; loads and unloads under way hold their own reference to the manager
    // and run to their end.
    disposables_.Clear();
}

bool KavoSceneManager::IsSceneLoaded(const sys::Ref<IScene>& scene) const {
    // False during an operation even if the engine already has the scene, since its transition may
    // still be playing.
    return !IsSceneLoadingOrUnloading(scene->SceneName()) && sceneLoadingController_->IsSceneLoaded(scene);
}

bool KavoSceneManager::IsSceneLoadingOrUnloading(const std::string& sceneName) const {
    return scenesCurrentlyLoading_.count(sceneName) != 0 || scenesCurrentlyUnloading_.count(sceneName) != 0;
}

void KavoSceneManager::OnAnySceneShouldBeLoadedChanged(bool) {
    // One queued pass covers further changes, because it reads the flags when it runs and not when
    // it was queued.
    if (isUpdatingScenesThisFrame_) {
        return;
    }
    isUpdatingScenesThisFrame_ = true;
    // The queue holds the job weakly: a job still waiting when the container lets the manager go
    // (flags change while the controllers are disposed) must not keep the manager, and through
    // it the queue itself, alive. A pass that has begun holds the manager until it ends.
    std::weak_ptr<KavoSceneManager> weak = weak_from_this();
    presenterActionQueue_
        ->Enqueue(
            [weak] {
                auto self = weak.lock();
                // With the manager gone, the job ends at once and the queue can move on.
                return self ? UpdateScenesEndOfFrame(std::move(self)) : tasks::Task<>::CompletedTask();
            },
            SceneLoadPresentationQueuePriority)
        .Forget();
}

tasks::Task<> KavoSceneManager::UpdateScenesEndOfFrame(sys::Ref<KavoSceneManager> self) {
    // A failing pass still ends: otherwise the scheduled flag stays set and no flag change
    // would ever schedule a pass again.
    try {
        self->isAnySceneLoadingOrUnloading_->SetValue(true);
        // Flags are compared at the end of the frame, so one that goes true and back to false
        // before then starts no load.
        co_await tasks::Yield(tasks::PlayerLoopTiming::EndOfFrame);
        for (const auto& scene : self->scenes_) {
            self->UpdateScene(scene);
        }
    } catch (const sys::OperationCanceledException&) {
    } catch (...) {
        sys::Log::CurrentException();
    }
    self->isUpdatingScenesThisFrame_ = false;
    self->UpdateLoadingFlag();
}

void KavoSceneManager::UpdateScene(const sys::Ref<IScene>& scene) {
    const std::string& name = scene->SceneName();
    const bool loaded = sceneLoadingController_->IsSceneLoaded(scene);
    const bool shouldBeLoaded = scene->ShouldBeLoaded()->Value();
    // The entry goes in before the work starts: a load that ends at once must find it to remove.
    if (shouldBeLoaded && !loaded && scenesCurrentlyLoading_.count(name) == 0) {
        tasks::TaskCompletionSource<> done;
        scenesCurrentlyLoading_[name] = done.Task();
        LoadScene(shared_from_this(), scene, done).Forget();
    } else if (loaded && !shouldBeLoaded && scenesCurrentlyUnloading_.count(name) == 0) {
        tasks::TaskCompletionSource<> done;
        scenesCurrentlyUnloading_[name] = done.Task();
        UnloadScene(shared_from_this(), scene, done).Forget();
    }
}

tasks::Task<> KavoSceneManager::LoadScene(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene,
                                          tasks::TaskCompletionSource<> done) {
    bool failed = false;
    bool canceled = false;
    try {
        auto unloading = self->scenesCurrentlyUnloading_.find(scene->SceneName());
        if (unloading != self->scenesCurrentlyUnloading_.end()) {
            // A copy, because UnloadScene erases the map entry before it completes the task.
            auto unload = unloading->second;
            co_await unload;
        }
        if (auto transition = scene->ShowTransition()) {
            // The loading itself is the transition's delay, so the transition decides when it
            // runs.
            OpenDelay delay = [self, scene] { return OnShowTransition(self, scene); };
            auto opened = transition->OpenTransition(std::move(delay));
            co_await opened;
        } else {
            auto shown = OnShowTransition(self, scene);
            co_await shown;
        }
        // Looked up only now, since a scene that is not loaded has no components to find.
        if (auto handler = scene->GetComponentInScene<SceneActiveHandler>()) {
            auto shown = handler->SetActiveAsync(true, false);
            co_await shown;
        }
    } catch (const sys::OperationCanceledException&) {
        // The engine shut down under the load: neither loaded nor failed.
        canceled = true;
    } catch (...) {
        // Logged, and the scene leaves the dictionary: its next flag change tries again.
        failed = true;
        sys::Log::CurrentException();
    }
    // Removed before the event is raised: while the entry is there, IsSceneLoaded() would tell
    // listeners false.
    self->FinishOperation(self->scenesCurrentlyLoading_, scene, done.Task());
    if (!canceled) {
        Raise(failed ? *self->onSceneLoadFailed_ : *self->onSceneLoaded_, scene);
    }
    // A flag lowered during the load had no effect, as the pass saw a scene not yet loaded. This
    // new pass finds it loaded and unwanted, and unloads it.
    if (!scene->ShouldBeLoaded()->Value()) {
        UpdateScenesEndOfFrame(self).Forget();
    }
    // A queued pass sets the loading flag itself when it ends.
    if (!self->isUpdatingScenesThisFrame_) {
        self->UpdateLoadingFlag();
    }
    // Completed last, and after a failure or cancellation too, so that an unload waiting on this
    // load goes on in each case.
    done.TrySetResult();
}

tasks::Task<> KavoSceneManager::UnloadScene(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene,
                                            tasks::TaskCompletionSource<> done) {
    bool failed = false;
    try {
        // A load still listed must end first, or the two would work on the same scene at once.
        auto loading = self->scenesCurrentlyLoading_.find(scene->SceneName());
        if (loading != self->scenesCurrentlyLoading_.end()) {
            auto load = loading->second;
            co_await load;
        }
        if (auto transition = scene->HideTransition()) {
            OpenDelay delay = [self, scene] { return OnHideTransition(self, scene); };
            auto opened = transition->OpenTransition(std::move(delay));
            co_await opened;
        } else {
            auto hidden = OnHideTransition(self, scene);
            co_await hidden;
        }
    } catch (const sys::OperationCanceledException&) {
        // The engine shut down under the unload: not an error.
        failed = true;
    } catch (...) {
        failed = true;
        sys::Log::CurrentException();
    }
    self->FinishOperation(self->scenesCurrentlyUnloading_, scene, done.Task());
    // A failed unload is only logged; unlike a failed load it raises no event.
    if (!failed) {
        Raise(*self->onSceneUnloaded_, scene);
    }
    // The flag may have been raised while the scene still counted as loaded, when a pass had
    // nothing to start; this one loads it again.
    if (scene->ShouldBeLoaded()->Value()) {
        UpdateScenesEndOfFrame(self).Forget();
    }
    if (!self->isUpdatingScenesThisFrame_) {
        self->UpdateLoadingFlag();
    }
    done.TrySetResult();
}

tasks::Task<> KavoSceneManager::OnShowTransition(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene) {
    auto load = self->sceneLoadingController_->LoadScene(scene);
    co_await load;
    // A freshly loaded root is already open; one that was only hidden is opened here.
    sys::Ref<SceneRoot> root;
    if (scene->TryGetComponentInScene(root)) {
        root->OnSceneShown();
    }
    // Holds the transition's delay open until the frame that showed the scene has ended.
    co_await tasks::Yield(tasks::PlayerLoopTiming::EndOfFrame);
}

tasks::Task<> KavoSceneManager::OnHideTransition(sys::Ref<KavoSceneManager> self, sys::Ref<IScene> scene) {
    sys::Ref<SceneRoot> root;
    if (scene->TryGetComponentInScene(root)) {
        // The root hears of the unload twice: here, before the scene is made inactive, and again
        // afterwards. Both calls come before the engine unloads the scene, while its components
        // still exist.
        root->OnBeforeSceneUnload();
    }
    if (auto handler = scene->GetComponentInScene<SceneActiveHandler>()) {
        auto hidden = handler->SetActiveAsync(false, false);
        co_await hidden;
    }
    if (root) {
        root->OnSceneUnload();
    }
    auto unload = self->sceneLoadingController_->UnloadScene(scene);
    co_await unload;
}

void KavoSceneManager::FinishOperation(std::map<std::string, tasks::Task<>>& operations,
                                       const sys::Ref<IScene>& scene, const tasks::Task<>& operation) {
    auto it = operations.find(scene->SceneName());
    // Erases the entry only if it is this operation's own; a newer one listed under the same name
    // stays.
    if (it != operations.end() && it->second == operation) {
        operations.erase(it);
    }
}

void KavoSceneManager::UpdateLoadingFlag() {
    isAnySceneLoadingOrUnloading_->SetValue(!scenesCurrentlyLoading_.empty() ||
                                            !scenesCurrentlyUnloading_.empty());
}

void KavoSceneManager::Raise(rx::Subject<sys::Ref<IScene>>& event, const sys::Ref<IScene>& scene) {
    // A listener's failure must not leave the manager half way through ending an operation.
    try {
        event.OnNext(scene);
    } catch (...) {
        sys::Log::CurrentException();
    }
}

} // namespace Kavo::SceneManagement
