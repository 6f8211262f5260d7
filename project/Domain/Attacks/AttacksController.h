// Applies the enemy's vulnerability to projectile hits, then the damage, then tells whoever
// reacts to hits (skills triggered by an attack source).
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "rx/Subject.h"

namespace Kavo::Ringfort::Attacks {

class AttacksController final : public IAttacksController {
public:
    AttacksController();

    sys::Ref<rx::IObservable<EnemyAttackedEvent>> OnEnemyAttacked() override { return onEnemyAttacked_; }
    void AddAttack(const std::string& source, const sys::Ref<Enemies::IEnemy>& enemy, float damage) override;
    void AddAttack(const std::string& source, const sys::Ref<Level::ILevelController>& levelController,
                   float damage) override;

private:
    sys::Ref<rx::Subject<EnemyAttackedEvent>> onEnemyAttacked_;
};

} // namespace Kavo::Ringfort::Attacks
