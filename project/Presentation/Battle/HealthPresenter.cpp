/*
 * Binds a health model to a slider and a text, and turns falls in health into a short flash.
 * OnModelChanged keeps its bindings in ModelSubscriptions, while the flash lives apart in a
 * routine, a tween sequence and flashing_, so StopFlash has to end it when the model becomes null
 * or the component is destroyed. PlayerHealthPresenter draws nothing itself: it hands the level's
 * player health to a HealthPresenter.
 */
#include "Presentation/Battle/HealthPresenter.h"

#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"
#include "tasks/Awaitables.h"

namespace Kavo::Ringfort::Presentation {

namespace {

// A bar over a maximum of 0 is empty, not NaN.
float Fraction(const Health::IHealthController& health) {
    const float max = health.MaxHealth()->Value();
    // 75 of 100 gives 0.75. There is no clamp, so a current value above the maximum gives more
    // than 1.
    return max > 0.0f ? health.CurrentHealth()->Value() / max : 0.0f;
}

// Changes alpha alone and keeps the colour, so a flash starts unseen whatever state the last one
// left.
template <class T> void Transparent(const std::vector<sys::Ref<T>>& targets) {
    for (const auto& target : targets) {
        if (engine::Alive(target)) {
            target->SetColor(target->GetColor().WithAlpha(0.0f));
        }
    }
}

template <class T> void AddFlashes(tween::Sequence& sequence, const std::vector<sys::Ref<T>>& targets) {
    for (const auto& target : targets) {
        if (!engine::Alive(target)) {
            continue;
        }
        auto in = engine::DOFade(target, 0.5f, 0.2f);
        in->SetEase(tween::Ease::OutCubic);
        sequence.Join(in);
        auto out = engine::DOFade(target, 0.0f, 0.1f);
        out->SetEase(tween::Ease::OutCubic);
        sequence.Append(out);
    }
}

} // namespace

void HealthPresenter::OnDestroy() {
    // The routine and the sequence still use this object and its targets, so they end before the
    // base is torn down.
    StopFlash();
    ReactiveAssetReferenceComponent::OnDestroy();
}

void HealthPresenter::OnModelChanged(const sys::Ref<Health::IHealthController>& model) {
    // A flash of the last model ends by itself; this one may flash at once.
    flashRoutine_ = nullptr;
    flashing_ = false;
    Transparent(flashGraphics);
    Transparent(flashRenderers);

    std::weak_ptr<Health::IHealthController> weak = model;
    if (engine::Alive(healthSlider)) {
        // A change of either value recomputes from both: at a current health of 50, a maximum
        // going from 100 to 200 moves the bar from 0.5 to 0.25.
        auto fraction = rx::Select(
            rx::Merge(rx::AsUnitObservable(model->MaxHealth()), rx::AsUnitObservable(model->CurrentHealth())),
            [weak](const rx::Unit&) {
                auto health = weak.lock();
                return health ? Fraction(*health) : 0.0f;
            });
        auto property = rx::ToReadOnlyReactiveProperty(fraction, Fraction(*model));
        ModelSubscriptions().Add(property);
        ModelSubscriptions().Add(healthSlider->Model()->Set(sys::Ref<rx::IObservable<float>>(property)));
    }
    if (engine::Alive(healthText)) {
        ModelSubscriptions().Add(
            healthText->Set(sys::Ref<rx::IObservable<float>>(model->CurrentHealth()), 0));
        ModelSubscriptions().Add(healthText->Set(sys::Ref<rx::IObservable<float>>(model->MaxHealth()), 1));
    }
    ModelSubscriptions().Add(
        rx::Pairwise(model->CurrentHealth())->Subscribe([this](const rx::Pair<float>& pair) {
            // A fall from 60 to 40 flashes, a rise from 40 to 60 does not. Pairwise needs two
            // values, so the first one alone starts nothing.
            if (pair.Previous >= pair.Current && !flashing_) {
                flashRoutine_ = StartRoutine(Flash());
            }
        }));
}

void HealthPresenter::OnModelChangedToNull() {
    StopFlash();
    if (engine::Alive(healthSlider)) {
        healthSlider->Model()->Set(0.0f);
    }
}

// Can be called twice or with no flash running, as each handle is checked and then cleared. A
// stopped routine never reaches its last lines, so flashing_ is reset here; left true, it would
// block every later flash.
void HealthPresenter::StopFlash() {
    if (flashRoutine_) {
        StopRoutine(flashRoutine_);
        flashRoutine_ = nullptr;
    }
    flashing_ = false;
    if (flashSequence_) {
        flashSequence_->Kill();
        flashSequence_ = nullptr;
    }
}

engine::Routine HealthPresenter::Flash() {
    flashing_ = true;
    ++flashCount_;
    Transparent(flashGraphics);
    // An earlier sequence would go on driving the alpha of the same targets.
    if (flashSequence_) {
        flashSequence_->Kill();
    }
    flashSequence_ = engine::Tweens::Manager().CreateSequence();
    AddFlashes(*flashSequence_, flashGraphics);
    Transparent(flashRenderers);
    AddFlashes(*flashSequence_, flashRenderers);
    engine::SetLink(flashSequence_, std::static_pointer_cast<engine::Component>(shared_from_this()));
    // This wait sets how long further hits are ignored: one 0.4 s into the flash starts nothing,
    // one at 0.6 s flashes again.
    co_await tasks::Delay(FlashDuration);
    // The routine ends with its object, so `this` is alive here.
    flashing_ = false;
    flashRoutine_ = nullptr;
}

void PlayerHealthPresenter::OnModelChanged(const sys::Ref<Level::ILevelController>& model) {
    if (engine::Alive(healthPresenter)) {
        healthPresenter->Model()->Set(model->PlayerHealth());
    }
}

void PlayerHealthPresenter::OnModelChangedToNull() {
    if (engine::Alive(healthPresenter)) {
        healthPresenter->Model()->Set(nullptr);
    }
}

} // namespace Kavo::Ringfort::Presentation
