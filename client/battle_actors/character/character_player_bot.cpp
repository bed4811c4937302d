/*
 * Carries a bot's character from one life to the next: Init ties the body to its model, PostInit
 * arms it, and Deinit disarms it and starts the timer that asks for a respawn. PostInit uses the
 * gateway that Init stores, so Init must come first. The subscriptions of one life sit in
 * `commonDisposable`; the respawn timer is held apart, since it has to outlast the clearing of
 * that group.
 */
#include "client/battle_actors/character/character_player_bot.h"

#include "client/battle_actors/bots/weapon_bot.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/player_model_base.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

CharacterPlayerBot::CharacterPlayerBot(WeaponBot& weapon, Node& weaponShootPoint)
    : movement(GetNode().Require<CharacterMovement>()),
      rotation(GetNode().Require<CharacterRotation>()),
      weapon(weapon),
      weaponShootPoint(weaponShootPoint) {}

void CharacterPlayerBot::Init(PlayerModelBase& model, BattleProxySystem& gateway) {
    battleProxySystem = gateway;
    autoRespawn.Dispose();
    rotation.SetRotationJoing(weaponShootPoint);
    ShowBody(model);
    MirrorMotion(movement, rotation);

    const PlayerWeaponsModel& arsenal = model.WeaponsModel;
    // A change in one flag reads all four again, so the end of a reload does not lift the limit
    // while the scope is still up.
    commonDisposable +=
        Merge(arsenal.Scope, arsenal.IsShooting, arsenal.IsReloading, arsenal.IsSwapping).Subscribe([this, &arsenal] {
            movement.SetWalkLimited(arsenal.Scope.Get() || arsenal.IsShooting.Get() || arsenal.IsReloading.Get() ||
                                    arsenal.IsSwapping.Get());
        });
    commonDisposable += rotation.LookAngle.Subscribe([this](float angle) { skin.LookAngle.Set(angle); });
}

void CharacterPlayerBot::PostInit(const BattleModel& battleModel, const SystemBattleConfig& systemBattleConfig) {
    const auto state = std::make_shared<PlayerDynamicWeaponModel>();
    weapon->Init(weaponShootPoint, state, battleModel, systemBattleConfig, *playerModel, *battleProxySystem, skin);
    state->Init();
    weapon->GetNode().SetParent(skin.ThirdPersonView->WeaponR);
    weapon->DrawWeapon();
    skin.WeaponId.Set(0);
    skin.WeaponType.Set(static_cast<int>(WeaponType::SMG));
    // Emitted after the id and type are set, so that a listener reads the new values.
    skin.ResetWeapons.Emit();

    commonDisposable += state->Reloading.Subscribe([this](bool reloading) { skin.Reloading.Set(reloading); });
    FollowSpeed();
}

void CharacterPlayerBot::Deinit() {
    movement.Move(Vec2(0));
    commonDisposable.Clear();
    weapon->Deinit();
    LeaveCorpse();
    // The body is hidden after four seconds and this fires after five, so the corpse is gone
    // before the respawn is asked for.
    autoRespawn = Timer(5000ms).Subscribe([this] {
        if (battleProxySystem && playerModel->HealthModel.IsDead.Get()) battleProxySystem->Respawn(*playerModel);
    });
}

// Deinit has to run first, because it starts the very respawn timer that is then cancelled.
void CharacterPlayerBot::ForceDeinit() {
    Deinit();
    DisableAutoRespawn();
    HideCorpseNow();
}

}  // namespace Tavrin::Ostra::Client
