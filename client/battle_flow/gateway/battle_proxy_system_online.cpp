/*
 * Carries the local player's actions to the room through the net proxy and turns the room's events
 * into changes of weapons, grenade views, drops and spawn points. A lost connection opens an error
 * window and starts a quit timer. The snapshot that follows a repair is applied player by player,
 * mostly through the same handlers that serve live events, and then calls the wait off. Respawn
 * requests repeat until the model stops waiting for one. Leaving, a rejected reconnection and a
 * run-out wait all end in Quit, which cleans up before it tells its listeners.
 */
#include "client/battle_flow/gateway/battle_proxy_system_online.h"

#include <algorithm>

#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_actors/consumables/grenade_pool.h"
#include "client/battle_actors/replication/character_net_external.h"
#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_flow/drops/drop_items_factory.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/scene/battle_camera_controller.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/events/events_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/front_door/service_windows.h"
#include "common/hub_protocol/game_hub_events.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

// Pause between two respawn requests; see Respawn for what ends the repetition.
constexpr Duration RespawnRetryPeriod = 3000ms;

// Writes totals, not differences, so applying the same snapshot twice changes nothing and score
// events missed during an outage need no replay.
void SyncStatistics(PlayerStatisticsModel& statistics, const StatisticSync& sync) {
    statistics.Damage.Set(sync.Damage);
    statistics.Kills.Set(sync.Kills);
    statistics.Deaths.Set(sync.Death);
    statistics.Points.Set(sync.Points);
}

}  // namespace

// The base class and the Model member are given the same object. The arguments are kept by
// reference, so they must outlive this gateway.
BattleProxySystemOnline::BattleProxySystemOnline(IBattleNetProxy& battleNetProxy, BattleModel& battleModel,
                                                 const BattleMatchController& battleMatchController,
                                                 BattleCameraController& battleCameraController,
                                                 BattleProxySystemOnlineModel& model,
                                                 DropItemsFactory& dropItemsFactory)
    : BattleProxySystem(model),
      Model(model),
      battleNetProxy(battleNetProxy),
      battleModel(battleModel),
      battleMatchController(battleMatchController),
      battleCameraController(battleCameraController),
      dropItemsFactory(dropItemsFactory) {}

void BattleProxySystemOnline::Init() {
    // First ends the subscription after one match, so a room that enters Battle again does not
    // report a second join. If Deinit comes before the battle starts, no join is reported.
    joinReport = Model.OnChangeRoomState.Where([](const auto& change) { return change.State == RoomState::Battle; })
                     .First()
                     .Subscribe([] { PelmoSystem::Instance().SendEvent(PelmoEvent::BattleJoined); });
}

// Drops the timers because their callbacks hold this gateway. It can run from within the auto-quit
// timer's own callback, by way of Quit, and a second call finds no grenades left to discard.
void BattleProxySystemOnline::Deinit() {
    BattleProxySystem::Deinit();
    autoQuitInDisconnected.Dispose();
    respawnRetry.Dispose();
    joinReport.Dispose();
    DiscardGrenades();
}

Task<bool> BattleProxySystemOnline::JoinBattle(const std::string& userId, const std::string& roomId,
                                               const std::string& modeId, const std::string& locationId,
                                               bool reconnection, bool isRuntime) {
    // A reconnection needs just the user id, and a running battle the room id as well. The mode
    // and location matter for the plain join alone.
    if (reconnection) return battleNetProxy.ReconnectToRoom(userId);
    if (isRuntime) return battleNetProxy.JoinBattleRuntime(userId, roomId);
    return battleNetProxy.JoinBattle(userId, roomId, modeId, locationId);
}

void BattleProxySystemOnline::Hit(int /*attakerId*/, int targetId, float distance, const std::string& contentWeaponId,
                                  HitZoneType hitZoneType, Vec3 hitPosition, Vec3 hitDirection) {
    // The fields are filled by position, with the direction before the position, the reverse of
    // this method's parameters. Both are Vec3, so a swap would compile unnoticed. The attacker's
    // id is not sent.
    battleNetProxy.Hit({distance, hitDirection, hitPosition, hitZoneType, targetId, contentWeaponId});
}

