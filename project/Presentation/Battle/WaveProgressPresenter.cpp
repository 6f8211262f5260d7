/*
 * Fills both numbers of the wave counter from a single subscription to the current wave; the
 * maximum is read again at each wave value. Without a text view or a living model nothing is
 * written.
 */
#include "Presentation/Battle/WaveProgressPresenter.h"

namespace Kavo::Ringfort::Presentation {

void WaveProgressPresenter::OnModelChanged(const sys::Ref<Level::ILevelWaveController>& model) {
    // Weak: the model's own property holds this subscription.
    std::weak_ptr<Level::ILevelWaveController> weak = model;
    ModelSubscriptions().Add(model->CurrentWave()->Subscribe([this, weak](const std::int32_t& wave) {
        auto waves = weak.lock();
        if (!waves || !waveNumberTextView) {
            return;
        }
        waveNumberTextView->Set(sys::Any(wave), 0);
        waveNumberTextView->Set(sys::Any(waves->MaxWave()), 1);
    }));
}

} // namespace Kavo::Ringfort::Presentation
