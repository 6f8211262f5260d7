/*
 * Serves requests for skill choices one after another. Request queues a hero, or null for a
 * general choice, and StartNextChoice takes entries until one has something to offer, draws three
 * configs, opens the pop-up, stops the game time and announces the choice. TryChooseSkill reports
 * the pick and then moves on to the next entry or closes. isActive_ decides whether a new request
 * starts at once or waits, so the order in which it changes and events fire matters.
 */
#include "Domain/SkillChoice/SkillChoiceController.h"

#include "Domain/Constants/BattleErrors.h"
#include "engine/Random.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>

namespace Kavo::Ringfort::SkillChoice {

SkillChoiceController::SkillChoiceController(Configs configs, sys::Ref<SceneManagement::ISceneLoader> popUp,
                                             sys::Ref<rx::IReactiveProperty<float>> gameTimeMultiplier,
                                             sys::Ref<ISkillChoiceProvider> provider,
                                             sys::Ref<Level::ILevelController> levelController,
                                             RandomSource random)
    : configs_(std::move(configs)), popUp_(std::move(popUp)),
      gameTimeMultiplier_(std::move(gameTimeMultiplier)), provider_(std::move(provider)),
      levelController_(std::move(levelController)), random_(std::move(random)),
      onChosen_(sys::MakeRef<rx::Subject<SkillChosenEvent>>()),
      onChoiceStarted_(sys::MakeRef<rx::Subject<rx::Unit>>()),
      subscriptions_(sys::MakeRef<rx::CompositeDisposable>()) {
    if (!random_) {
        random_ = []() -> sys::Random& { return engine::Random::Source(); };
    }
}

SkillChoiceController::~SkillChoiceController() {
    subscriptions_->Dispose();
}

void SkillChoiceController::Initialize() {
    // Clearing first keeps a repeated Initialize from subscribing twice.
    subscriptions_->Clear();
    if (!levelController_) {
        return;
    }
    subscriptions_->Add(levelController_->OnLevelStarted()->Subscribe([this](const rx::Unit&) {
        // Requests of the last level do not carry over into this one.
        queue_.clear();
    }));
    subscriptions_->Add(levelController_->OnLevelEnded()->Subscribe([this](const rx::Unit&) {
        // Requests still waiting go too, so no further choice follows the one closed here. Close
        // raises no OnChosen event.
        queue_.clear();
        if (isActive_) {
            Close();
            if (popUp_ && popUp_->Scene() && popUp_->Scene()->ShouldBeLoaded()->Value()) {
                popUp_->Unload();
            }
        }
    }));
}

void SkillChoiceController::Dispose() {
    subscriptions_->Clear();
    queue_.clear();
    // The hero being offered holds this controller.
    currentHero_ = nullptr;
    currentChoices_.clear();
}

void SkillChoiceController::Request(const sys::Ref<Heroes::IHero>& hero) {
    queue_.push_back(hero);
    // While a choice is open the request just waits; TryChooseSkill gets to it later.
    if (!isActive_) {
        StartNextChoice();
    }
}

void SkillChoiceController::Close() {
    currentChoices_.clear();
    isActive_ = false;
    gameTimeMultiplier_->SetValue(1.0f);
}

void SkillChoiceController::StartNextChoice() {
    while (!queue_.empty()) {
        auto hero = std::move(queue_.front());
        queue_.pop_front();
        currentChoices_.clear();
        const auto candidates =
            hero ? provider_->GetSkillChoicesForHero(hero) : provider_->GetGeneralSkillChoices();
        currentHero_ = hero;
        // Summed in 64 bits so that large weights cannot overflow, with negative weights counted
        // as 0.
        std::int64_t total = 0;
        for (const auto& [id, weight] : candidates) {
            total += std::max(weight, 0);
        }
        if (total <= 0) {
            sys::Log::Warning(hero && hero->Config()
                                  ? "Nothing can be offered to the hero " + hero->Config()->Id +
                                        ": this skill choice is skipped"
                                  : std::string("Nothing can be offered: this skill choice is skipped"));
            // Goes on to the next queued request; the skipped one raises no event.
            continue;
        }
        auto& random = random_();
        // A round adds at most one config, and nothing excludes one drawn earlier, so the same
        // config can appear twice.
        for (std::int32_t counter = 1; currentChoices_.size() < 3; ++counter) {
            if (counter >= IterationLimit) {
                throw Constants::StackOverflowException("Could not find enough unique skills to choose from");
            }
            std::int64_t r =
                random.Range(0, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
            // Random keys give each round its own order of candidates, and the stable sort leaves
            // equal keys in list order.
            std::vector<std::pair<std::uint32_t, std::size_t>> order;
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                order.emplace_back(random.NextUInt32(), i);
            }
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [key, index] : order) {
                // With weights 2, 0, 3 in this order and r = 3, the remainder goes 1, 1, -2, so
                // the third candidate wins.
                r -= std::max(candidates[index].second, 0);
                // The first candidate at which r falls below 0: a weight of 0 never wins.
                if (r < 0) {
                    const auto* config = configs_.find(candidates[index].first);
                    if (!config || !*config) {
                        throw sys::KeyNotFoundException("The given key '" + candidates[index].first +
                                                        "' was not present in the dictionary.");
                    }
                    currentChoices_.push_back(*config);
                    break;
                }
            }
        }
        // The pop-up may still be open from the previous choice, in which case it is reused
        // instead of loaded again.
        if (popUp_ && !(popUp_->Scene() && popUp_->Scene()->ShouldBeLoaded()->Value())) {
            popUp_->Load();
        }
        gameTimeMultiplier_->SetValue(0.0f);
        isActive_ = true;
        // Raised last, so handlers already find the three choices, the stopped time and IsActive
        // true.
        onChoiceStarted_->OnNext(rx::Unit{});
        return;
    }
    // Every queued choice was skipped: the game time runs again.
    if (isActive_ || gameTimeMultiplier_->Value() == 0.0f) {
        Close();
    }
}

bool SkillChoiceController::TryChooseSkill(const sys::Ref<Skills::SkillConfig>& skillConfig,
                                           std::int32_t presenterIndex) {
    if (std::find(currentChoices_.begin(), currentChoices_.end(), skillConfig) == currentChoices_.end()) {
        throw sys::ArgumentException("Skill is not in the current choices (Parameter 'skillConfig')");
    }
    currentChoices_.clear();
    const auto hero = currentHero_;
    if (!queue_.empty()) {
        // Raised while isActive_ is still true, so a request made by a handler joins the queue
        // instead of starting a choice in the middle of this one. The game time stays at 0 between
        // the two choices.
        onChosen_->OnNext(SkillChosenEvent{skillConfig, hero, presenterIndex});
        isActive_ = false;
        StartNextChoice();
    } else {
        // Closes before the event, because a handler may request a new choice, which then starts
        // at once. Closing afterwards would empty its choices and restart the time.
        Close();
        onChosen_->OnNext(SkillChosenEvent{skillConfig, hero, presenterIndex});
    }
    return true;
}

} // namespace Kavo::Ringfort::SkillChoice
