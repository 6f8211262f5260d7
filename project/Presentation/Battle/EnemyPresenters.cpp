/*
 * Shows the waves' active enemies through a pool of reusable presenters. When an enemy is added,
 * the collection takes a presenter from the pool, sets its model and calls OnSpawned, which drops
 * the enemy in and then starts the idle loop. When it is removed, Dispose plays the death
 * animation, whose last step calls back into the collection to clear the model and pool the
 * presenter again. Until then the presenter stays registered as active. A separate presenter shows
 * a pointer after a delay until the first tap attack is reported.
 */
#include "Presentation/Battle/EnemyPresenters.h"

#include "Domain/Constants/AttackSourceIds.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::Ringfort::Presentation {

namespace {

engine::Vector3 To3(engine::Vector2 v) {
    return {v.x, v.y, 0.0f};
}

// Hands back the same pointer with its concrete type, so a tween can be eased inside a Join or
// Append call.
template <class T> std::shared_ptr<T> Eased(std::shared_ptr<T> t, tween::Ease ease) {
    t->SetEase(ease);
    return t;
}

} // namespace

// Destroyed renderers are skipped. This class does nothing of its own for a null config, so the
// last sprite stays until the next one is set.
void EnemyConfigPresenter::OnModelChanged(const sys::Ref<Enemies::EnemyConfig>& model) {
    for (const auto& renderer : enemySprites) {
        if (engine::Alive(renderer)) {
            renderer->SetSprite(model->EnemySprite);
        }
    }
}

// Sequence callbacks capture a raw this, so none may outlive the presenter.
EnemyPresenter::~EnemyPresenter() {
    StopSequences();
}

// A copy starts with pointers to the original's children; this redirects them to its own. A
// reference left out here would make the copy move or hide parts of the original.
void EnemyPresenter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(healthPresenter, configPresenter, rigidBody, tapButton, visuals, shadowSprite);
    for (auto& stat : statPresenters) {
        map.Remap(stat.statVisuals);
    }
}

void EnemyPresenter::OnDestroy() {
    StopSequences();
    ReactiveAssetReferenceComponent::OnDestroy();
}

// Uses shared_from_this, so the presenter must be owned by a shared pointer; it cannot be called
// from the constructor or destructor.
std::shared_ptr<tween::Sequence> EnemyPresenter::NewSequence() {
    auto sequence = engine::Tweens::Manager().CreateSequence();
    engine::SetLink(sequence, std::static_pointer_cast<engine::Component>(shared_from_this()));
    return sequence;
}

void EnemyPresenter::StopSequences() {
    // Loops over the members' addresses so that both are reset as well as killed, which makes
    // repeated calls harmless.
    for (auto* sequence : {&spawnSequence_, &animationSequence_}) {
        if (*sequence) {
            (*sequence)->Kill();
            *sequence = nullptr;
        }
    }
}

void EnemyPresenter::OnModelChanged(const sys::Ref<Enemies::IEnemy>& model) {
    enemy_ = model;
    if (engine::Alive(visuals)) {
        // The death animation ends at scale zero, so a reused presenter would otherwise fall in
        // unseen.
        visuals->SetLocalScale(engine::Vector3::one());
    }
    if (engine::Alive(rigidBody)) {
        // Body and transform are placed outright, because MovePosition would carry a reused
        // presenter over from where its last enemy stood. WakeUp undoes the Sleep from
        // OnModelChangedToNull.
        rigidBody->SetPosition(model->Position()->Value());
        rigidBody->GetTransform()->SetPosition(To3(model->Position()->Value()));
        rigidBody->WakeUp();
    }
    if (engine::Alive(healthPresenter)) {
        healthPresenter->Model()->Set(model->Health());
        healthPresenter->GetGameObject()->SetActive(false);
    }
    if (engine::Alive(configPresenter)) {
        configPresenter->Model()->Set(model->Config());
    }
    ModelSubscriptions().Add(model->Position()->Subscribe([this](const engine::Vector2& position) {
        if (engine::Alive(rigidBody)) {
            rigidBody->MovePosition(position);
        }
    }));
    if (engine::Alive(tapButton)) {
        ModelSubscriptions().Add(
            tapButton->OnClickAsObservable()->Subscribe([this](const rx::Unit&) { Tap(); }));
    }
    ModelSubscriptions().Add(
        model->OnStatsChanged()->Subscribe([this](const rx::Unit&) { UpdateStatMarkers(); }));
    auto health = model->Health();
    // Held weakly, so that a subscription to the health does not itself keep the health alive.
    std::weak_ptr<Health::IHealthController> weakHealth = health;
    ModelSubscriptions().Add(
        rx::Skip(health->CurrentHealth(), 1)->Subscribe([this, weakHealth](const float& current) {
            auto held = weakHealth.lock();
            // The bar appears with the first damage (or heal) and stays.
            if (held && current <= held->MaxHealth()->Value() && engine::Alive(healthPresenter)) {
                healthPresenter->GetGameObject()->SetActive(true);
            }
        }));
    ModelSubscriptions().Add(model->OnAttack()->Subscribe([this](const rx::Unit&) { PlayAttack(); }));
    // The subscription reports later changes only, so this covers stats the enemy already has and
    // switches off markers left from the previous enemy.
    UpdateStatMarkers();
}

