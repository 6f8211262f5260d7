// The queue of skill choices: each request waits its turn; the shown one offers three skills drawn
// by weight in the pop-up "s_SkillChoicePopUp" and holds the game time at 0 until the last queued
// choice is made. A level's start empties the queue; its end closes an open choice unmade.
#pragma once

#include "Domain/Level/ILevelController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/SkillChoice/ISkillChoiceProvider.h"
#include "Initalizables/IInitializable.h"
#include "SceneManagement/ISceneLoader.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "system/OrderedMap.h"
#include "system/Random.h"

#include <deque>
#include <functional>

namespace Kavo::Ringfort::SkillChoice {

class SkillChoiceController final : public ISkillChoiceController,
                                    public virtual Initializables::IInitializable,
                                    public rx::IDisposable {
public:
    using Configs = sys::OrderedMap<std::string, sys::Ref<Skills::SkillConfig>>;
    using RandomSource = std::function<sys::Random&()>;
    static constexpr std::int32_t IterationLimit = 1001;

    // No random source draws from the engine's global one, which is the run's.
    SkillChoiceController(Configs configs, sys::Ref<SceneManagement::ISceneLoader> popUp,
                          sys::Ref<rx::IReactiveProperty<float>> gameTimeMultiplier,
                          sys::Ref<ISkillChoiceProvider> provider,
                          sys::Ref<Level::ILevelController> levelController, RandomSource random = nullptr);
    ~SkillChoiceController() override;

    const sys::Ref<Heroes::IHero>& CurrentSkillChoiceHero() const override { return currentHero_; }
    const std::vector<sys::Ref<Skills::SkillConfig>>& CurrentChoices() const override {
        return currentChoices_;
    }
    sys::Ref<rx::IObservable<SkillChosenEvent>> OnChosen() override { return onChosen_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnChoiceStarted() override { return onChoiceStarted_; }
    bool IsActive() const override { return isActive_; }
    void StartSkillChoice() override { Request(nullptr); }
    void StartSkillChoice(const sys::Ref<Heroes::IHero>& hero) override { Request(hero); }
    // Fails with "Skill is not in the current choices" for a config not offered.
    bool TryChooseSkill(const sys::Ref<Skills::SkillConfig>& skillConfig,
                        std::int32_t presenterIndex) override;

    std::size_t QueuedCount() const { return queue_.size(); }

    // Follows the level's start and end (the container initialises it before the wave controller).
    void Initialize() override;
    void Dispose() override;

private:
    void Request(const sys::Ref<Heroes::IHero>& hero);
    void StartNextChoice();
    void Close();

    Configs configs_;
    sys::Ref<SceneManagement::ISceneLoader> popUp_;
    sys::Ref<rx::IReactiveProperty<float>> gameTimeMultiplier_;
    sys::Ref<ISkillChoiceProvider> provider_;
    sys::Ref<Level::ILevelController> levelController_;
    RandomSource random_;
    bool isActive_ = false;
    sys::Ref<Heroes::IHero> currentHero_;
    std::vector<sys::Ref<Skills::SkillConfig>> currentChoices_;
    std::deque<sys::Ref<Heroes::IHero>> queue_;
    sys::Ref<rx::Subject<SkillChosenEvent>> onChosen_;
    sys::Ref<rx::Subject<rx::Unit>> onChoiceStarted_;
    sys::Ref<rx::CompositeDisposable> subscriptions_;
};

} // namespace Kavo::Ringfort::SkillChoice
