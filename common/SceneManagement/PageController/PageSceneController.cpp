/*
 * Moves from page to page by changing one current-page value, from which the page flags are
 * derived. A request updates the history, publishes the new page and then waits in a coroutine
 * until the scene manager reports that scene as loaded or failed; after that the page event goes
 * out. One optional completion source marks the change in progress, and cancelling it lets the
 * waiting coroutine finish early. SetUp has to come before Initialize, and page requests have no
 * effect until Initialize has run.
 */
#include "SceneManagement/PageController/PageSceneController.h"

#include "engine/Input.h"
#include "rx/FrameStreams.h"
#include "rx/Operators.h"
#include "system/Log.h"
#include "system/Weakly.h"

#include <algorithm>

namespace Kavo::SceneManagement {

PageSceneController::PageSceneController(sys::Ref<PopUpSceneController> popUpSceneController)
    : popUpSceneController_(std::move(popUpSceneController)) {}

void PageSceneController::SetUp(const sys::OrderedMap<sys::Ref<IScene>, PageSettings>& declared,
                                sys::Ref<KavoSceneManager> manager, sys::Ref<IScene> initial) {
    pages_ = declared;
    sceneManager_ = std::move(manager);
    initialScene_ = std::move(initial);
    subscriptions_.Clear();
    isInitialized_ = false;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
PageSceneController::GetIsSceneLoaded(const std::string& sceneName) {
    auto it = isSceneLoaded_.find(sceneName);
    if (it != isSceneLoaded_.end()) {
        return it->second;
    }
    // Derived from the current page, so leaving one page and entering the next flips both flags
    // through a single assignment. A null current page gives false.
    auto isCurrent =
        rx::DistinctUntilChanged(rx::Select(currentScene_, [sceneName](const sys::Ref<IScene>& scene) {
            return scene != nullptr && scene->SceneName() == sceneName;
        }));
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> flag = rx::ToReadOnlyReactiveProperty(isCurrent, false);
    isSceneLoaded_.emplace(sceneName, flag);
    return flag;
}

void PageSceneController::RequestPageSceneLoad(const sys::Ref<IScene>& scene, const std::string& source) {
    if (scene == currentScene_->Value()) {
        return;
    }
    // Cancelling first lets the old change report its page before the new one touches the current
    // page and the history.
    CancelPageChange();
    ChangePage(shared_from_this(), scene, false, source).Forget();
}

void PageSceneController::RequestGoBack(const std::string& source) {
    if (sceneLoadTask_) {
        return;
    }
    // With history A, B, C and C current, the target is B. With a single entry it is the initial
    // page, and if that is already current ChangePage returns without doing anything.
    auto target =
        isInitialized_ && sceneHistory_.size() > 1 ? sceneHistory_[sceneHistory_.size() - 2] : initialScene_;
    ChangePage(shared_from_this(), target, true, source).Forget();
}

void PageSceneController::CancelPageChange() {
    if (sceneLoadTask_) {
        // The change resumes at once, reports its page and forgets its source.
        auto source = *sceneLoadTask_;
        source.TrySetCanceled();
    }
}

tasks::Task<> PageSceneController::ChangePage(sys::Ref<PageSceneController> self, sys::Ref<IScene> scene,
                                              bool removePreviousSceneFromHistory, std::string source) {
    if (!self->isInitialized_ || !scene || scene == self->currentScene_->Value()) {
        co_return;
    }
    auto& history = self->sceneHistory_;
    // A page occurs once in the history: visiting A again after A, B, C gives B, C, A.
    history.erase(std::remove(history.begin(), history.end(), scene), history.end());
    history.push_back(scene);
    if (history.size() > MaxHistorySize) {
        history.erase(history.begin());
    }

    auto previous = self->currentScene_->Value();
    self->currentScene_->SetValue(scene);
    // Going back drops the page being left, so a further step back does not return to it. From A,
    // B, C to B, the lines above give A, C, B, and removing C leaves A, B.
    if (removePreviousSceneFromHistory && previous) {
        history.erase(std::remove(history.begin(), history.end(), previous), history.end());
    }

    tasks::TaskCompletionSource<> change;
    self->sceneLoadTask_ = change;
    self->sceneLoadTarget_ = scene;
    // The change is over once the new page is there: already shown, loaded, or its load failed.
    if (!self->sceneManager_ || self->sceneManager_->IsSceneLoaded(scene)) {
        change.TrySetResult();
    }
    try {
        co_await change.Task();
    } catch (...) {
        // Cancelled by a newer request or by Dispose: the page is still reported.
    }
    // Compared by task, so a change clears the slot only while the slot still holds its own
    // source.
    if (self->sceneLoadTask_ && self->sceneLoadTask_->Task() == change.Task()) {
        self->sceneLoadTask_.reset();
        self->sceneLoadTarget_ = nullptr;
    }
    try {
        self->onPageLoaded_->OnNext(PageLoadedEvent{previous, scene, source});
    } catch (...) {
        sys::Log::CurrentException();
    }
}

void PageSceneController::OnSceneUpdated(const sys::Ref<IScene>& scene) {
    if (sceneLoadTask_ && sceneLoadTarget_ && scene && scene->SceneName() == sceneLoadTarget_->SceneName()) {
        // Copied because completing the source can resume ChangePage, which resets the member.
        auto change = *sceneLoadTask_;
        change.TrySetResult();
    }
}

void PageSceneController::Initialize() {
    auto onUpdated = sys::Weakly(*this, &PageSceneController::OnSceneUpdated);
    if (sceneManager_) {
        sceneManagerSubscriptions_.Add(sceneManager_->OnSceneLoaded()->Subscribe(onUpdated));
        sceneManagerSubscriptions_.Add(sceneManager_->OnSceneLoadFailed()->Subscribe(onUpdated));
    }
    // Must be set before the request, since ChangePage ignores requests until then. The
    // subscriptions above come first so that the initial page's load result is heard.
    isInitialized_ = true;
    RequestPageSceneLoad(initialScene_, "");
    ListenToBackGesture();
}

void PageSceneController::ListenToBackGesture() {
    // The subscription is stored in this object, so a strong reference here would keep the
    // controller alive through its own member.
    std::weak_ptr<PageSceneController> weak = weak_from_this();
    subscriptions_.Add(rx::EveryUpdate()->Subscribe([weak](const std::int64_t&) {
        auto self = weak.lock();
        if (!self || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            return;
        }
        // A press that closed a pop-up this frame is used up.
        if (!self->popUpSceneController_->IsEmpty() ||
            self->popUpSceneController_->HasHandledBackKeyThisFrame()) {
            return;
        }
        const auto* settings = self->pages_.find(self->currentScene_->Value());
        if (settings && settings->CanBeClosedWithBackGesture()) {
            self->RequestGoBack("BackGesture");
        }
    }));
}

void PageSceneController::Dispose() {
    if (!isInitialized_) {
        return;
    }
    sceneManagerSubscriptions_.Clear();
    subscriptions_.Clear();
    // Cleared before the current page changes, so a request made by a listener during the teardown
    // is ignored. Setting the page to null then turns the page flags off, and a waiting change
    // still reports its page.
    isInitialized_ = false;
    sceneHistory_.clear();
    currentScene_->SetValue(nullptr);
    CancelPageChange();
    sceneLoadTask_.reset();
    sceneLoadTarget_ = nullptr;
}

} // namespace Kavo::SceneManagement
