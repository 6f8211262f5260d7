// Owns the current page and a short history of visited pages, turns the current page into the
// page scenes' should-be-loaded flags, and handles the back key. Hold it by Ref.
#pragma once

#include "Initalizables/IInitializable.h"
#include "SceneManagement/KavoSceneManager.h"
#include "SceneManagement/PageController/IPageSceneController.h"
#include "SceneManagement/PageController/PageSettings.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/OrderedMap.h"
#include "tasks/TaskCompletionSource.h"

#include <map>
#include <optional>
#include <vector>

namespace Kavo::SceneManagement {

class PageSceneController final : public virtual IPageSceneController,
                                  public Initializables::IInitializable,
                                  public rx::IDisposable,
                                  public std::enable_shared_from_this<PageSceneController> {
public:
    static constexpr std::size_t MaxHistorySize = 20;

    explicit PageSceneController(sys::Ref<PopUpSceneController> popUpSceneController);

    void SetUp(const sys::OrderedMap<sys::Ref<IScene>, PageSettings>& pages,
               sys::Ref<KavoSceneManager> sceneManager, sys::Ref<IScene> initialScene);

    // True exactly while the named page is the current one.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsSceneLoaded(const std::string& sceneName) override;
    sys::Ref<rx::IObservable<PageLoadedEvent>> OnPageLoaded() const override { return onPageLoaded_; }
    // Nothing for the current page; cancels a change in progress (which still reports its page).
    void RequestPageSceneLoad(const sys::Ref<IScene>& scene, const std::string& source) override;
    // To the page before the current one, else the initial page; ignored during a page change.
    void RequestGoBack(const std::string& source) override;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<IScene>>> CurrentScene() const { return currentScene_; }
    // Oldest first.
    const std::vector<sys::Ref<IScene>>& SceneHistory() const { return sceneHistory_; }
    bool IsPageChangeInProgress() const { return sceneLoadTask_.has_value(); }

    // Follows the scene manager, requests the initial page and starts the back-key check.
    void Initialize() override;
    void Dispose() override;

private:
    static tasks::Task<> ChangePage(sys::Ref<PageSceneController> self, sys::Ref<IScene> scene,
                                    bool removePreviousSceneFromHistory, std::string source);
    void OnSceneUpdated(const sys::Ref<IScene>& scene);
    void ListenToBackGesture();
    void CancelPageChange();

    sys::Ref<PopUpSceneController> popUpSceneController_;
    std::vector<sys::Ref<IScene>> sceneHistory_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<bool>>> isSceneLoaded_;
    std::optional<tasks::TaskCompletionSource<>> sceneLoadTask_;
    sys::Ref<IScene> sceneLoadTarget_;
    sys::Ref<rx::ReactiveProperty<sys::Ref<IScene>>> currentScene_ =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<IScene>>>(nullptr);
    sys::Ref<IScene> initialScene_;
    sys::Ref<KavoSceneManager> sceneManager_;
    bool isInitialized_ = false;
    sys::Ref<rx::Subject<PageLoadedEvent>> onPageLoaded_ = sys::MakeRef<rx::Subject<PageLoadedEvent>>();
    sys::OrderedMap<sys::Ref<IScene>, PageSettings> pages_;
    rx::CompositeDisposable subscriptions_;
    rx::CompositeDisposable sceneManagerSubscriptions_;
};

} // namespace Kavo::SceneManagement