void BattleProxySystemOnline::GrenadeHit(int /*attakerId*/, int targetId, float distance, Vec3 hitPosition,
                                         Vec3 hitDirection) {
    // Here the position goes before the direction, unlike in Hit.
    battleNetProxy.GrenadeHit(targetId, distance, hitPosition, hitDirection);
}

Task<BattlePurchaseResponse> BattleProxySystemOnline::PurchaseBattleItem(std::string storeItemId) {
    return battleNetProxy.PurchaseBattleItem(std::move(storeItemId));
}

void BattleProxySystemOnline::ThrowGrenade(Vec3 direction, Vec3 position, Quat rotation, const std::string& guid) {
    battleNetProxy.ThrowGrenade(direction, position, rotation, guid);
}

void BattleProxySystemOnline::InPointStay(bool val) {
    // Remembered so that SyncSelf can tell the room again after an outage.
    isInPoint = val;
    battleNetProxy.InPointStay(val);
}

void BattleProxySystemOnline::Respawn(PlayerModelBase& playerModel) {
    // The check for PlayerSelf must stay ahead of the reads through it, and it also covers the
    // Spawn call below, which dereferences PlayerSelf on each tick.
    const auto isWaiting = [this] {
        return battleModel.Room.State.Get() == RoomState::Battle && battleModel.PlayerSelf &&
               battleModel.PlayerSelf->HealthModel.TryRespaw;
    };
    // The first request goes out at once and the next ones every 3000 ms. TakeWhile ends the
    // series at the first tick where the battle is over, the local player is gone or TryRespaw is
    // unset, so a later wait needs a new call.
    Spawn(playerModel);
    respawnRetry =
        Interval(RespawnRetryPeriod).TakeWhile(isWaiting).Subscribe([this] { Spawn(*battleModel.PlayerSelf); });
}

// Draws a new point on each call, so a retry is not tied to a point that was refused. When all
// points are taken the controller falls back to the player's own one, so there is still a pose to
// send. The point is announced as engaged before the respawn is requested.
void BattleProxySystemOnline::Spawn(const PlayerModelBase& playerModel) {
    const SpawnPoint& point = battleMatchController.GetRandomSpawnPoint(playerModel);
    battleNetProxy.SpawnPointEngaged(point.Index);
    battleNetProxy.Respawn(point.PointTransform().Position(), point.PointTransform().Rotation());
}

void BattleProxySystemOnline::Leave() {
    // The room is told first, because Quit tears down the battle on this side.
    battleNetProxy.LeaveBattle();
    Quit(false);
}

void BattleProxySystemOnline::Quit(bool error) {
    // Runs before the event, so listeners of LeaveBattleRequested find no timer or grenade of this
    // gateway still active.
    Deinit();
    LeaveBattleRequested.Emit(error);
}

void BattleProxySystemOnline::OnRejectReconnection() {
    Model.OnRejectReconnection.Emit();
    Quit(true);
}

void BattleProxySystemOnline::JumpReactionHandler(const OnJumpData& syncData) {
    EventsSystem::Instance().Publish(PlayerJumpEventArgs{syncData.EntityId});
}

// Used when the link drops while the room is not in the Battle state. Unlike ConnectionLost it
// opens no window and waits for nothing.
void BattleProxySystemOnline::ConnectionLostForceQuit() {
    LogSystem::Instance().Log("Battle : Connection lost, but the battle has competed. So get out of the battle.");
    Quit(true);
}

void BattleProxySystemOnline::ConnectionLost() {
    LogSystem::Instance().Log("Battle : Connection lost. Trying to reconnect.");
    UISystem::Instance().Open<UIBattleEnternetError>();
    // The time left is read once, at the moment of the loss: with 90 seconds to go, the player is
    // taken out after 90 seconds unless SyncReconnection disposes of the timer earlier.
    autoQuitInDisconnected = Timer(Seconds(battleModel.Room.Timeleft.Get())).Subscribe([this] { Quit(true); });
    // Their detonations will not be heard of.
    DiscardGrenades();
}

