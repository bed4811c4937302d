/*
 * Follows the target attached by the aim assist and, while it lives, measures the distance to it
 * per frame to keep MeleeModel.CanHit current. The blow itself goes to CharacterWeapons.
 */
#include "client/battle_actors/character/character_melee.h"

#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_model/model/player_self_model.h"
#include "common/content/weapon_content.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float AttackDistance = 2;

}  // namespace

void CharacterMelee::Init(PlayerSelfModel& playerSelfModel) {
    player = playerSelfModel.Shared();
    const auto isBlade = [](const auto& weapon) { return weapon->Content().weaponType == WeaponType::LightMelee; };
    // Without a light melee weapon nothing is followed, so CanHit is never written from here.
    if (std::ranges::none_of(player->WeaponsModel.Weapons, isBlade)) return;
    following = player->AutoAimModel.AttachedTarget.Subscribe([this](const auto& target) { OnTarget(target); });
}

void CharacterMelee::Deinit() {
    following.Dispose();
    measuring.Dispose();
}

void CharacterMelee::MeleeAttack() {
    if (!player) return;
    // The target may be null; the blow is still passed on, and without a distance test here.
    const auto target = player->AutoAimModel.AttachedTarget.Get();
    GetNode().Require<CharacterWeapons>().MeleeAttack(target.get());
}

void CharacterMelee::OnTarget(const std::shared_ptr<PlayerModelBase>& target) {
    if (!target || target->HealthModel.IsDead.Get()) {
        measuring.Dispose();
        return player->MeleeModel.CanHit.Set(false);
    }
    measuring = EveryFrame().Subscribe([this, target] {
        const Node* const body = target->RootObject();
        // A target without a body counts as out of reach, as does one at exactly 2.
        player->MeleeModel.CanHit.Set(body && glm::distance(body->Position(), GetNode().Position()) < AttackDistance);
    });
}

}  // namespace Tavrin::Ostra::Client
