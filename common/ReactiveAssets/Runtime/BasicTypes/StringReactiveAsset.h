// A reactive asset holding a string.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <string>

namespace Kavo::ReactiveAssets {

class StringReactiveAsset : public ReactiveAsset<std::string> {};

} // namespace Kavo::ReactiveAssets
