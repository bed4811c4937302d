/*
 * Construction starts a new player, enters an offline battle and takes the bots' weapons away. The
 * other methods then bring about one event each, through the battle's gateway or the player's own
 * model. Wound and Kill need at least one enemy in the battle.
 */
#include "tests/support/staged_battle.h"

#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/persistence/user_local_settings_system.h"

namespace Tavrin::Ostra::Client {
namespace {

RoomBattle& Begin(GameTest& game) {
    game.StartAsNewPlayer();
    game.Step(5);
    game.System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    return StartOfflineBattle(game);
}

}  // namespace

// Battle is declared before Self, whose initialiser reads the player from it.
StagedBattle::StagedBattle(GameTest& test) : Battle(Begin(test)), game(test) {
    for (const auto& bot : Battle.Model->OtherPlayers)
        bot->VisualControllerAs<BotPlayerVisualController>()->DeinitWeapon();
    game.StepFor(1s);
}

void StagedBattle::Hold(const std::shared_ptr<PlayerOtherModel>& bot, Vec2 offset) {
    // Place and facing are worked out once, so the bot keeps its spot even if the player moves on.
    // An offset of {1, 5} is one unit to the right and five ahead, facing back.
    const Node& body = *Self->RootObject();
    holding += EveryFrame(Phase::Physics)
                   .Subscribe([bot, place = body.TransformPoint({offset.x, 0, offset.y}), facing = -body.Forward()] {
                       if (bot->RootObject() && !bot->HealthModel.IsDead.Get())
                           bot->RootObject()->SetPose(place, LookRotation(facing));
                   });
}

// Takes the health that remains, not the damage.
void StagedBattle::Wound(int healthLeft) {
    Battle.Gateway->OnHit(
        {.AttackerId = Battle.Model->EnemyPlayers[0]->PlayerId, .TargetId = Self->PlayerId, .Health = healthLeft});
}

void StagedBattle::Kill() {
    const PlayerOtherModel& killer = *Battle.Model->EnemyPlayers[0];
    // With no armour and one point of health, a hit of 1 is enough to kill.
    Self->HealthModel.Armor.Set(0);
    Self->HealthModel.Health.Set(1);
    Battle.Gateway->Hit(killer.PlayerId, Self->PlayerId, 1, killer.WeaponsModel.Weapons[0]->WeaponContentId,
                        HitZoneType::Body, Self->RootObject()->Position() + Axis::Up, Axis::Forward);
}

void StagedBattle::Finish(TeamType winner) {
    Battle.Gateway->OnBattleEnd({.Stats = {}, .VictoryTeam = winner});
}

PlayerWeaponSlotModel& StagedBattle::SlotInHand() const {
    return *Self->WeaponsModel.GetSlotModel(Self->WeaponsModel.CurrentSlot.Get());
}

}  // namespace Tavrin::Ostra::Client
