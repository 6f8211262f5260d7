/*
 * Keeps the open pop-ups in one list per layer, with the front as the top, and works out from
 * those lists which scenes should be shown. Load and Unload change a list, raise their event and
 * then recompute the flags handed out so far. The back-key check runs once per frame and closes
 * pop-ups through the same Unload. SetUp must declare the pop-ups first, because their settings
 * are looked up by scene name.
 */
#include "SceneManagement/PopUpController/PopUpSceneController.h"

#include "engine/Input.h"
#include "rx/FrameStreams.h"
#include "system/Exceptions.h"
#include "system/Weakly.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>

namespace Kavo::SceneManagement {

namespace {
// Gives -1 without a player loop, a value that HasHandledBackKeyThisFrame never accepts as a
// handled frame.
std::int32_t CurrentFrame() {
    auto* loop = tasks::PlayerLoop::Current();
    return loop ? loop->Time().FrameCount() : -1;
}
} // namespace

void PopUpSceneController::SetUp(const std::vector<sys::Ref<IScene>>& backgrounds,
                                 const sys::OrderedMap<sys::Ref<IScene>, PopUpSettings>& declared) {
    backgroundScenes_.clear();
    for (const auto& scene : backgrounds) {
        backgroundScenes_.insert(scene->SceneName());
    }
    popUps_.clear();
    for (const auto& [scene, settings] : declared) {
        popUps_[scene->SceneName()] = settings;
    }
    isSetUp_ = true;
    // Flags may have been handed out before SetUp, when they start as false, so they are brought
    // up to date here.
    UpdateIsSceneLoadedProperties();
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
PopUpSceneController::GetIsSceneLoaded(const std::string& sceneName) {
    auto it = isSceneLoaded_.find(sceneName);
    if (it != isSceneLoaded_.end()) {
        return it->second;
    }
    auto flag = sys::MakeRef<rx::ReactiveProperty<bool>>(isSetUp_ && IsSceneLoaded(sceneName));
    isSceneLoaded_.emplace(sceneName, flag);
    return flag;
}

const PopUpSettings& PopUpSceneController::SettingsOf(const sys::Ref<IScene>& scene) const {
    auto it = popUps_.find(scene->SceneName());
    if (it == popUps_.end()) {
        throw sys::KeyNotFoundException("The given key '" + scene->SceneName() +
                                        "' was not present in the dictionary.");
    }
    return it->second;
}

void PopUpSceneController::Load(const sys::Ref<IScene>& scene, LoadPopUpMode mode,
                                const std::string& source) {
    // Looked up before anything is changed, so an undeclared pop-up throws with the stacks
    // untouched.
    const auto& settings = SettingsOf(scene);
    if (mode != LoadPopUpMode::Immediate && mode != LoadPopUpMode::Delayed) {
        throw sys::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values.\nParameter name: mode");
    }
    auto& stack = popUpStacksByLayer_[settings.Layer()];
    // A second entry would make one Unload leave the pop-up open underneath.
    if (std::find(stack.begin(), stack.end(), scene) != stack.end()) {
        return;
    }
    if (mode == LoadPopUpMode::Immediate) {
        stack.push_front(scene);
    } else {
        // Goes in front of the first entry with a strictly lower priority, so equals keep their
        // order of arrival: 3 added to 5, 3, 1 lands between the old 3 and the 1. A priority above
        // that of the top entry puts the pop-up on top at once.
        auto it = std::find_if(stack.begin(), stack.end(), [&](const sys::Ref<IScene>& open) {
            return SettingsOf(open).LoadPriority() < settings.LoadPriority();
        });
        stack.insert(it, scene);
    }
    // Listeners run before the flags are recomputed, so during the event the flags still show the
    // earlier state.
    onPopUpLoaded_->OnNext(PopUpLoadedEvent{scene, source});
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::Unload(const sys::Ref<IScene>& scene) {
    const auto& settings = SettingsOf(scene);
    auto layer = popUpStacksByLayer_.find(settings.Layer());
    if (layer != popUpStacksByLayer_.end()) {
        auto& stack = layer->second;
        auto it = std::find(stack.begin(), stack.end(), scene);
        if (it != stack.end()) {
            stack.erase(it);
        }
    }
    onPopUpUnloaded_->OnNext(scene);
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::UnloadAll(std::int32_t layer) {
    auto it = popUpStacksByLayer_.find(layer);
    if (it == popUpStacksByLayer_.end() || it->second.empty()) {
        return;
    }
    // The layer is emptied before the events go out, so listeners see it as empty and can open a
    // new pop-up there without disturbing the loop. The clear gives the moved-from list a definite
    // state.
    auto closing = std::move(it->second);
    it->second.clear();
    for (const auto& scene : closing) {
        onPopUpUnloaded_->OnNext(scene);
    }
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::UnloadAll() {
    // The layer numbers are copied first, so a layer that a listener uses for the first time
    // during the closing is not visited.
    std::vector<std::int32_t> layers;
    for (const auto& [layer, stack] : popUpStacksByLayer_) {
        layers.push_back(layer);
    }
    for (auto layer : layers) {
        UnloadAll(layer);
    }
    UpdateIsSceneLoadedProperties();
}

bool PopUpSceneController::IsEmpty() const {
    return std::all_of(popUpStacksByLayer_.begin(), popUpStacksByLayer_.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

bool PopUpSceneController::IsEmpty(std::int32_t layer) const {
    auto it = popUpStacksByLayer_.find(layer);
    return it == popUpStacksByLayer_.end() || it->second.empty();
}

std::vector<sys::Ref<IScene>> PopUpSceneController::GetStack(std::int32_t layer) const {
    auto it = popUpStacksByLayer_.find(layer);
    if (it == popUpStacksByLayer_.end()) {
        return {};
    }
    return {it->second.begin(), it->second.end()};
}

// Lets the page back-key check work in either order within a frame: if it runs first it still
// finds the pop-up open, and if it runs second it finds the press marked here.
bool PopUpSceneController::HasHandledBackKeyThisFrame() const {
    return backKeyHandledFrame_ >= 0 && backKeyHandledFrame_ == CurrentFrame();
}

bool PopUpSceneController::IsSceneLoaded(const std::string& sceneName) const {
    if (backgroundScenes_.count(sceneName) != 0) {
        return !IsEmpty();
    }
    auto settings = popUps_.find(sceneName);
    if (settings == popUps_.end()) {
        return false;
    }
    // With A above B on layer 0 and C on layer 1, A and C are shown and B is not. Unloading A
    // makes B the front entry and so shows it.
    auto layer = popUpStacksByLayer_.find(settings->second.Layer());
    return layer != popUpStacksByLayer_.end() && !layer->second.empty() &&
           layer->second.front()->SceneName() == sceneName;
}

void PopUpSceneController::UpdateIsSceneLoadedProperties() {
    for (const auto& [name, flag] : isSceneLoaded_) {
        flag->SetValue(IsSceneLoaded(name));
    }
}

void PopUpSceneController::Initialize() {
    backKeySubscription_.SetDisposable(rx::EveryUpdate()->Subscribe(
        sys::Weakly(*this, [](PopUpSceneController& self, const std::int64_t&) { self.OnBackKey(); })));
}

void PopUpSceneController::OnBackKey() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || HasHandledBackKeyThisFrame()) {
        return;
    }
    // Walks from the highest layer down. A top pop-up that refuses the back key does not stop the
    // search: if layer 2 refuses and layer 1 is empty, a closable top on layer 0 is closed.
    for (auto layer = popUpStacksByLayer_.rbegin(); layer != popUpStacksByLayer_.rend(); ++layer) {
        if (layer->first < 0) {
            break;
        }
        if (layer->second.empty()) {
            continue;
        }
        auto top = layer->second.front();
        if (SettingsOf(top).CanBeClosedWithBackGesture()) {
            // Recorded before Unload, so listeners to that event already see the press as used.
            // Returning right after it limits one press to one pop-up.
            backKeyHandledFrame_ = CurrentFrame();
            Unload(top);
            return;
        }
    }
}

void PopUpSceneController::Dispose() {
    for (auto& [layer, stack] : popUpStacksByLayer_) {
        stack.clear();
    }
    backKeySubscription_.SetDisposable(nullptr);
}

} // namespace Kavo::SceneManagement
