#include "Domain/Health/HealthController.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Ringfort::Health {

HealthController::HealthController(float maxHealth)
    : currentHealth_(sys::MakeRef<rx::ReactiveProperty<float>>(maxHealth)),
      maxHealth_(sys::MakeRef<rx::ReactiveProperty<float>>(maxHealth)),
      isDead_(sys::MakeRef<rx::ReactiveProperty<bool>>(maxHealth <= 0.0f)) {}

void HealthController::SetCurrent(float value) {
    currentHealth_->SetValue(value);
    // A property notifies only on change, so a dead target hit again raises nothing new.
    isDead_->SetValue(value <= 0.0f);
}

void HealthController::SetMaxHealth(float maxHealth) {
    maxHealth_->SetValue(maxHealth);
    SetCurrent(maxHealth);
}

void HealthController::Damage(float damage) {
    // A NaN hit is no hit: it would otherwise make the health NaN, neither dead nor alive.
    if (std::isnan(damage)) {
        return;
    }
    SetCurrent(std::max(currentHealth_->Value() - damage, 0.0f));
}

void HealthController::Heal(float healPoints) {
    if (std::isnan(healPoints)) {
        return;
    }
    SetCurrent(std::min(currentHealth_->Value() + healPoints, maxHealth_->Value()));
}

void HealthController::Reset() {
    SetCurrent(maxHealth_->Value());
}

} // namespace Kavo::Ringfort::Health
