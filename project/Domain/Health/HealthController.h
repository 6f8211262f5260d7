// Current and maximum health with a derived death flag. Damage never goes below 0 and healing
// never above the maximum.
#pragma once

#include "Domain/Health/IHealthController.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::Health {

class HealthController final : public IHealthController {
public:
    explicit HealthController(float maxHealth);

    sys::Ref<rx::IReadOnlyReactiveProperty<float>> CurrentHealth() const override { return currentHealth_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> MaxHealth() const override { return maxHealth_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsDead() const override { return isDead_; }
    void SetMaxHealth(float maxHealth) override;
    void Damage(float damage) override;
    void Heal(float healPoints) override;
    void Reset() override;

private:
    void SetCurrent(float value);

    sys::Ref<rx::ReactiveProperty<float>> currentHealth_;
    sys::Ref<rx::ReactiveProperty<float>> maxHealth_;
    sys::Ref<rx::ReactiveProperty<bool>> isDead_;
};

} // namespace Kavo::Ringfort::Health
