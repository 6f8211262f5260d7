#include "SceneManagement/PopUpController/PopUpSceneController.h"

#include "engine/Input.h"
#include "rx/FrameStreams.h"
#include "system/Exceptions.h"
#include "system/Weakly.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>

namespace Kavo::SceneManagement {

namespace {
std::int32_t CurrentFrame() {
    auto* loop = tasks::PlayerLoop::Current();
    return loop ? loop->Time().FrameCount() : -1;
}
} // namespace

void PopUpSceneController::SetUp(const std::vector<sys::Ref<IScene>>& backgrounds,
                                 const sys::OrderedMap<sys::Ref<IScene>, PopUpSettings>& declared) {
    backgroundScenes.clear();
    for (const auto& scene : backgrounds) {
        backgroundScenes.insert(scene->SceneName());
    }
    popUps.clear();
    for (const auto& [scene, settings] : declared) {
        popUps[scene->SceneName()] = settings;
    }
    isSetUp = true;
    UpdateIsSceneLoadedProperties();
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
PopUpSceneController::GetIsSceneLoaded(const std::string& sceneName) {
    auto it = isSceneLoaded.find(sceneName);
    if (it != isSceneLoaded.end()) {
        return it->second;
    }
    auto flag = sys::MakeRef<rx::ReactiveProperty<bool>>(isSetUp && IsSceneLoaded(sceneName));
    isSceneLoaded.emplace(sceneName, flag);
    return flag;
}

const PopUpSettings& PopUpSceneController::SettingsOf(const sys::Ref<IScene>& scene) const {
    auto it = popUps.find(scene->SceneName());
    if (it == popUps.end()) {
        throw sys::KeyNotFoundException("The given key '" + scene->SceneName() +
                                        "' was not present in the dictionary.");
    }
    return it->second;
}

void PopUpSceneController::Load(const sys::Ref<IScene>& scene, LoadPopUpMode mode,
                                const std::string& source) {
    const auto& settings = SettingsOf(scene);
    if (mode != LoadPopUpMode::Immediate && mode != LoadPopUpMode::Delayed) {
        throw sys::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values.\nParameter name: mode");
    }
    auto& stack = popUpStacksByLayer[settings.Layer()];
    // A second entry would make one Unload leave the pop-up open underneath.
    if (std::find(stack.begin(), stack.end(), scene) != stack.end()) {
        return;
    }
    if (mode == LoadPopUpMode::Immediate) {
        stack.push_front(scene);
    } else {
        auto it = std::find_if(stack.begin(), stack.end(), [&](const sys::Ref<IScene>& open) {
            return SettingsOf(open).LoadPriority() < settings.LoadPriority();
        });
        stack.insert(it, scene);
    }
    onPopUpLoaded->OnNext(PopUpLoadedEvent{scene, source});
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::Unload(const sys::Ref<IScene>& scene) {
    const auto& settings = SettingsOf(scene);
    auto layer = popUpStacksByLayer.find(settings.Layer());
    if (layer != popUpStacksByLayer.end()) {
        auto& stack = layer->second;
        auto it = std::find(stack.begin(), stack.end(), scene);
        if (it != stack.end()) {
            stack.erase(it);
        }
    }
    onPopUpUnloaded->OnNext(scene);
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::UnloadAll(std::int32_t layer) {
    auto it = popUpStacksByLayer.find(layer);
    if (it == popUpStacksByLayer.end() || it->second.empty()) {
        return;
    }
    auto closing = std::move(it->second);
    it->second.clear();
    for (const auto& scene : closing) {
        onPopUpUnloaded->OnNext(scene);
    }
    UpdateIsSceneLoadedProperties();
}

void PopUpSceneController::UnloadAll() {
    std::vector<std::int32_t> layers;
    for (const auto& [layer, stack] : popUpStacksByLayer) {
        layers.push_back(layer);
    }
    for (auto layer : layers) {
        UnloadAll(layer);
    }
    UpdateIsSceneLoadedProperties();
}

bool PopUpSceneController::IsEmpty() const {
    return std::all_of(popUpStacksByLayer.begin(), popUpStacksByLayer.end(),
                       [](const auto& entry) { return entry.second.empty(); });
}

bool PopUpSceneController::IsEmpty(std::int32_t layer) const {
    auto it = popUpStacksByLayer.find(layer);
    return it == popUpStacksByLayer.end() || it->second.empty();
}

std::vector<sys::Ref<IScene>> PopUpSceneController::GetStack(std::int32_t layer) const {
    auto it = popUpStacksByLayer.find(layer);
    if (it == popUpStacksByLayer.end()) {
        return {};
    }
    return {it->second.begin(), it->second.end()};
}

bool PopUpSceneController::HasHandledBackKeyThisFrame() const {
    return backKeyHandledFrame >= 0 && backKeyHandledFrame == CurrentFrame();
}

bool PopUpSceneController::IsSceneLoaded(const std::string& sceneName) const {
    if (backgroundScenes.count(sceneName) != 0) {
        return !IsEmpty();
    }
    auto settings = popUps.find(sceneName);
    if (settings == popUps.end()) {
        return false;
    }
    auto layer = popUpStacksByLayer.find(settings->second.Layer());
    return layer != popUpStacksByLayer.end() && !layer->second.empty() &&
           layer->second.front()->SceneName() == sceneName;
}

void PopUpSceneController::UpdateIsSceneLoadedProperties() {
    for (const auto& [name, flag] : isSceneLoaded) {
        flag->SetValue(IsSceneLoaded(name));
    }
}

void PopUpSceneController::Initialize() {
    backKeySubscription.SetDisposable(rx::EveryUpdate()->Subscribe(
        sys::Weakly(*this, [](PopUpSceneController& self, const std::int64_t&) { self.OnBackKey(); })));
}

void PopUpSceneController::OnBackKey() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || HasHandledBackKeyThisFrame()) {
        return;
    }
    for (auto layer = popUpStacksByLayer.rbegin(); layer != popUpStacksByLayer.rend(); ++layer) {
        if (layer->first < 0) {
            break;
        }
        if (layer->second.empty()) {
            continue;
        }
        auto top = layer->second.front();
        if (SettingsOf(top).CanBeClosedWithBackGesture()) {
            backKeyHandledFrame = CurrentFrame();
            Unload(top);
            return;
        }
    }
}

void PopUpSceneController::Dispose() {
    for (auto& [layer, stack] : popUpStacksByLayer) {
        stack.clear();
    }
    backKeySubscription.SetDisposable(nullptr);
}

} // namespace Kavo::SceneManagement
