/*
 * Subscribes to the events of the room connection and passes each payload, converted to the
 * gateway's own type, to the matching method of the battle's driver. Connection changes take a
 * separate path: a drop leads to waiting or quitting depending on the room's state, a repair asks
 * for a snapshot, and the arrival of that snapshot makes the status Connected again. The
 * subscriptions share one group, so clearing it detaches the battle from the hub. Init must run
 * first, as the handlers work through the pointers it stores.
 */
#include "client/battle_flow/gateway/game_hub_binder.h"

#include "client/battle_flow/gateway/battle_proxy_system_online.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/battle_net/protocol/game_hub_proxy.h"
#include "client/core/logging/log_system.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

using Driver = BattleProxySystemOnline;

// An event as the gateway's payload. Most of them are the same fields in the same order.
template <class Data, class Event>
Data ToData(const Event& event) {
    // Payloads that already have the gateway's type, such as a plain id or a list of samples, are
    // passed on as they are.
    if constexpr (std::same_as<Data, Event>) {
        return event;
    } else {
        Data data;
        // Fills the payload by position. An event whose fields differ in order or need adjusting
        // wants a specialization like those below, since two swapped fields of one type would
        // compile without complaint.
        event.ApplyToOwnFields([&](const auto&... fields) { data = {fields...}; });
        return data;
    }
}

// Names each field and limits the direction to length 1: a vector of length 3 is shortened to 1,
// one of length 0.5 is kept.
template <>
OnDeadData ToData(const GameClientOnDeadResponse& event) {
    return {.EntityId = event.entityId,
            .KillerId = event.killerId,
            .WeaponContentId = event.weaponContentId,
            .WeaponGrade = event.weaponGrade,
            .HitDirection = ClampMagnitude(event.hitDirection, 1),
            .HitPoint = event.hitPoint};
}

// Pairs the fields by name, as HitZone goes into HitZoneType.
template <>
OnHitData ToData(const OnHitSync& event) {
    return {.AttackerId = event.AttackerId,
            .TargetId = event.TargetId,
            .Health = event.Health,
            .Armor = event.Armor,
            .HitPosition = event.HitPosition,
            .Damage = event.Damage,
            .HitZoneType = event.HitZone};
}

// The rotation is normalized here, so the handler receives a unit quaternion. SyncSelf does the
// same when it replays a missed respawn.
template <>
OnRespawnData ToData(const GameClientOnRespawnResponse& event) {
    return {event.entityId, event.position, glm::normalize(event.rotation), event.playerWeapons};
}

// Owner is deduced apart from Driver because a pointer to an inherited method has the base class's
// type. The payload type comes from the method's parameter with const and reference stripped, so
// choosing the method also chooses the conversion. Overrides are still reached through the
// pointer.
template <class Owner, class Data, class Event>
void Deliver(Driver& driver, void (Owner::*entry)(Data), const Event& event) {
    (driver.*entry)(ToData<std::remove_cvref_t<Data>>(event));
}

}  // namespace

void GameHubBinder::Init(GameHub& hub, BattleProxySystemOnline& driver, BattleModel& model) {
    // The pointers must be in place before the Bind calls, which use them at once.
    gameHub = &hub;
    battleProxySystemOnline = &driver;
    battleModel = &model;
    BindConnection();
    BindRoom();
    BindCombat();
    BindReplication();
}

template <class Event, class Entry>
void GameHubBinder::Forward(Event event, Entry entry) {
    // The method pointer is copied into the callback, while the driver is looked up through this
    // binder on each event, so the binder must outlive the subscription.
    disposable += gameHub->Proxy().Receive(event).Subscribe(
        [this, entry](const auto& payload) { Deliver(*battleProxySystemOnline, entry, payload); });
}

void GameHubBinder::BindConnection() {
    const HubStateWatcher& watcher = gameHub->HubStateWatcher;
    disposable += battleProxySystemOnline->ReinitNet.Subscribe([this] {
        // While the link is down, recovery belongs to OnRepaired, so a request to set the hub up
        // again is ignored.
        if (ConnectionStatus.Get() == ConnectionStatusValue::Connected) gameHub->ReInit();
    });
    // Skips the value held at the time of subscribing, so that Init cannot end the battle from
    // inside itself. The timer below looks at that state one frame later.
    disposable += watcher.CurrentState.Skip(1).Subscribe([this](PeerState state) { OnHubState(state); });
    disposable += FrameTimer(1).Subscribe([this, &watcher] { OnHubState(watcher.CurrentState.Get()); });
    // Lets through just the change to connected. If the hub is already connected, OnRepaired
    // returns at once because nothing was lost.
    disposable += watcher.IsConneted().Where(std::identity()).Subscribe([this] { OnRepaired(); });

    GameHubProxy& proxy = gameHub->Proxy();
    disposable += proxy.Receive(HubEvents::OnRejectReconnection).Subscribe([this] {
        battleProxySystemOnline->OnRejectReconnection();
    });
    disposable += proxy.Receive(HubEvents::OnSyncReconnection).Subscribe([this](const auto& snapshot) {
        battleProxySystemOnline->SyncReconnection(snapshot);
        // Set after the snapshot has been applied, so whoever watches the status finds the battle
        // up to date. From here on a new drop counts as a new loss.
        ConnectionStatus.Set(ConnectionStatusValue::Connected);
    });
}

