// Turns page and pop-up events into "open_" and "close_" analytics events. The game's start-up
// does not create it.
#pragma once

#include "Initalizables/IInitializable.h"
#include "SceneManagement/Analytics/IAnalyticsService.h"
#include "SceneManagement/PageController/IPageSceneController.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "rx/Disposable.h"
#include "system/DateTimeOffset.h"

namespace Kavo::SceneManagement {

class SceneManagementAnalyticsController final
    : public Initializables::IInitializable,
      public rx::IDisposable,
      public std::enable_shared_from_this<SceneManagementAnalyticsController> {
public:
    SceneManagementAnalyticsController(
        sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Analytics::IAnalyticsService>>>
            analyticsServiceHolder,
        sys::Ref<PopUpSceneController> popUpSceneController,
        sys::Ref<IPageSceneController> pageSceneController);

    // Takes the service the holder has now; with none, the events are dropped.
    void Initialize() override;
    void Dispose() override;

private:
    void OnPageLoaded(const PageLoadedEvent& event);
    void OnPopUpLoaded(const PopUpLoadedEvent& event);
    void OnPopUpUnloaded(const sys::Ref<IScene>& scene);

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Analytics::IAnalyticsService>>> analyticsServiceHolder;
    sys::Ref<PopUpSceneController> popUpSceneController;
    sys::Ref<IPageSceneController> pageSceneController;
    Analytics::AnalyticsParameters parameters;
    sys::DateTimeOffset lastPageChangeTimestamp;
    sys::Ref<Analytics::IAnalyticsService> analyticsService;
    rx::CompositeDisposable subscriptions;
};

} // namespace Kavo::SceneManagement
