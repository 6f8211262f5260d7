#include "SceneManagement/Analytics/SceneManagementAnalyticsController.h"

namespace Kavo::SceneManagement {

SceneManagementAnalyticsController::SceneManagementAnalyticsController(
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Analytics::IAnalyticsService>>> analyticsServiceHolder,
    sys::Ref<PopUpSceneController> popUpSceneController, sys::Ref<IPageSceneController> pageSceneController)
    : analyticsServiceHolder(std::move(analyticsServiceHolder)),
      popUpSceneController(std::move(popUpSceneController)),
      pageSceneController(std::move(pageSceneController)) {}

void SceneManagementAnalyticsController::Initialize() {
    lastPageChangeTimestamp = sys::DateTimeOffset::UtcNow();
    analyticsService = analyticsServiceHolder ? analyticsServiceHolder->Value() : nullptr;
    std::weak_ptr<SceneManagementAnalyticsController> weak = weak_from_this();
    subscriptions.Add(popUpSceneController->OnPopUpLoaded()->Subscribe([weak](const PopUpLoadedEvent& event) {
        if (auto self = weak.lock()) {
            self->OnPopUpLoaded(event);
        }
    }));
    subscriptions.Add(
        popUpSceneController->OnPopUpUnloaded()->Subscribe([weak](const sys::Ref<IScene>& scene) {
            if (auto self = weak.lock()) {
                self->OnPopUpUnloaded(scene);
            }
        }));
    subscriptions.Add(pageSceneController->OnPageLoaded()->Subscribe([weak](const PageLoadedEvent& event) {
        if (auto self = weak.lock()) {
            self->OnPageLoaded(event);
        }
    }));
}

void SceneManagementAnalyticsController::Dispose() {
    subscriptions.Clear();
}

void SceneManagementAnalyticsController::OnPageLoaded(const PageLoadedEvent& event) {
    parameters.clear();
    if (event.PreviousScene) {
        parameters.set("from_page_name", sys::Any(event.PreviousScene->SceneName()));
    }
    const std::string& pageName = event.NewScene->SceneName();
    parameters.set("page_name", sys::Any(pageName));
    if (!event.Source.empty()) {
        parameters.set("source", sys::Any(event.Source));
    }
    const auto now = sys::DateTimeOffset::UtcNow();
    parameters.set("seconds_since_last_page_change",
                   sys::Any((now - lastPageChangeTimestamp).TotalSeconds()));
    if (analyticsService) {
        analyticsService->LogEvent("open_" + pageName, parameters);
    }
    lastPageChangeTimestamp = now;
}

void SceneManagementAnalyticsController::OnPopUpLoaded(const PopUpLoadedEvent& event) {
    if (!analyticsService) {
        return;
    }
    const std::string& name = event.Scene->SceneName();
    if (event.Source.empty()) {
        analyticsService->LogEvent("open_" + name, "popup_name", name);
        return;
    }
    parameters.clear();
    parameters.set("popup_name", sys::Any(name));
    parameters.set("source", sys::Any(event.Source));
    analyticsService->LogEvent("open_" + name, parameters);
}

void SceneManagementAnalyticsController::OnPopUpUnloaded(const sys::Ref<IScene>& scene) {
    if (analyticsService) {
        analyticsService->LogEvent("close_" + scene->SceneName(), "popup_name", scene->SceneName());
    }
}

} // namespace Kavo::SceneManagement