void BattleProxySystemOnline::SyncReconnection(const GameClientOnSyncReconnectionResponse& syncData) {
    // One entry that cannot be applied must not leave the player behind the error window.
    for (const ReconnectionData& entry : syncData.data) {
        const auto player = battleModel.FindPlayer(entry.PlayerId);
        // Players that the model does not hold are skipped, not created.
        if (!player) continue;
        // The snapshot lists the full set of weapons for the local player alone; another player's
        // entry names just the weapon in hand.
        Guarded(
            [&] { player->IsSelf ? SyncSelf(entry, syncData.selfPlayerWeapons) : SyncOtherPlayer(*player, entry); });
        // Stands outside the guard, so the scores are brought up to date even when the character
        // could not be.
        SyncStatistics(player->StatisticsModel, entry.Statistic);
    }
    Guarded([&] { SyncDrops(syncData.dropItemsData); });

    LogSystem::Instance().Log("Battle : Sync data received. Continue playing.");
    UISystem::Instance().CloseWindow(UIBattleEnternetError::Id);
    // Without this the timer started by ConnectionLost would still end the battle, although the
    // link is back.
    autoQuitInDisconnected.Dispose();
    LoadingScreen::SayFinished();
}

void BattleProxySystemOnline::SyncOtherPlayer(PlayerModelBase& player, const ReconnectionData& entry) {
    // Without a replicant character nothing of the entry is applied here, not even Active.
    auto* character = player.VisualControllerAs<ReplicantPlayerVisualController>();
    if (!character) return;
    PlayerHealthModel& health = player.HealthModel;
    player.Active.Set(entry.Active);

    if (entry.IsDead) {
        // A death that was already shown must not be played out a second time.
        if (health.IsDead.Get()) return;
        character->CharacterNetExternal().Die();
        health.Health.Set(0);
        health.IsDead.Set(true);
        player.Deinit();
        character->Deinit();
        // Its fall was not seen, so there is no corpse to leave.
        return character->ForceDeinit();
    }
    character->Init();
    character->CharacterNetExternal().Place(entry.Movement.Position, entry.Rotation.Rotation);
    health.Health.Set(entry.Health);
    health.IsDead.Set(false);
    player.Spawned.Set(true);
    // Crouch, weapon and movement go through the handlers of live events, so whoever listens to
    // the model needs no separate path for a snapshot. They come after Init and Spawned, when the
    // character is set up again.
    OnSetCrouch({entry.PlayerId, entry.IsCrouch});
    OnSetWeapon({entry.PlayerId, entry.Weapon});
    // The outer braces make a list, the inner ones its single sample: direction, player id,
    // position.
    OnUpdateMovement({{entry.Movement.Direction, entry.PlayerId, entry.Movement.Position}});
}

// Expects PlayerSelf to be set, since the caller comes here for the local player's entry. A missed
// respawn is replayed first, then health and position are overwritten, then either the death or
// the inventory is settled.
void BattleProxySystemOnline::SyncSelf(const ReconnectionData& entry, const std::vector<PlayerWeapon>& weapons) {
    PlayerSelfModel& self = *battleModel.PlayerSelf;
    PlayerHealthModel& health = self.HealthModel;
    auto* character = self.VisualControllerAs<PlayerSelfNetVisualController>();
    if (!character) return;

    // The room has granted a respawn, but its answer was lost with the link.
    if (entry.Health > 0 && health.IsDead.Get()) {
        // Builds the same payload as a live respawn event, including the normalized rotation.
        OnRespawn({self.PlayerId, entry.Movement.Position, glm::normalize(entry.Rotation.Rotation), weapons});
    }
    // Written after the replayed respawn so that the snapshot has the last word: a player who
    // respawned and was then hit down to 40 ends at 40.
    health.Health.Set(entry.Health);
    character->Body().SetPosition(entry.Movement.Position);
    if (entry.Health <= 0) {
        health.IsDead.Set(true);
        character->ForceDeinit();
        battleCameraController.ResetCameraTarget();
        // Requests made during the outage may not have arrived, so a player who was waiting starts
        // asking again.
        if (health.TryRespaw) Respawn(self);
        return;
    }

    character->ReportAfresh();
    // Repeats the last known value, as a change reported while the link was down may have been
    // lost.
    battleNetProxy.InPointStay(isInPoint);
    for (const PlayerWeapon& weapon : weapons) {
        // Compares by content id and adds just what is missing: with a rifle in the model and a
        // rifle and a pistol in the snapshot, only the pistol is picked up.
        if (std::ranges::count(self.WeaponsModel.Weapons, weapon.WeaponContentId,
                               &PlayerWeaponModel::WeaponContentId) == 0) {
            OnPickUpWeapon(weapon.WeaponContentId, weapon.CurrentSkinId.value_or(""), weapon.CurrentGrade);
        }
    }
}

