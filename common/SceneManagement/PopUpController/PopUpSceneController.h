// One stack of requested pop-ups per layer; on each layer only the top one is shown, and the
// background scenes are shown while any pop-up is open. All of it is expressed as the
// should-be-loaded flags that the scene manager follows.
#pragma once

#include "Initalizables/IInitializable.h"
#include "SceneManagement/IScene.h"
#include "SceneManagement/ISceneController.h"
#include "SceneManagement/PopUpController/PopUpSettings.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/OrderedMap.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kavo::SceneManagement {

struct PopUpLoadedEvent {
    sys::Ref<IScene> Scene;
    std::string Source;
};

class PopUpSceneController final : public ISceneController,
                                   public Initializables::IInitializable,
                                   public rx::IDisposable,
                                   public std::enable_shared_from_this<PopUpSceneController> {
public:
    void SetUp(const std::vector<sys::Ref<IScene>>& backgroundScenes,
               const sys::OrderedMap<sys::Ref<IScene>, PopUpSettings>& popUps);

    // Made on first request (shown value once set up, else false) and kept.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsSceneLoaded(const std::string& sceneName) override;

    // A pop-up already in its stack is left as it is (no second entry, no second event). An
    // undeclared pop-up throws KeyNotFoundException; another mode ArgumentOutOfRangeException.
    void Load(const sys::Ref<IScene>& scene, LoadPopUpMode mode, const std::string& source = "");
    // Raises OnPopUpUnloaded even when the pop-up was not open.
    void Unload(const sys::Ref<IScene>& scene);
    void UnloadAll();
    void UnloadAll(std::int32_t layer);
    bool IsEmpty() const;
    bool IsEmpty(std::int32_t layer) const;
    // True when the back key of the current frame closed a pop-up: the press is used up.
    bool HasHandledBackKeyThisFrame() const;

    // The stack of a layer, top first (empty for a layer never used).
    std::vector<sys::Ref<IScene>> GetStack(std::int32_t layer) const;

    sys::Ref<rx::IObservable<PopUpLoadedEvent>> OnPopUpLoaded() const { return onPopUpLoaded_; }
    sys::Ref<rx::IObservable<sys::Ref<IScene>>> OnPopUpUnloaded() const { return onPopUpUnloaded_; }

    // Starts the back-key check.
    void Initialize() override;
    // Empties every stack and ends the back-key check.
    void Dispose() override;

private:
    bool IsSceneLoaded(const std::string& sceneName) const;
    void UpdateIsSceneLoadedProperties();
    const PopUpSettings& SettingsOf(const sys::Ref<IScene>& scene) const;
    void OnBackKey();

    std::set<std::string> backgroundScenes_;
    std::map<std::string, PopUpSettings> popUps_;
    bool isSetUp_ = false;
    std::map<std::int32_t, std::list<sys::Ref<IScene>>> popUpStacksByLayer_;
    std::map<std::string, sys::Ref<rx::ReactiveProperty<bool>>> isSceneLoaded_;
    sys::Ref<rx::Subject<PopUpLoadedEvent>> onPopUpLoaded_ = sys::MakeRef<rx::Subject<PopUpLoadedEvent>>();
    sys::Ref<rx::Subject<sys::Ref<IScene>>> onPopUpUnloaded_ = sys::MakeRef<rx::Subject<sys::Ref<IScene>>>();
    rx::SerialDisposable backKeySubscription_;
    std::int32_t backKeyHandledFrame_ = -1;
};

} // namespace Kavo::SceneManagement
