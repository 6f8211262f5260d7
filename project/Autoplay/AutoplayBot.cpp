/*
 * Plays battles by itself from a callback in the engine's update loop. On each frame it first
 * follows the current models, subscribing again when one was replaced, and then tries its actions
 * in a fixed order until one claims the frame: accept buttons, the result pop-up, a skill choice,
 * and last a tap on an enemy. The subscriptions fill the running level's record between its start
 * and end events; the end event stores and reports it. Waits are kept as engine time stamps, with
 * a negative value for a wait that is not running.
 */
#include "Autoplay/AutoplayBot.h"

#include "Presentation/Battle/LevelResultPopUpPresenter.h"
#include "Presentation/Battle/SkillChoiceEntryPresenter.h"
#include "Presentation/Battle/SkillChoicePopUpPresenter.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "system/Log.h"

#include <algorithm>
#include <cstdio>

namespace Kavo::Ringfort::Autoplay {

namespace {

// The object's T components, then those below it, in hierarchy order (active objects only).
template <class T, class F> bool FirstIn(const engine::GameObject& go, F& found) {
    // Depth first: an object's own components come before its children's. An inactive child is
    // skipped with everything below it, so testing ActiveSelf on the way down is enough once the
    // root is known to be active in the hierarchy.
    for (const auto& component : go.Components()) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsActiveAndEnabled()) {
            // Shares the component's ownership without another cast.
            if (found(sys::Ref<T>(component, typed))) {
                return true;
            }
        }
    }
    for (const auto& child : go.Children()) {
        if (child->ActiveSelf() && FirstIn<T>(*child, found)) {
            return true;
        }
    }
    return false;
}

// Asks `found(const sys::Ref<T>&)` of the enabled components of type T in every open scene, in
// scene and hierarchy order, until it says yes; whether one did. Walks without making lists: the
// bot looks every frame.
template <class T, class F> bool FirstShown(const engine::Engine& engine, F&& found) {
    bool done = false;
    engine.ForEachRoot([&](const engine::GameObject& root) {
        // The visit of the roots is not cut short; once `done` is set, the remaining roots are
        // passed over without a search.
        done = done || (root.ActiveInHierarchy() && FirstIn<T>(root, found));
    });
    return done;
}

bool Clickable(const sys::Ref<engine::Button>& button) {
    return engine::Alive(button) && button->IsActiveAndEnabled() && button->IsInteractable();
}

// The centre of a UI element on the screen, through its canvas's camera (none for an overlay).
bool ScreenCentre(const engine::Component& element, engine::Vector2& point) {
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(element.GetGameObject()->GetTransform());
    if (!rect) {
        return false;
    }
    auto canvas = element.GetComponentInParent<engine::Canvas>();
    auto camera = canvas ? canvas->ScreenCamera() : nullptr;
    // The layout is brought up to date first, so that the rectangle read next matches what this
    // frame shows.
    engine::Canvas::ForceUpdateCanvases();
    point = engine::RectTransformUtility::ScreenRect(*rect, camera.get()).Center();
    return true;
}

// Higher wins in PickOffer. The heal barrier moves between the ends of the scale: at 0.4 health it
// scores 4 and beats an item's 3, while at exactly 0.5 it scores 0 and is taken only when nothing
// better is offered.
int Score(const Skills::SkillConfig& config, float playerHealthFraction) {
    if (dynamic_cast<const Skills::ItemRewardSkillConfig*>(&config)) {
        return 3;
    }
    if (dynamic_cast<const Skills::ProjectileSkillConfig*>(&config)) {
        return 2;
    }
    if (dynamic_cast<const Skills::HealBarrierSkillConfig*>(&config)) {
        return playerHealthFraction < 0.5f ? 4 : 0;
    }
    return 1;
}

// Gives a look-up, not a model: the runner and its container are read anew on each call, so a
// replaced container is noticed. The weak pointer keeps the bot from prolonging the runner's life,
// and an expired runner or a model not bound yet gives null.
template <class T> std::function<sys::Ref<T>()> BoundIn(std::weak_ptr<Bootstrap::BootstrapRunner> runner) {
    // The default key, boxed once instead of at every look-up of every frame.
    return [runner, key = sys::Any("")]() -> sys::Ref<T> {
        auto live = runner.lock();
        const auto& container = live ? live->Container() : nullptr;
        return container && container->HasValue<T>(key) ? container->Get<T>(key) : nullptr;
    };
}

} // namespace