void GameHubBinder::OnHubState(PeerState state) {
    // Each state other than Connected counts as a loss, but just the first one is handled.
    // ConnectionRepair has the same value as ConnectionLost, so a second drop before the snapshot
    // keeps the window and the quit timer of the first.
    if (state == PeerState::Connected || ConnectionStatus.Get() == ConnectionStatusValue::ConnectionLost) return;
    // Set before the driver is called, so a further state change during that call is not handled
    // as another loss.
    ConnectionStatus.Set(ConnectionStatusValue::ConnectionLost);
    if (battleModel->Room.State.Get() == RoomState::Battle) {
        battleProxySystemOnline->ConnectionLost();
    } else {
        battleProxySystemOnline->ConnectionLostForceQuit();
    }
}

void GameHubBinder::OnRepaired() {
    // The shared value also lets a second repair through when the link broke again before the
    // snapshot came, and the snapshot is then requested anew.
    if (ConnectionStatus.Get() != ConnectionStatusValue::ConnectionLost) return;
    LogSystem::Instance().Log("GameHub: Connection repaired. Waiting for sync data.");
    ConnectionStatus.Set(ConnectionStatusValue::ConnectionRepair);
    // Without a local player there is no user id to reconnect with.
    if (!battleModel->PlayerSelf) return battleProxySystemOnline->Quit(true);

    std::vector<std::string> userIds;
    for (const auto& [playerId, player] : battleModel->Players) userIds.push_back(player->UserId);
    gameHub->RuntimeReconnect(battleModel->PlayerSelf->UserId, userIds);
}

// The using directive makes the bare names below refer to hub events, while the Driver names are
// the methods that receive them.
void GameHubBinder::BindRoom() {
    using namespace HubEvents;
    Forward(OnSpawnCharacters, &Driver::OnSpawnCharacters);
    Forward(OnSpawnCharacter, &Driver::OnSpawnCharacter);
    Forward(OnChangeRoomState, &Driver::OnChangeRoomState);
    Forward(OnStartTimer, &Driver::OnStartTimer);
    Forward(OnBattleTimer, &Driver::OnBattleTimer);
    Forward(OnTeamPointsChanged, &Driver::OnTeamPointsChanged);
    Forward(OnPointStatus, &Driver::OnPointStatus);
    Forward(OnBattleEnd, &Driver::OnBattleEnd);
    Forward(OnDisconnected, &Driver::OnDisconnected);
    Forward(OnConnectionRepair, &Driver::OnConnectionRepair);
    Forward(OnLeave, &Driver::OnLeave);
}

void GameHubBinder::BindCombat() {
    using namespace HubEvents;
    Forward(OnHit, &Driver::OnHit);
    Forward(OnDead, &Driver::OnDead);
    Forward(OnRespawn, &Driver::OnRespawn);
    Forward(OnHeal, &Driver::OnHeal);
    Forward(OnUsingMedKits, &Driver::OnUsingMedKits);
    Forward(OnUpdateStatsDamage, &Driver::OnUpdateStatsDamage);
    Forward(OnUpdateStatsKills, &Driver::OnUpdateStatsKills);
    Forward(OnUpdateStatsDeath, &Driver::OnUpdateStatsDeath);
    Forward(OnUpdateStatsPoints, &Driver::OnUpdateStatsPoints);
    Forward(OnBattleEvent, &Driver::OnBattleEvent);
    Forward(OnConsumableItemsChanged, &Driver::OnConsumableItemsChanged);
    Forward(OnConsumableCoolDownTimer, &Driver::OnConsumableCoolDownTimer);
    Forward(OnStartThrowGrenade, &Driver::OnStartThrowGrenade);
    Forward(OnThrowGrenade, &Driver::OnThrowGrenade);
    Forward(OnDetonateGrenade, &Driver::OnDetonateGrenade);
    // The event and the method have different names here and in the next line, so matching them by
    // name alone would miss both.
    Forward(OnDropWeapon, &Driver::OnWeaponDrop);
    Forward(OnRemoveDropWeapon, &Driver::OnRemoveWeaponDrop);
    // Bound by hand because the method takes three separate arguments, whereas Forward delivers
    // one payload.
    disposable += gameHub->Proxy().Receive(OnPickUpWeapon).Subscribe([this](const auto& weapon) {
        battleProxySystemOnline->OnPickUpWeapon(weapon.weaponContentId, weapon.weaponSkinId, weapon.grade);
    });
}

// The methods named here just emit on the driver's model, so the effect of these events depends on
// who has subscribed there.
void GameHubBinder::BindReplication() {
    using namespace HubEvents;
    Forward(OnUpdateMovement, &Driver::OnUpdateMovement);
    Forward(OnUpdateRotation, &Driver::OnUpdateRotation);
    Forward(OnUpdateLook, &Driver::OnUpdateLook);
    Forward(OnShoot, &Driver::OnShoot);
    Forward(OnShootImpact, &Driver::OnShootImpact);
    Forward(OnSetWeapon, &Driver::OnSetWeapon);
    Forward(OnDisableWeapon, &Driver::OnDisableWeapon);
    Forward(OnSetCrouch, &Driver::OnSetCrouch);
    Forward(OnJump, &Driver::OnJump);
    Forward(OnGrounded, &Driver::OnGrounded);
    Forward(OnReloading, &Driver::OnReloading);
    Forward(IsShooting, &Driver::OnIsShooting);
}

}  // namespace Tavrin::Ostra::Client