void EnemyPresenter::OnModelChangedToNull() {
    StopSequences();
    if (engine::Alive(rigidBody)) {
        rigidBody->Sleep();
    }
    if (engine::Alive(healthPresenter)) {
        healthPresenter->Model()->Set(nullptr);
    }
    if (engine::Alive(configPresenter)) {
        configPresenter->Model()->Set(nullptr);
    }
    // Dropping the callback means a death animation cut short by a reset cannot return the
    // presenter a second time.
    returnToPool_ = nullptr;
    enemy_ = nullptr;
}

// Does nothing without an enemy or either controller. Without a level config the attack is still
// sent, with zero damage, so listeners such as the onboarding pointer still see a tap.
void EnemyPresenter::Tap() {
    const auto attacks = attacksController ? attacksController->Value() : nullptr;
    const auto level = levelController ? levelController->Value() : nullptr;
    if (!enemy_ || !attacks || !level) {
        return;
    }
    const auto config = level->CurrentLevelConfig()->Value();
    attacks->AddAttack(Constants::AttackSourceIds::TapDamage, enemy_,
                       config ? config->PlayerTapDamage : 0.0f);
}

// A marker is on when at least one active stat has its id; without an enemy all of them go off.
// Active stats that have no marker are ignored.
void EnemyPresenter::UpdateStatMarkers() {
    for (const auto& stat : statPresenters) {
        if (!engine::Alive(stat.statVisuals)) {
            continue;
        }
        bool applied = false;
        if (enemy_) {
            for (const auto& active : enemy_->ActiveStats()) {
                applied = applied || active->StatId == stat.statId;
            }
        }
        stat.statVisuals->SetActive(applied);
    }
}

void EnemyPresenter::OnSpawned(ReturnEnemyToPool returnToPool) {
    returnToPool_ = std::move(returnToPool);
    if (engine::Alive(visuals)) {
        visuals->SetLocalPosition({0.0f, 15.0f, 0.0f});
    }
    if (engine::Alive(shadowSprite)) {
        shadowSprite->GetTransform()->SetLocalScale(engine::Vector3::zero());
    }
    // Stops whatever the last use left running, so an old callback cannot act on the new enemy.
    if (animationSequence_) {
        animationSequence_->Kill();
        animationSequence_ = nullptr;
    }
    if (spawnSequence_) {
        spawnSequence_->Kill();
    }
    spawnSequence_ = NewSequence();
    if (engine::Alive(shadowSprite)) {
        // Joined tweens run together: within 0.5 seconds the shadow grows from 0 to 0.25 and fades
        // in to 0.2, while the visuals fall from a height of 15 to 0.
        spawnSequence_->Join(
            Eased(engine::DOScale(shadowSprite->GetTransform(), engine::Vector3{0.25f, 0.25f, 0.25f}, 0.5f),
                  tween::Ease::OutCubic));
        shadowSprite->SetColor(shadowSprite->GetColor().WithAlpha(0.0f));
        spawnSequence_->Join(Eased(engine::DOFade(shadowSprite, 0.2f, 0.5f), tween::Ease::OutCubic));
    }
    if (engine::Alive(visuals)) {
        spawnSequence_->Join(
            Eased(engine::DOLocalMove(visuals, engine::Vector3::zero(), 0.5f), tween::Ease::InExpo));
    }
    spawnSequence_->AppendCallback([this] { PlayIdle(); });
}

void EnemyPresenter::PlayIdle() {
    if (!engine::Alive(visuals)) {
        return;
    }
    // The loop starts and ends squashed: 0.75 seconds to stretch, 0.75 back. Starting from another
    // scale would make the enemy jump between rounds.
    visuals->SetLocalScale(SquashedIdleScale);
    StopSequences();
    animationSequence_ = NewSequence();
    animationSequence_->Append(
        Eased(engine::DOScale(visuals, StretchedIdleScale, 0.75f), tween::Ease::OutQuad));
    animationSequence_->Append(
        Eased(engine::DOScale(visuals, SquashedIdleScale, 0.75f), tween::Ease::InQuad));
    animationSequence_->SetLoops(-1, tween::LoopType::Yoyo);
}