AutoplayModels AutoplayModels::FromRunner(std::weak_ptr<Bootstrap::BootstrapRunner> runner) {
    return {BoundIn<Level::ILevelController>(runner), BoundIn<Level::ILevelWaveController>(runner),
            BoundIn<SkillChoice::ISkillChoiceController>(runner)};
}

// The seed's two halves are folded together so that both affect the 32-bit generator: seed 1 gives
// 1 ^ 0 = 1, and 0x100000001 gives 1 ^ 1 = 0 in the low half. It is read from settings_, as the
// parameter has been moved from by then; settings_ must therefore stay declared before random_.
AutoplayBot::AutoplayBot(engine::Engine& engine, AutoplayModels models, AutoplaySettings settings)
    : engine_(engine), models_(std::move(models)), settings_(std::move(settings)),
      random_(static_cast<std::int32_t>(settings_.seed ^ (settings_.seed >> 32))) {}

// The loop callback and the subscriptions capture `this`, so they must be gone before the members
// are.
AutoplayBot::~AutoplayBot() {
    Stop();
}

void AutoplayBot::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    token_ = engine_.Loop().AddCallback(tasks::PlayerLoopTiming::Update, [this] { Frame(); });
}

// Forgetting the tracked models makes Follow see them as new after another Start and subscribe
// again. A level in progress is dropped without a result; the results and tap totals so far are
// kept.
void AutoplayBot::Stop() {
    if (!started_) {
        return;
    }
    started_ = false;
    token_.Dispose();
    levelSubscriptions_.Clear();
    waveSubscriptions_.Clear();
    choiceSubscriptions_.Clear();
    tracked_ = {};
    inLevel_ = false;
}

double AutoplayBot::Now() const {
    return engine_.GetTime().ScaledTime();
}

// Follow runs even while a click is pending, so a model change is picked up without delay. An
// action returning true means it claimed the frame, either by clicking or by waiting on something
// open, which also keeps TapEnemy from tapping behind a pop-up.
void AutoplayBot::Frame() {
    Follow();
    // A click lands at the next frame's early update; until then the screen is as it was.
    if (engine_.GetInput().HasPendingEvents()) {
        return;
    }
    try {
        if (PressAcceptButtons() || PressContinue() || ChooseSkill()) {
            return;
        }
        TapEnemy();
    } catch (const std::exception& e) {
        // A player's touch never throws into the game; neither does the bot.
        sys::Log::Exception(e);
    }
}

// Models are compared by identity. When one differs, the old subscriptions are cleared before the
// new model is stored, so a replaced model's events no longer reach the bot. A new level model
// also abandons the level being recorded.
void AutoplayBot::Follow() {
    auto level = models_.level ? models_.level() : nullptr;
    if (level != tracked_.level) {
        levelSubscriptions_.Clear();
        inLevel_ = false;
        tracked_.level = level;
        if (level) {
            levelSubscriptions_.Add(
                level->OnLevelStarted()->Subscribe([this](const rx::Unit&) { BeginLevel(); }));
            levelSubscriptions_.Add(
                level->OnLevelEnded()->Subscribe([this](const rx::Unit&) { EndLevel(); }));
            // The level may have started before the bot subscribed; without this check it would go
            // unrecorded.
            if (level->IsLevelActive()->Value()) {
                BeginLevel();
            }
        }
    }
    auto waves = models_.waves ? models_.waves() : nullptr;
    if (waves != tracked_.waves) {
        waveSubscriptions_.Clear();
        tracked_.waves = waves;
        if (waves) {
            waveSubscriptions_.Add(waves->ActiveEnemies()->ObserveRemove()->Subscribe(
                [this](const rx::CollectionRemoveEvent<sys::Ref<Enemies::IEnemy>>& removed) {
                    // Enemies can leave the list without dying, so only a removed enemy that is
                    // dead counts as a kill.
                    if (inLevel_ && removed.Value && removed.Value->Health()->IsDead()->Value()) {
                        ++current_.Kills;
                    }
                }));
        }
    }
    auto choice = models_.skillChoice ? models_.skillChoice() : nullptr;
    if (choice != tracked_.choice) {
        choiceSubscriptions_.Clear();
        tracked_.choice = choice;
        if (choice) {
            choiceSubscriptions_.Add(
                choice->OnChosen()->Subscribe([this](const SkillChoice::SkillChosenEvent& chosen) {
                    if (inLevel_ && chosen.Config) {
                        current_.Skills.push_back(chosen.Config->Id);
                    }
                }));
        }
    }
}

