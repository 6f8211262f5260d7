// The shared body of the state animations: one configuration per state (a state whose
// configuration is off uses the normal one), sampled each frame through a curve over the
// transition's duration in scaled time. The kinds record their start values and sample towards
// a configuration.
#pragma once

#include "UI/Selectables/ISelectableAnimation.h"
#include "engine/Time.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"
#include "tween/AnimationCurve.h"

#include <memory>

namespace Kavo::Selectables::Presentation {

struct SelectableAnimationStateConfig {
    bool IsEnabled = false;
};

template <class TStateConfig>
class SelectableAnimation : public ISelectableAnimation,
                            public std::enable_shared_from_this<SelectableAnimation<TStateConfig>> {
public:
    tween::AnimationCurve curve = tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    TStateConfig normal;
    TStateConfig highlighted;
    TStateConfig pressed;
    TStateConfig disabled;
    TStateConfig selected;

    tasks::Task<> TransitionToNormal(float duration, tasks::CancellationToken token) override {
        return TransitionTo(normal, duration, std::move(token));
    }
    tasks::Task<> TransitionToHighlighted(float duration, tasks::CancellationToken token) override {
        return TransitionTo(highlighted, duration, std::move(token));
    }
    tasks::Task<> TransitionToPressed(float duration, tasks::CancellationToken token) override {
        return TransitionTo(pressed, duration, std::move(token));
    }
    tasks::Task<> TransitionToDisabled(float duration, tasks::CancellationToken token) override {
        return TransitionTo(disabled, duration, std::move(token));
    }
    tasks::Task<> TransitionToSelected(float duration, tasks::CancellationToken token) override {
        return TransitionTo(selected, duration, std::move(token));
    }

    tasks::Task<> TransitionTo(const TStateConfig& config, float duration, tasks::CancellationToken token) {
        // The routine holds the animation, so a button dropped mid-transition leaves it whole.
        return Run(this->shared_from_this(), config.IsEnabled ? config : normal, duration, std::move(token));
    }

protected:
    virtual void OnStartAnimation() {}
    virtual void OnEndAnimation() {}
    virtual void Sample(float t, const TStateConfig& config) = 0;

private:
    static tasks::Task<> Run(std::shared_ptr<SelectableAnimation> self, TStateConfig config, float duration,
                             tasks::CancellationToken token) {
        self->OnStartAnimation();
        if (duration <= 0.0f) {
            self->Sample(self->curve.Evaluate(1.0f), config);
            self->OnEndAnimation();
            co_return;
        }
        float t = 0.0f;
        while (true) {
            if (t >= 1.0f) {
                self->OnEndAnimation();
                co_return;
            }
            t += engine::Time::DeltaTime() / duration;
            self->Sample(self->curve.Evaluate(t), config);
            try {
                co_await tasks::NextFrame(token);
            } catch (const sys::OperationCanceledException&) {
                co_return;
            }
        }
    }
};

} // namespace Kavo::Selectables::Presentation