void EnemyPresenter::PlayAttack() {
    if (!engine::Alive(visuals)) {
        return;
    }
    // A punch swings around the scale it starts from and comes back to it, so a half-finished idle
    // squash must be cleared first.
    visuals->SetLocalScale(engine::Vector3::one());
    // Tilts left or right with about equal chance.
    const float angle = engine::Random::Value() > 0.5f ? 15.0f : -15.0f;
    StopSequences();
    animationSequence_ = NewSequence();
    animationSequence_->Join(
        Eased(engine::DOPunchScale(visuals, engine::Vector3{0.85f, 1.25f, 0.85f}, 0.3f, 1, 1.0f),
              tween::Ease::OutQuad));
    animationSequence_->Join(
        Eased(engine::DOPunchRotation(visuals, engine::Vector3{0.0f, 0.0f, angle}, 0.3f, 1, 1.0f),
              tween::Ease::OutQuad));
    animationSequence_->AppendCallback([this] { PlayIdle(); });
}

// Ends the enemy's showing, not the presenter's life: the object is reused after the animation.
void EnemyPresenter::Dispose() {
    StopSequences();
    // A dead enemy has no health left to show; its bar would linger over the level's result.
    if (engine::Alive(healthPresenter)) {
        healthPresenter->GetGameObject()->SetActive(false);
    }
    animationSequence_ = NewSequence();
    if (engine::Alive(visuals)) {
        // The durations add up to DeathDuration: 0.2 + 0.2 + 0.15 + 0.15 + 0.1 = 0.8. Change them
        // together, as the branch without visuals waits for that constant instead.
        const std::pair<engine::Vector3, std::pair<float, tween::Ease>> steps[] = {
            {{0.85f, 1.25f, 0.85f}, {0.2f, tween::Ease::OutQuad}},
            {{1.15f, 0.75f, 1.15f}, {0.2f, tween::Ease::InQuad}},
            {{0.5f, 0.85f, 0.5f}, {0.15f, tween::Ease::OutQuad}},
            {{0.6f, 0.3f, 0.6f}, {0.15f, tween::Ease::InQuad}},
            {engine::Vector3::zero(), {0.1f, tween::Ease::OutQuad}},
        };
        for (const auto& [scale, timing] : steps) {
            animationSequence_->Append(Eased(engine::DOScale(visuals, scale, timing.first), timing.second));
        }
    } else {
        animationSequence_->AppendInterval(DeathDuration);
    }
    animationSequence_->AppendCallback([this] {
        // A presenter reset during the animation has no callback and no enemy any more.
        if (auto giveBack = returnToPool_) {
            // Calls a copy, because returning to the pool clears the model and with it
            // returnToPool_, which would destroy the function while it runs.
            giveBack(enemy_);
        }
    });
}

void EnemyCollectionPresenter::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    if (enemyPresenters.empty()) {
        sys::Log::Error("The enemy collection has no enemy presenter to show enemies with", this);
    }
}

// Also finds an enemy whose death animation is still playing. The raw pointer key stays valid
// because the presenter holds a reference to its enemy.
sys::Ref<EnemyPresenter> EnemyCollectionPresenter::PresenterOf(const sys::Ref<Enemies::IEnemy>& enemy) const {
    auto it = active_.find(enemy.get());
    return it == active_.end() ? nullptr : it->second;
}

// Takes back every living presenter, including those still showing or animating an enemy and the
// copies made by Grow.
void EnemyCollectionPresenter::ResetPool() {
    pool_.clear();
    for (const auto& presenter : enemyPresenters) {
        if (!engine::Alive(presenter)) {
            continue;
        }
        presenter->Model()->Set(nullptr);
        presenter->GetGameObject()->SetActive(false);
        pool_.push_back(presenter);
    }
    active_.clear();
}

void EnemyCollectionPresenter::OnModelChanged(const sys::Ref<Level::ILevelWaveController>& model) {
    ResetPool();
    auto enemies = model->ActiveEnemies();
    ModelSubscriptions().Add(enemies->ObserveAdd()->Subscribe(
        [this](const rx::CollectionAddEvent<sys::Ref<Enemies::IEnemy>>& added) { Show(added.Value); }));
    ModelSubscriptions().Add(enemies->ObserveRemove()->Subscribe(
        [this](const rx::CollectionRemoveEvent<sys::Ref<Enemies::IEnemy>>& removed) {
            OnRemoved(removed.Value);
        }));
    ModelSubscriptions().Add(enemies->ObserveReset()->Subscribe([this](const rx::Unit&) { ResetPool(); }));
    // Enemies already active when the model arrives raise no add event, so they are shown here.
    for (const auto& enemy : enemies->Items()) {
        Show(enemy);
    }
}

