// The reactive assets through which scene components reach a scene's loader (by the scene's
// name as id), the page controller and a screen transition.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/PageController/IPageSceneController.h"
#include "SceneManagement/ScreenTransitions/IScreenTransition.h"

namespace Kavo::SceneManagement {

class SceneLoaderReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISceneLoader> {};
class PageSceneControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IPageSceneController> {};
class ScreenTransitionReactiveAsset final : public ReactiveAssets::ReactiveAsset<IScreenTransition> {};

} // namespace Kavo::SceneManagement
