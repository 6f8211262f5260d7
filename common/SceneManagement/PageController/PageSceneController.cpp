#include "SceneManagement/PageController/PageSceneController.h"

#include "engine/Input.h"
#include "rx/FrameStreams.h"
#include "rx/Operators.h"
#include "system/Log.h"
#include "system/Weakly.h"

#include <algorithm>

namespace Kavo::SceneManagement {

PageSceneController::PageSceneController(sys::Ref<PopUpSceneController> popUpSceneController)
    : popUpSceneController(std::move(popUpSceneController)) {}

void PageSceneController::SetUp(const sys::OrderedMap<sys::Ref<IScene>, PageSettings>& declared,
                                sys::Ref<KavoSceneManager> manager, sys::Ref<IScene> initial) {
    pages = declared;
    sceneManager = std::move(manager);
    initialScene = std::move(initial);
    subscriptions.Clear();
    isInitialized = false;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
PageSceneController::GetIsSceneLoaded(const std::string& sceneName) {
    auto it = isSceneLoaded.find(sceneName);
    if (it != isSceneLoaded.end()) {
        return it->second;
    }
    auto isCurrent =
        rx::DistinctUntilChanged(rx::Select(currentScene, [sceneName](const sys::Ref<IScene>& scene) {
            return scene != nullptr && scene->SceneName() == sceneName;
        }));
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> flag = rx::ToReadOnlyReactiveProperty(isCurrent, false);
    isSceneLoaded.emplace(sceneName, flag);
    return flag;
}

void PageSceneController::RequestPageSceneLoad(const sys::Ref<IScene>& scene, const std::string& source) {
    if (scene == currentScene->Value()) {
        return;
    }
    CancelPageChange();
    ChangePage(shared_from_this(), scene, false, source).Forget();
}

void PageSceneController::RequestGoBack(const std::string& source) {
    if (sceneLoadTask) {
        return;
    }
    auto target =
        isInitialized && sceneHistory.size() > 1 ? sceneHistory[sceneHistory.size() - 2] : initialScene;
    ChangePage(shared_from_this(), target, true, source).Forget();
}

void PageSceneController::CancelPageChange() {
    if (sceneLoadTask) {
        // The change resumes at once, reports its page and forgets its source.
        auto source = *sceneLoadTask;
        source.TrySetCanceled();
    }
}

tasks::Task<> PageSceneController::ChangePage(sys::Ref<PageSceneController> self, sys::Ref<IScene> scene,
                                              bool removePreviousSceneFromHistory, std::string source) {
    if (!self->isInitialized || !scene || scene == self->currentScene->Value()) {
        co_return;
    }
    auto& history = self->sceneHistory;
    history.erase(std::remove(history.begin(), history.end(), scene), history.end());
    history.push_back(scene);
    if (history.size() > MaxHistorySize) {
        history.erase(history.begin());
    }

    auto previous = self->currentScene->Value();
    self->currentScene->SetValue(scene);
    if (removePreviousSceneFromHistory && previous) {
        history.erase(std::remove(history.begin(), history.end(), previous), history.end());
    }

    tasks::TaskCompletionSource<> change;
    self->sceneLoadTask = change;
    self->sceneLoadTarget = scene;
    // The change is over once the new page is there: already shown, loaded, or its load failed.
    if (!self->sceneManager || self->sceneManager->IsSceneLoaded(scene)) {
        change.TrySetResult();
    }
    try {
        co_await change.Task();
    } catch (...) {
        // Cancelled by a newer request or by Dispose: the page is still reported.
    }
    if (self->sceneLoadTask && self->sceneLoadTask->Task() == change.Task()) {
        self->sceneLoadTask.reset();
        self->sceneLoadTarget = nullptr;
    }
    try {
        self->onPageLoaded->OnNext(PageLoadedEvent{previous, scene, source});
    } catch (...) {
        sys::Log::CurrentException();
    }
}

void PageSceneController::OnSceneUpdated(const sys::Ref<IScene>& scene) {
    if (sceneLoadTask && sceneLoadTarget && scene && scene->SceneName() == sceneLoadTarget->SceneName()) {
        auto change = *sceneLoadTask;
        change.TrySetResult();
    }
}

void PageSceneController::Initialize() {
    auto onUpdated = sys::Weakly(*this, &PageSceneController::OnSceneUpdated);
    if (sceneManager) {
        sceneManagerSubscriptions.Add(sceneManager->OnSceneLoaded()->Subscribe(onUpdated));
        sceneManagerSubscriptions.Add(sceneManager->OnSceneLoadFailed()->Subscribe(onUpdated));
    }
    isInitialized = true;
    RequestPageSceneLoad(initialScene, "");
    ListenToBackGesture();
}

void PageSceneController::ListenToBackGesture() {
    std::weak_ptr<PageSceneController> weak = weak_from_this();
    subscriptions.Add(rx::EveryUpdate()->Subscribe([weak](const std::int64_t&) {
        auto self = weak.lock();
        if (!self || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            return;
        }
        // A press that closed a pop-up this frame is used up.
        if (!self->popUpSceneController->IsEmpty() ||
            self->popUpSceneController->HasHandledBackKeyThisFrame()) {
            return;
        }
        const auto* settings = self->pages.find(self->currentScene->Value());
        if (settings && settings->CanBeClosedWithBackGesture()) {
            self->RequestGoBack("BackGesture");
        }
    }));
}

void PageSceneController::Dispose() {
    if (!isInitialized) {
        return;
    }
    sceneManagerSubscriptions.Clear();
    subscriptions.Clear();
    isInitialized = false;
    sceneHistory.clear();
    currentScene->SetValue(nullptr);
    CancelPageChange();
    sceneLoadTask.reset();
    sceneLoadTarget = nullptr;
}

} // namespace Kavo::SceneManagement
