/*
 * Listens to the page and pop-up controllers and logs an analytics event for each page opened and
 * each pop-up opened or closed. The handlers ask CurrentService() at the time of the event and
 * drop the event when it returns null. Page events and pop-up openings with a source share one
 * parameter map, which is cleared before each use.
 */
#include "SceneManagement/Analytics/SceneManagementAnalyticsController.h"

#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::SceneManagement {

SceneManagementAnalyticsController::SceneManagementAnalyticsController(
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Analytics::IAnalyticsService>>> analyticsServiceHolder,
    sys::Ref<PopUpSceneController> popUpSceneController, sys::Ref<IPageSceneController> pageSceneController)
    : analyticsServiceHolder_(std::move(analyticsServiceHolder)),
      popUpSceneController_(std::move(popUpSceneController)),
      pageSceneController_(std::move(pageSceneController)) {}

void SceneManagementAnalyticsController::Initialize() {
    // Starting point for the first page's duration, which is therefore counted from
    // initialisation.
    lastPageChangeTimestamp_ = sys::DateTimeOffset::UtcNow();
    subscriptions_.Add(popUpSceneController_->OnPopUpLoaded()->Subscribe(
        sys::Weakly(*this, &SceneManagementAnalyticsController::OnPopUpLoaded)));
    subscriptions_.Add(popUpSceneController_->OnPopUpUnloaded()->Subscribe(
        sys::Weakly(*this, &SceneManagementAnalyticsController::OnPopUpUnloaded)));
    subscriptions_.Add(pageSceneController_->OnPageLoaded()->Subscribe(
        sys::Weakly(*this, &SceneManagementAnalyticsController::OnPageLoaded)));
}

void SceneManagementAnalyticsController::Dispose() {
    subscriptions_.Clear();
}

sys::Ref<Analytics::IAnalyticsService> SceneManagementAnalyticsController::CurrentService() {
    // A null holder counts as no service bound.
    auto service = analyticsServiceHolder_ ? analyticsServiceHolder_->Value() : nullptr;
    if (!service && !droppedWarned_) {
        // Never reset, so losing a service later brings no second warning.
        droppedWarned_ = true;
        sys::Log::Warning("No analytics service is bound: page and pop-up events are dropped until one is");
    }
    return service;
}

void SceneManagementAnalyticsController::OnPageLoaded(const PageLoadedEvent& event) {
    // Without this, keys from the previous event would leak in, such as a "source" the new page
    // does not have.
    parameters_.clear();
    // The first page has no predecessor and is logged without "from_page_name".
    if (event.PreviousScene) {
        parameters_.set("from_page_name", sys::Any(event.PreviousScene->SceneName()));
    }
    const std::string& pageName = event.NewScene->SceneName();
    parameters_.set("page_name", sys::Any(pageName));
    if (!event.Source.empty()) {
        parameters_.set("source", sys::Any(event.Source));
    }
    const auto now = sys::DateTimeOffset::UtcNow();
    parameters_.set("seconds_since_last_page_change",
                    sys::Any((now - lastPageChangeTimestamp_).TotalSeconds()));
    if (auto service = CurrentService()) {
        service->LogEvent("open_" + pageName, parameters_);
    }
    // Moved on even when the event was dropped, so the next duration still runs from this page:
    // loads at 10 s and 25 s report 15 for the second.
    lastPageChangeTimestamp_ = now;
}

void SceneManagementAnalyticsController::OnPopUpLoaded(const PopUpLoadedEvent& event) {
    auto service = CurrentService();
    if (!service) {
        return;
    }
    const std::string& name = event.Scene->SceneName();
    // With no source the name is the single parameter, so the shared map is not needed.
    if (event.Source.empty()) {
        service->LogEvent("open_" + name, "popup_name", name);
        return;
    }
    parameters_.clear();
    parameters_.set("popup_name", sys::Any(name));
    parameters_.set("source", sys::Any(event.Source));
    service->LogEvent("open_" + name, parameters_);
}

void SceneManagementAnalyticsController::OnPopUpUnloaded(const sys::Ref<IScene>& scene) {
    if (auto service = CurrentService()) {
        service->LogEvent("close_" + scene->SceneName(), "popup_name", scene->SceneName());
    }
}

} // namespace Kavo::SceneManagement
