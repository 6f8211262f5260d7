/*
 * Takes hits from their sources to the health they reduce. A hit on an enemy damages its health
 * and then publishes an event, while a hit on the player goes straight to the level's player
 * health and publishes nothing.
 */
#include "Domain/Attacks/AttacksController.h"

#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/IdLists.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Enemies/IEnemy.h"
#include "Domain/Level/ILevelController.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::Attacks {

using Constants::AttackSourceIds;
using Constants::StatIds;

namespace {

float Vulnerable(const Enemies::IEnemy& enemy, const char* statId, float damage) {
    if (const auto* stat = enemy.Stats().find(statId)) {
        (*stat)->Process(damage);
    }
    return damage;
}

} // namespace

AttacksController::AttacksController() : onEnemyAttacked_(sys::MakeRef<rx::Subject<EnemyAttackedEvent>>()) {}

void AttacksController::AddAttack(const std::string& source, const sys::Ref<Enemies::IEnemy>& enemy,
                                  float damage) {
    if (!enemy) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'enemy')");
    }
    // The two lists hold projectile ids only, so "TapDamage" and "FlamerBurn" match neither
    // branch.
    if (Constants::Contains(AttackSourceIds::Flamer::All, source)) {
        damage = Vulnerable(*enemy, StatIds::Enemy::FlamerDamageVulnerability, damage);
    }
    if (Constants::Contains(AttackSourceIds::Gunner::All, source)) {
        damage = Vulnerable(*enemy, StatIds::Enemy::GunnerDamageVulnerability, damage);
    }
    // Damage comes before the event, so subscribers see the health as the hit left it, a killed
    // enemy included.
    enemy->Health()->Damage(damage);
    onEnemyAttacked_->OnNext(EnemyAttackedEvent{source, enemy});
}

// The source goes unused here, as no event is sent that could carry it.
void AttacksController::AddAttack(const std::string&,
                                  const sys::Ref<Level::ILevelController>& levelController, float damage) {
    if (!levelController) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'levelController')");
    }
    levelController->PlayerHealth()->Damage(damage);
}

} // namespace Kavo::Ringfort::Attacks
