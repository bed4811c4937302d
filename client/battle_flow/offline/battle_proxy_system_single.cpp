/*
 * Carries the traffic of the offline battle both ways. Actions of the players go to the referee
 * behind IBattleSingleProxy, and its answers come back through the On methods, which create or
 * remove drops, hand over weapons and stop the fighters. Spawn points are chosen here, since the
 * referee expects a finished position and rotation.
 */
#include "client/battle_flow/offline/battle_proxy_system_single.h"

#include "client/battle_actors/bots/core_bot_system.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/character/character_player_bot.h"
#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_flow/drops/drop_items_factory.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_model/model/battle_model_team.h"

namespace Tavrin::Ostra::Client {

namespace {

// Puts a bot out of action without removing it from the scene: it loses its weapon and its hit
// handling, gets a zero move and no longer respawns by itself.
void StandDown(BotPlayerVisualController& bot) {
    bot.DeinitWeapon();
    bot.CharacterSkin().ThirdPersonView->CharacterHits().Deinit();
    bot.CharacterControl().Move(Vec2(0));
    bot.CharacterPlayerBot().DisableAutoRespawn();
}

}  // namespace

void BattleProxySystemSingle::UseMedKit(PlayerModelBase& playerModel) {
    // The referee's call names no player and serves the local one, so a request for a bot must
    // stop here or it would spend the local player's med kit.
    if (playerModel.IsSelf) battleSingleProxy.UseMedKit();
}

void BattleProxySystemSingle::Hit(int attakerId, int targetId, float distance, const std::string& contentWeaponId,
                                  HitZoneType hitZoneType, Vec3 hitPosition, Vec3 hitDirection) {
    // The attacker travels beside the record, which itself names only the target.
    battleSingleProxy.Hit(attakerId, {.Distance = distance,
                                      .HitDirection = hitDirection,
                                      .HitPosition = hitPosition,
                                      .HitZone = hitZoneType,
                                      .TargetId = targetId,
                                      .WeaponContentId = contentWeaponId});
}

void BattleProxySystemSingle::GrenadeHit(int attakerId, int targetId, float distance, Vec3 hitPosition,
                                         Vec3 hitDirection) {
    battleSingleProxy.GrenadeHit(attakerId, targetId, distance, hitPosition, hitDirection);
}

Task<BattlePurchaseResponse> BattleProxySystemSingle::PurchaseBattleItem(std::string storeItemId) {
    return battleSingleProxy.PurchaseBattleItem(std::move(storeItemId));
}

void BattleProxySystemSingle::Respawn(PlayerModelBase& playerModel) {
    // Respawns count only while the room is in battle. The local player must exist too, because
    // its team is read next.
    if (battleModel.Room.State.Get() != RoomState::Battle || !battleModel.PlayerSelf) return;

    // The first point of the local player's team is its own.
    const int spared = playerModel.Team == battleModel.PlayerSelf->Team ? 1 : 0;
    // The local player gets its specific point and the others a random one. A bot on the local
    // player's team passes 1 as the limit, a bot on the other team passes 0.
    SpawnPoint& point = playerModel.IsSelf ? battleMatchController.GetSpecificSpawnPoint(playerModel)
                                           : battleMatchController.GetRandomSpawnPointWithLimits(playerModel, spared);
    // Those who fell to one grenade return in one frame, before the point can notice the first of them.
    if (playerModel.HealthModel.IsDead.Get()) point.Engaged = true;
    battleSingleProxy.Respawn(playerModel, point.PointTransform().Position(), point.PointTransform().Rotation());
}

void BattleProxySystemSingle::Quit(bool error) {
    PreLeaveBattleRequested.Emit(error);
    // Falls between the two signals: listeners of the first still find the battle running,
    // listeners of the second find this gateway already shut down.
    Deinit();
    LeaveBattleRequested.Emit(error);
}

void BattleProxySystemSingle::OnBattleEnd(const OnBattleEndData& data) {
    BattleProxySystemOffline::OnBattleEnd(data);
    coreBotSystem.Deinit();
    for (const auto& [playerId, player] : battleModel.Players) {
        // The local player merely ceases fire, while a bot is stood down completely. A player
        // whose controller is neither of the two types is passed over.
        if (const auto* self = player->VisualControllerAs<PlayerSelfVisualController>())
            self->CharacterWeapons().HoldFire();
        if (auto* bot = player->VisualControllerAs<BotPlayerVisualController>()) StandDown(*bot);
    }
}

void BattleProxySystemSingle::OnWeaponDrop(const OnWeaponDropItemData& data) {
    dropItemsFactory.CreateWeaponDropItem(data);
}

void BattleProxySystemSingle::OnRemoveWeaponDrop(const std::string& dropGuid) {
    dropItemsFactory.RemoveDrop(dropGuid);
}

void BattleProxySystemSingle::OnPickUpWeapon(const std::string& weaponContentId, const std::string& weaponSkinId,
                                             int grade) {
    // PlayerSelf is dereferenced unchecked, so it has to exist; the referee's CollectDrop makes
    // sure of that before it calls.
    PickUpWeapon(*battleModel.PlayerSelf, StockWeapon(weaponContentId, grade, weaponSkinId));
}

}  // namespace Tavrin::Ostra::Client
