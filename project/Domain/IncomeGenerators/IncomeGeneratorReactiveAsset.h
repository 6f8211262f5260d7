// The slot through which presenters find an income generator.
#pragma once

#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Ringfort::IncomeGenerators {

class IncomeGeneratorReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIncomeGenerator> {};

} // namespace Kavo::Ringfort::IncomeGenerators
