// The reactive asset through which the pop-up reaches the prompt's controller.
#pragma once

#include "RateApp/IRateAppPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::RateApp {

class RateAppPopUpControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IRateAppPopUpController> {};

} // namespace Kavo::RateApp
