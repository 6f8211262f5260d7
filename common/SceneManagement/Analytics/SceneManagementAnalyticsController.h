// Turns page and pop-up events into "open_" and "close_" analytics events, sent to the service the
// holder has when each event happens (so one bound later still gets them). The game's start-up
// does not create it.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "Initalizables/IInitializable.h"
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

    // While the holder has no service, events are dropped, with one warning.
    void Initialize() override;
    void Dispose() override;

private:
    void OnPageLoaded(const PageLoadedEvent& event);
    void OnPopUpLoaded(const PopUpLoadedEvent& event);
    void OnPopUpUnloaded(const sys::Ref<IScene>& scene);
    // The holder's service now; null (after one warning) when none is bound.
    sys::Ref<Analytics::IAnalyticsService> CurrentService();

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Analytics::IAnalyticsService>>> analyticsServiceHolder_;
    sys::Ref<PopUpSceneController> popUpSceneController_;
    sys::Ref<IPageSceneController> pageSceneController_;
    Analytics::AnalyticsParameters parameters_;
    sys::DateTimeOffset lastPageChangeTimestamp_;
    bool droppedWarned_ = false;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::SceneManagement
