/*
 * Builds a hero from its config id: it finds the config, collects the hero's collaborators from
 * the container together with a fresh stat map, then constructs and initialises. An id therefore
 * has to be known twice, to the configs given at construction and to the fixed kinds in StatsFor,
 * or Create throws.
 */
#include "Domain/Heroes/HeroFactory.h"

#include "Domain/Constants/BattleErrors.h"
#include "Domain/Constants/HeroIds.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Heroes/Hero.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"

namespace Kavo::Ringfort::Heroes {

using Constants::HeroIds;
using Constants::StatIds;

StatMap HeroFactory::StatsFor(const std::string& heroId) {
    StatMap stats;
    // The parameter is auto so that the id lists need not share one type.
    auto fill = [&stats](const auto& ids) {
        for (const char* id : ids) {
            stats.set(id, sys::MakeRef<ProcessingPipelines::ProcessingPipelineStatFloat>());
        }
    };
    if (heroId == HeroIds::Gunner) {
        fill(StatIds::Gunner::All);
    } else if (heroId == HeroIds::Flamer) {
        fill(StatIds::Flamer::All);
    } else {
        throw sys::ArgumentOutOfRangeException("Invalid hero id " + heroId);
    }
    return stats;
}

sys::Ref<IHero> HeroFactory::Create(const ConstructionArgs& args, sys::Ref<rx::IDisposable>& disposable) {
    const auto* config = configs_.find(args.Id);
    if (!config || !*config) {
        throw Constants::OutOfRange("No hero config found for id: " + args.Id);
    }
    auto inventory = Get<Inventory::IInventoryItemCollection>();
    auto levelController = Get<Level::ILevelController>();
    auto skillFactory = Get<Hero::SkillFactoryType>();
    auto skillChoice = Get<SkillChoice::ISkillChoiceController>();
    auto hero =
        sys::MakeRef<Hero>(*config, args.Position, StatsFor(args.Id), std::move(inventory),
                           std::move(levelController), std::move(skillFactory), std::move(skillChoice));
    // Initialize creates skills that receive shared_from_this, so the hero must already be owned
    // by the Ref made above.
    hero->Initialize();
    disposable = hero;
    return hero;
}

} // namespace Kavo::Ringfort::Heroes
