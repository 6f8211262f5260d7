// A factory that is an engine-stored asset, for designers to reference: FactoryAsset<Result> and
// the forms with one to four arguments before the result (FactoryAsset<Arg, Result>, ...).
#pragma once

#include "Factories/IFactory.h"
#include "engine/Asset.h"

namespace Kavo::Factories {

template <class... Ts> class FactoryAsset : public engine::Asset, public IFactory<Ts...> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "a factory asset takes up to four arguments");
};

} // namespace Kavo::Factories
