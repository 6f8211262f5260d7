// Builds heroes by config id with their kind's stats, reading the inventory, the level, the skill
// factory and the skill choice from the container.
#pragma once

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Domain/Heroes/IHero.h"
#include "engine/math/Vector2.h"
#include "system/OrderedMap.h"

#include <string>

namespace Kavo::Ringfort::Heroes {

struct HeroFactoryConstructionArgs {
    std::string Id;
    engine::Vector2 Position;
};

class HeroFactory final : public Bootstrap::ContainerFactory<HeroFactoryConstructionArgs, IHero> {
public:
    using ConstructionArgs = HeroFactoryConstructionArgs;
    using Configs = sys::OrderedMap<std::string, sys::Ref<HeroConfig>>;

    explicit HeroFactory(Configs configs) : configs_(std::move(configs)) {}

    using Bootstrap::ContainerFactory<HeroFactoryConstructionArgs, IHero>::Create;
    // The hero, initialised; the disposable is the hero itself.
    sys::Ref<IHero> Create(const ConstructionArgs& args, sys::Ref<rx::IDisposable>& disposable) override;

    // One fresh stat per id of the hero kind; another id fails with "Invalid hero id " + id.
    static StatMap StatsFor(const std::string& heroId);

private:
    Configs configs_;
};

} // namespace Kavo::Ringfort::Heroes