// Needs tracked_.level, which Follow sets before it subscribes or calls this. A start during a
// running level discards the record so far.
void AutoplayBot::BeginLevel() {
    current_ = LevelRunResult{};
    current_.Level = tracked_.level->CurrentLevel()->Value();
    levelStart_ = Now();
    inLevel_ = true;
}

// An end without a recorded start is ignored. Clearing inLevel_ at once means a repeated end event
// adds no second result, and later removals or choices no longer change the record.
void AutoplayBot::EndLevel() {
    if (!inLevel_) {
        return;
    }
    inLevel_ = false;
    current_.Won = !tracked_.level->PlayerHealth()->IsDead()->Value();
    if (tracked_.waves) {
        current_.Wave = tracked_.waves->CurrentWave()->Value();
        current_.MaxWave = tracked_.waves->MaxWave();
    }
    current_.SimulatedSeconds = Now() - levelStart_;
    results_.push_back(current_);
    const std::string line = current_.ToLine();
    if (settings_.output) {
        settings_.output(line);
    } else {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    sys::Log::Info("Autoplay " + line);
    // The result is already in results_, so a subscriber that reads Results() finds it there, and
    // subscribers are told before the application is asked to quit.
    onLevelFinished_->OnNext(current_);
    if (settings_.levelsToPlay > 0 && static_cast<std::int32_t>(results_.size()) >= settings_.levelsToPlay) {
        engine_.App().Quit(0);
    }
}

// Clicks the first match in hierarchy order, with no reaction wait. A button that cannot be
// clicked or placed on the screen is passed over and the search goes on.
bool AutoplayBot::PressAcceptButtons() {
    if (settings_.acceptButtonNames.empty()) {
        return false;
    }
    const auto& names = settings_.acceptButtonNames;
    return FirstShown<engine::Button>(engine_, [&](const sys::Ref<engine::Button>& button) {
        if (!Clickable(button) ||
            std::find(names.begin(), names.end(), button->Owner()->Name()) == names.end()) {
            return false;
        }
        engine::Vector2 point;
        if (!ScreenCentre(*button, point)) {
            return false;
        }
        Click(point);
        return true;
    });
}

bool AutoplayBot::PressContinue() {
    const bool pressed = FirstShown<Presentation::LevelResultPopUpPresenter>(
        engine_, [&](const sys::Ref<Presentation::LevelResultPopUpPresenter>& popUp) {
            if (popUp->HasContinued() || !Clickable(popUp->continueButton)) {
                return false;
            }
            if (continueSince_ < 0.0) {
                continueSince_ = Now();
            }
            // Returning true here ends the search and holds the frame without a click. With a
            // reaction time of 0.25 and a pop-up first seen at 10.0, frames before 10.25 only wait
            // and the first one from then on clicks.
            if (Now() - continueSince_ < settings_.reactionSeconds) {
                return true;
            }
            engine::Vector2 point;
            if (!ScreenCentre(*popUp->continueButton, point)) {
                return false;
            }
            continueSince_ = -1.0;
            Click(point);
            return true;
        });
    // With no pop-up to press, the wait is reset, so the next one gets its full reaction time.
    if (!pressed) {
        continueSince_ = -1.0;
    }
    return pressed;
}

// Once a choice with offers is open, each path returns true, clicked or not, so no enemy is tapped
// until it closes.
bool AutoplayBot::ChooseSkill() {
    const auto& choice = tracked_.choice;
    if (!choice || !choice->IsActive() || choice->CurrentChoices().empty()) {
        choiceOpenSince_ = -1.0;
        return false;
    }
    sys::Ref<Presentation::SkillChoicePopUpPresenter> popUp;
    FirstShown<Presentation::SkillChoicePopUpPresenter>(
        engine_, [&](const sys::Ref<Presentation::SkillChoicePopUpPresenter>& shown) {
            popUp = shown;
            return true;
        });
    if (!popUp) {
        // The pop-up is still loading; a scene without the pop-up's presenter would hold the bot
        // here for good, which is said once.
        choiceOpenSince_ = -1.0;
        if (popUpMissingSince_ < 0.0) {
            popUpMissingSince_ = Now();
        } else if (!popUpMissingReported_ && Now() - popUpMissingSince_ > 5.0) {
            popUpMissingReported_ = true;
            sys::Log::Warning("Autoplay: a skill choice is open but no skill choice pop-up is shown");
        }
        return true;
    }
    popUpMissingSince_ = -1.0;
    const bool blocked =
        engine::Alive(popUp->raycastBlocker) && popUp->raycastBlocker->GetGameObject()->ActiveSelf();
    // The reaction time counts from the moment the blocker is gone, not from when the pop-up
    // appeared.
    if (blocked) {
        choiceOpenSince_ = -1.0;
        return true;
    }
    if (choiceOpenSince_ < 0.0) {
        choiceOpenSince_ = Now();
    }
    if (Now() - choiceOpenSince_ < settings_.reactionSeconds) {
        return true;
    }
    // Drawn only after the wait is over. If the chosen entry cannot be clicked, the wait stays
    // expired and the next frame picks again, using up another draw from the seeded generator.
    const std::size_t pick = PickOffer(choice->CurrentChoices(), PlayerHealthFraction());
    for (const auto& slot : popUp->skillPresenters) {
        auto entry = std::dynamic_pointer_cast<Presentation::SkillChoiceEntryPresenter>(slot.Presenter);
        // Entries are matched by their own index, not by their place among the slots.
        if (!entry || entry->index != static_cast<std::int32_t>(pick) || !Clickable(entry->button)) {
            continue;
        }
        engine::Vector2 point;
        if (ScreenCentre(*entry->button, point)) {
            // If the pop-up is still open after this click, another full reaction time passes
            // before the next one.
            choiceOpenSince_ = -1.0;
            Click(point);
        }
        return true;
    }
    return true;
}

// Collects the indices that share the top score, then draws one. Scores 2, 3, 1, 3 leave {0}, then
// {1}, then {1, 3}. A null offer scores -1, equal to the starting best, so nulls are candidates
// only while no real offer is found. An empty list gives 0, which is then not a valid index.
std::size_t AutoplayBot::PickOffer(const std::vector<sys::Ref<Skills::SkillConfig>>& offers,
                                   float playerHealthFraction) {
    std::vector<std::size_t> best;
    int bestScore = -1;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const int score = offers[i] ? Score(*offers[i], playerHealthFraction) : -1;
        if (score > bestScore) {
            bestScore = score;
            best.clear();
        }
        if (score == bestScore) {
            best.push_back(i);
        }
    }
    if (best.empty()) {
        return 0;
    }
    return best[static_cast<std::size_t>(random_.Next(static_cast<std::int32_t>(best.size())))];
}

