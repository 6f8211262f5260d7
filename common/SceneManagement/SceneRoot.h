// The component on the first root object of every scene: whether the scene takes input, and the
// subscriptions through which presenters react to input only while it does.
#pragma once

#include "engine/Behaviour.h"
#include "rx/Core.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kavo::SceneManagement {

namespace detail {
// Runs an awaited click handler to its end: a failure is logged, a cancellation is quiet.
template <class T> tasks::Task<> RunHandlerLoggingFailure(std::function<tasks::Task<>(T)> handler, T value) {
    try {
        auto running = handler(value);
        co_await running;
    } catch (const sys::OperationCanceledException&) {
    } catch (...) {
        sys::Log::CurrentException();
    }
}
} // namespace detail

class SceneRoot : public engine::Behaviour {
public:
    // The root of the scene that holds the component's (or object's) root. Looked up once per
    // scene name and cached; a scene whose first root object has no SceneRoot gives null, and
    // is reported (a warning) once, when that null is cached.
    static sys::Ref<SceneRoot> Get(const engine::Component& component);
    static sys::Ref<SceneRoot> Get(const engine::GameObject& sceneObject);

    bool IsInteractable() const { return isInteractable_; }
    bool IsUnloadingOrUnloaded() const { return isUnloadingOrUnloaded_; }

    // Values reach onNext only while the scene is interactable; the others are dropped.
    template <rx::ObservableRef S, class F>
    sys::Ref<rx::IDisposable> SubscribeWhereSceneIsInteractable(const S& observable, F onNext) {
        using T = rx::ElementOf<S>;
        std::weak_ptr<SceneRoot> weak = Self();
        std::function<void(const T&)> handler(std::move(onNext));
        return observable->Subscribe([weak, handler](const T& value) {
            auto root = weak.lock();
            if (root && root->isInteractable_) {
                handler(value);
            }
        });
    }

    // As above with an asynchronous handler; with notInteractableWhileRunning the scene takes no
    // input until the handler has ended (completed or failed), and stays closed to input when
    // its unload began meanwhile. A failure of the handler is logged.
    template <rx::ObservableRef S, class F>
    sys::Ref<rx::IDisposable> SubscribeWhereSceneIsInteractable(const S& observable, F onNext,
                                                                bool notInteractableWhileRunning) {
        using T = rx::ElementOf<S>;
        std::weak_ptr<SceneRoot> weak = Self();
        std::function<tasks::Task<>(T)> handler(std::move(onNext));
        return observable->Subscribe([weak, handler, notInteractableWhileRunning](const T& value) {
            auto root = weak.lock();
            if (!root || !root->isInteractable_) {
                return;
            }
            RunHandler<T>(weak, handler, value, notInteractableWhileRunning).Forget();
        });
    }

    // The hide step begins: no input from now on until the root is enabled again.
    void OnBeforeSceneUnload();
    // Tells every ISceneUnloadHandler below the root object (inactive ones included).
    void OnSceneUnload();
    // The scene is shown again: takes input as after enabling. A scene that is only hidden and
    // shown never disables its root, so without this it would stay closed to input for good.
    void OnSceneShown();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    // The registry never owns a root: a scene's objects die with the scene (or the engine).
    // An entry with `missing` set remembers a load of the scene reported as having no root, so
    // each load is reported once.
    struct RegisteredRoot {
        sys::WeakRef<SceneRoot> root;
        bool missing = false;
        std::weak_ptr<engine::Scene> scene;
    };
    static std::map<std::string, RegisteredRoot>& SceneRoots();
    static sys::Ref<SceneRoot> GetByScene(const std::string& sceneName, engine::Scene* scene);
    sys::Ref<SceneRoot> Self() { return std::static_pointer_cast<SceneRoot>(shared_from_this()); }

    template <class T>
    static tasks::Task<> RunHandler(std::weak_ptr<SceneRoot> weak, std::function<tasks::Task<>(T)> handler,
                                    T value, bool notInteractableWhileRunning) {
        if (notInteractableWhileRunning) {
            if (auto root = weak.lock()) {
                root->isInteractable_ = false;
            }
        }
        co_await detail::RunHandlerLoggingFailure<T>(std::move(handler), std::move(value));
        if (notInteractableWhileRunning) {
            if (auto root = weak.lock()) {
                root->isInteractable_ = !root->isUnloadingOrUnloaded_;
            }
        }
    }

    bool isInteractable_ = true;
    bool isUnloadingOrUnloaded_ = true;
    std::string registeredSceneName_;
};

} // namespace Kavo::SceneManagement