void EnemyCollectionPresenter::OnModelChangedToNull() {
    ResetPool();
}

sys::Ref<EnemyPresenter> EnemyCollectionPresenter::Grow() {
    const auto& first = enemyPresenters.empty() ? nullptr : enemyPresenters.front();
    if (!engine::Alive(first)) {
        return nullptr;
    }
    // Every enemy is shown and hittable: the pool grows by a copy of its first presenter.
    auto object = engine::Instantiate(first->GetGameObject(), first->GetTransform()->Parent());
    auto copy = object->GetComponent<EnemyPresenter>();
    if (copy) {
        // Listed with the scene's presenters so that ResetPool can reclaim it, but not put into
        // the pool, as Show uses it right away.
        enemyPresenters.push_back(copy);
    }
    return copy;
}

void EnemyCollectionPresenter::Show(const sys::Ref<Enemies::IEnemy>& enemy) {
    // One enemy never gets two presenters.
    if (!enemy || active_.contains(enemy.get())) {
        return;
    }
    sys::Ref<EnemyPresenter> presenter;
    if (!pool_.empty()) {
        presenter = pool_.back();
        pool_.pop_back();
    } else {
        presenter = Grow();
    }
    if (!presenter) {
        sys::Log::Warning("Enemy presenter pool is empty; Please increase the pool size.", this);
        return;
    }
    presenter->GetGameObject()->SetActive(true);
    presenter->Model()->Set(enemy);
    // The callback is stored in the presenter and may run after the collection is gone, so it
    // holds the collection weakly.
    std::weak_ptr<engine::Component> self = weak_from_this();
    presenter->OnSpawned([self](const sys::Ref<Enemies::IEnemy>& returned) {
        if (auto owner = std::dynamic_pointer_cast<EnemyCollectionPresenter>(self.lock())) {
            owner->ReturnToPool(returned);
        }
    });
    active_[enemy.get()] = presenter;
}

// The entry stays in the map while the enemy dies; ReturnToPool erases it once the animation has
// finished.
void EnemyCollectionPresenter::OnRemoved(const sys::Ref<Enemies::IEnemy>& enemy) {
    auto it = active_.find(enemy.get());
    if (it == active_.end()) {
        sys::Log::Warning("This should only happen if pool size is too small. Report a bug otherwise!", this);
        return;
    }
    it->second->Dispose();
}

void EnemyCollectionPresenter::ReturnToPool(const sys::Ref<Enemies::IEnemy>& enemy) {
    // The argument refers to the presenter's own enemy_, which turns null when the model is
    // cleared below, so it is used only for this lookup.
    auto it = active_.find(enemy.get());
    if (it == active_.end()) {
        return;
    }
    // Copied out first, since erasing the entry destroys the map's reference.
    auto presenter = it->second;
    active_.erase(it);
    presenter->Model()->Set(nullptr);
    presenter->GetGameObject()->SetActive(false);
    pool_.push_back(presenter);
}

void EnemyTapOnboardingPresenter::SetPointer(bool shown) {
    if (engine::Alive(onboardingPointer)) {
        onboardingPointer->SetActive(shown);
    }
}

// The wave controller only serves as the signal to start: a new one hides the pointer and restarts
// the delay.
void EnemyTapOnboardingPresenter::OnModelChanged(const sys::Ref<Level::ILevelWaveController>&) {
    SetPointer(false);
    const auto attacks = attacksController ? attacksController->Value() : nullptr;
    if (attacks) {
        ModelSubscriptions().Add(
            attacks->OnEnemyAttacked()->Subscribe([this](const Attacks::EnemyAttackedEvent& hit) {
                // Damage from other sources does not count; the player has to tap an enemy.
                if (hit.Source != Constants::AttackSourceIds::TapDamage) {
                    return;
                }
                if (routine_) {
                    StopRoutine(routine_);
                    routine_ = nullptr;
                }
                SetPointer(false);
                GetGameObject()->SetActive(false);
            }));
    }
    // Stops a delay left from the previous model, so that two cannot run side by side.
    if (routine_) {
        StopRoutine(routine_);
    }
    routine_ = StartRoutine(ShowPointerLater());
}

engine::Routine EnemyTapOnboardingPresenter::ShowPointerLater() {
    // Engine time: the skill choice's standstill does not hold it.
    co_await tasks::Delay(spawnDelay);
    SetPointer(true);
    // Forgets the finished routine, so a later tap or model change does not try to stop it.
    routine_ = nullptr;
}

} // namespace Kavo::Ringfort::Presentation