// Applies the difference and leaves matching views alone: with g1 and g2 shown and g2 and g3 in
// the snapshot, g1 is removed, g3 created and g2 untouched. The list of shown ids is a copy, so
// removing drops does not disturb the loop.
void BattleProxySystemOnline::SyncDrops(const std::vector<WeaponDropItemData>& drops) {
    const std::vector<std::string> shown = dropItemsFactory.GetDropsGuids();
    for (const std::string& guid : shown) {
        if (std::ranges::count(drops, guid, &WeaponDropItemData::Guid) == 0) OnRemoveWeaponDrop(guid);
    }
    for (const WeaponDropItemData& drop : drops) {
        if (std::ranges::count(shown, drop.Guid) == 0) OnWeaponDrop(drop);
    }
}

void BattleProxySystemOnline::OnThrowGrenade(const OnThrowGrenadeData& data) {
    BattleProxySystem::OnThrowGrenade(data);
    // A repeated event for a grenade in flight must not rent a second view, which would replace
    // the first in the map.
    if (grenadeViews.contains(data.Guid)) return;

    GrenadeView& grenade = PoolSystem::Instance().GrenadeReplicantPool.Get()->Rent();
    grenade.GetNode().SetPose(data.Position, glm::normalize(data.Rotation));
    grenade.Init();
    // Limits the throw's strength: a direction of length 5 is cut to 2, one of length 1.5 stays as
    // it is.
    grenade.Throw(ClampMagnitude(data.Direction, 2));
    grenadeViews[data.Guid] = grenade;
}

// The view goes back to its pool, and so must be forgotten here.
void BattleProxySystemOnline::OnDetonateGrenade(const std::string& guid) {
    // Takes the entry out before the detonation, so DiscardGrenades cannot reach the view
    // afterwards. An unknown id yields an empty node and is ignored.
    const auto flying = grenadeViews.extract(guid);
    if (flying && flying.mapped()) flying.mapped()->Detonate();
}

void BattleProxySystemOnline::DiscardGrenades() {
    // The map is emptied before the first Discard, so anything called from there sees no stale
    // entries, and a second call does nothing.
    for (const auto& [guid, grenade] : std::exchange(grenadeViews, {})) {
        if (grenade) grenade->Discard();
    }
}

void BattleProxySystemOnline::OnSpawnPointEngaged(int index) {
    // DrawFreePoint passes over points marked this way. The index is the point's own number, not
    // its place in the list, and an unknown one fails.
    battleMatchController.GetSpawnPoint(index).Engaged = true;
}

void BattleProxySystemOnline::OnWeaponDrop(const OnWeaponDropItemData& data) {
    dropItemsFactory.CreateWeaponDropItem(data);
}

void BattleProxySystemOnline::OnRemoveWeaponDrop(const std::string& dropGuid) {
    dropItemsFactory.RemoveDrop(dropGuid);
}

void BattleProxySystemOnline::OnPickUpWeapon(const std::string& weaponContentId, const std::string& weaponSkinId,
                                             int grade) {
    // Without a local player the weapon is dropped silently. StockWeapon takes the grade before
    // the skin, the reverse of this method.
    if (battleModel.PlayerSelf)
        PickUpWeapon(*battleModel.PlayerSelf, StockWeapon(weaponContentId, grade, weaponSkinId));
}

}  // namespace Tavrin::Ostra::Client