// Without a level or health model the player counts as unhurt, which keeps the heal barrier at its
// lowest score; a maximum of zero counts as no health.
float AutoplayBot::PlayerHealthFraction() const {
    if (!tracked_.level || !tracked_.level->PlayerHealth()) {
        return 1.0f;
    }
    const auto& health = *tracked_.level->PlayerHealth();
    const float max = health.MaxHealth()->Value();
    return max > 0.0f ? health.CurrentHealth()->Value() / max : 0.0f;
}

// The interval starts only at a tap that is really made, so a frame with no target costs nothing
// and the next frame tries again.
bool AutoplayBot::TapEnemy() {
    if (!inLevel_ || !tracked_.waves || Now() - lastTap_ < settings_.tapIntervalSeconds) {
        return false;
    }
    sys::Ref<Enemies::IEnemy> lowest;
    float lowestY = 0.0f;
    for (const auto& enemy : tracked_.waves->ActiveEnemies()->Items()) {
        if (!enemy || enemy->Health()->IsDead()->Value()) {
            continue;
        }
        const float y = enemy->Position()->Value().y;
        // On equal heights the enemy listed first is kept.
        if (!lowest || y < lowestY) {
            lowest = enemy;
            lowestY = y;
        }
    }
    auto camera = engine::Camera::Main();
    if (!lowest || !camera) {
        return false;
    }
    const auto at = lowest->Position()->Value();
    const auto screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
    const auto& app = engine_.App();
    // Only the lowest enemy is considered: while it is outside the screen, no other one is tapped
    // instead.
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(app.ScreenWidth()) ||
        screen.y > static_cast<float>(app.ScreenHeight())) {
        return false;
    }
    lastTap_ = Now();
    // The first count restarts with each level; the second runs over the bot's whole life.
    ++current_.Taps;
    ++totalTaps_;
    Click({screen.x, screen.y});
    return true;
}

void AutoplayBot::Click(engine::Vector2 screenPoint) {
    if (settings_.click) {
        settings_.click(screenPoint);
        return;
    }
    engine_.GetInput().InjectClick(screenPoint);
}

} // namespace Kavo::Ringfort::Autoplay
