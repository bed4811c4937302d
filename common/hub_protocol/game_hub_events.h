// Everything that a room tells a client: each event's code and what it carries.
#pragma once

#include <cstdint>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable.h"

namespace Tavrin::Ostra::Client {

// The payload is the event's one argument, or Unit for none, unless it is spread: then each field is an argument.
template <class Payload, bool IsSpread = false>
struct HubEvent {
    // The number that identifies the event between room and client. The payload is part of the
    // type alone, so this is the one value that an event object holds.
    std::uint8_t Code;
};

// Marks a record whose fields become separate arguments: OnHeal gives an entity id and a health
// value, while OnSpawnCharacter, which is not spread, gives one SpawnData.
template <class Payload>
using SpreadHubEvent = HubEvent<Payload, true>;

// One plain value about one entity. Aliases with the same T are the same type: the responses for
// jumping and reloading are both EntityValue<bool>, so overloads cannot tell them apart, and the
// event's code has to.
template <class T>
struct EntityValue {
    int entityId = 0;
    // The braces start the value at false or 0, which a plain declaration of a bool or int would
    // not do.
    T val{};
    RECORD_FIELDS(entityId, val)
};

// Like EntityValue, but for a record or a list of records, and with the field named `sync`.
template <class T>
struct EntitySync {
    int entityId = 0;
    T sync;
    RECORD_FIELDS(entityId, sync)
};

using GameClientOnShootImpactResponse = EntitySync<std::vector<ShootSync>>;
using GameClientOnSetWeaponResponse = EntitySync<WeaponSync>;
using GameClientOnSetCrouchResponse = EntityValue<bool>;
using GameClientOnJumpResponse = EntityValue<bool>;
using GameClientOnGroundedResponse = EntityValue<bool>;
using GameClientOnReloadingResponse = EntityValue<bool>;
using GameClientIsShootingResponse = EntityValue<bool>;
using GameClientOnUsingMedKitsResponse = EntityValue<bool>;
using GameClientOnUpdateStatsDamageResponse = EntityValue<int>;
using GameClientOnUpdateStatsKillsResponse = EntityValue<int>;
using GameClientOnUpdateStatsDeathResponse = EntityValue<int>;
using GameClientOnUpdateStatsPointsResponse = EntityValue<int>;

// The client's own player comes in a record of its own, apart from the list of spawned characters.
// As the event is spread, a handler gets the two as separate arguments.
struct GameClientOnSpawnCharactersResponse {
    SelfPlayerData selfPlayerData;
    std::vector<SpawnData> spawnData;
    RECORD_FIELDS(selfPlayerData, spawnData)
};

struct GameClientOnChangeRoomStateResponse {
    int timer = 0;
    RoomState state{};
    RECORD_FIELDS(timer, state)
};

// Brings the place, the rotation and the weapons together, so a handler can set up the character
// again from this one event.
struct GameClientOnRespawnResponse {
    int entityId = 0;
    Vec3 position{0};
    Quat rotation;
    std::vector<PlayerWeapon> playerWeapons;
    RECORD_FIELDS(entityId, position, rotation, playerWeapons)
};

// Tells who died, by whose hand and with what. The weapon is given by content id and grade, not as
// a weapon record, so its other details have to be looked up in the content.
struct GameClientOnDeadResponse {
    int entityId = 0;
    int killerId = 0;
    std::string weaponContentId;
    int weaponGrade = 0;
    Vec3 hitPoint{0};
    Vec3 hitDirection{0};
    RECORD_FIELDS(entityId, killerId, weaponContentId, weaponGrade, hitPoint, hitDirection)
};

struct GameClientOnHealResponse {
    int entityId = 0;
    int health = 0;
    RECORD_FIELDS(entityId, health)
};

struct GameClientOnBattleEndResponse {
    std::vector<EndBattleStats> stats;
    TeamType victoryTeam{};
    RECORD_FIELDS(stats, victoryTeam)
};

struct GameClientOnConnectionRepairResponse {
    int entityId = 0;
    bool needRespawn = false;
    RECORD_FIELDS(entityId, needRespawn)
};

// Carries the state that a returning client has to rebuild: its own player, the list of
// reconnection records, the weapons lying dropped and the weapons it holds itself.
struct GameClientOnSyncReconnectionResponse {
    SelfPlayerData selfPlayerData;
    std::vector<ReconnectionData> data;
    std::vector<WeaponDropItemData> dropItemsData;
    std::vector<PlayerWeapon> selfPlayerWeapons;
    RECORD_FIELDS(selfPlayerData, data, dropItemsData, selfPlayerWeapons)
};

struct GameClientOnConsumableItemsChangedResponse {
    ConsumableType type{};
    int avalibleAmount = 0;  // In hand.
    int Amount = 0;
    RECORD_FIELDS(type, avalibleAmount, Amount)
};

struct GameClientOnTeamPointsChangedResponse {
    // A plain int here, whereas the events for the battle's end and for point status use TeamType.
    // Code that compares them has to convert.
    int teamType = 0;
    int count = 0;
    RECORD_FIELDS(teamType, count)
};

struct GameClientOnConsumableCoolDownTimerResponse {
    ConsumableType type{};
    int time = 0;
    RECORD_FIELDS(type, time)
};

// The state of one capture point, found by `point`. Two statuses are equal when all four fields
// are, so a status for another point is unequal even if the rest matches.
struct GameClientOnPointStatusResponse {
    int point = 0;
    // Starts as no team, written out rather than left to the enum's zero value.
    TeamType teamType = TeamType::None;
    bool fullCaptured = false;
    bool challange = false;
    RECORD_FIELDS(point, teamType, fullCaptured, challange)

    bool operator==(const GameClientOnPointStatusResponse&) const = default;
};

// Holds the throw itself and no entity id. The player is named by OnStartThrowGrenade, which is a
// separate event. `guid` is the grenade's own text id.
struct GameClientOnThrowGrenadeResponse {
    Vec3 direction{0};
    Vec3 position{0};
    Quat rotationQuaternion;
    std::string guid;
    RECORD_FIELDS(direction, position, rotationQuaternion, guid)
};

// Names the weapon, its skin and its grade but no entity, so a handler cannot learn from it who
// picked the weapon up.
struct GameClientOnPickUpWeaponResponse {
    std::string weaponContentId;
    std::string weaponSkinId;
    int grade = 0;
    RECORD_FIELDS(weaponContentId, weaponSkinId, grade)
};

namespace HubEvents {

// The codes run from 0 to 44 without a gap or a repeat. Both ends must agree on them: a changed
// number would have the client read one event as another, with the wrong payload. A new event
// needs a number that is not in use.
inline constexpr SpreadHubEvent<GameClientOnSpawnCharactersResponse> OnSpawnCharacters{0};
inline constexpr SpreadHubEvent<GameClientOnChangeRoomStateResponse> OnChangeRoomState{1};
// The movement, rotation and look events carry lists, so one message can update several
// characters. The list is a single argument and is not spread.
inline constexpr HubEvent<std::vector<MovementSync>> OnUpdateMovement{2};
inline constexpr HubEvent<std::vector<RotationSync>> OnUpdateRotation{3};
inline constexpr HubEvent<std::vector<LookSync>> OnUpdateLook{4};
inline constexpr SpreadHubEvent<GameClientOnRespawnResponse> OnRespawn{5};
inline constexpr SpreadHubEvent<GameClientOnShootImpactResponse> OnShootImpact{6};
inline constexpr HubEvent<OnHitSync> OnHit{7};
inline constexpr SpreadHubEvent<GameClientOnDeadResponse> OnDead{8};
inline constexpr SpreadHubEvent<GameClientOnSetWeaponResponse> OnSetWeapon{9};
inline constexpr SpreadHubEvent<GameClientOnSetCrouchResponse> OnSetCrouch{10};
inline constexpr SpreadHubEvent<GameClientOnJumpResponse> OnJump{11};
inline constexpr SpreadHubEvent<GameClientOnGroundedResponse> OnGrounded{12};
inline constexpr HubEvent<int> OnDisconnected{13};  // A player id, as are the other lone numbers but the timers'.
inline constexpr SpreadHubEvent<GameClientOnReloadingResponse> OnReloading{14};
inline constexpr SpreadHubEvent<GameClientIsShootingResponse> IsShooting{15};
inline constexpr HubEvent<int> OnDisableWeapon{16};
inline constexpr SpreadHubEvent<GameClientOnHealResponse> OnHeal{17};
inline constexpr SpreadHubEvent<GameClientOnUsingMedKitsResponse> OnUsingMedKits{18};
inline constexpr SpreadHubEvent<GameClientOnUpdateStatsDamageResponse> OnUpdateStatsDamage{19};
inline constexpr SpreadHubEvent<GameClientOnUpdateStatsKillsResponse> OnUpdateStatsKills{20};
inline constexpr SpreadHubEvent<GameClientOnUpdateStatsDeathResponse> OnUpdateStatsDeath{21};
inline constexpr SpreadHubEvent<GameClientOnBattleEndResponse> OnBattleEnd{22};
// One of the lone numbers that are not player ids, along with OnStartTimer; both have the same
// type as the events that carry an id, so the compiler does not catch a mix-up.
inline constexpr HubEvent<int> OnBattleTimer{23};
inline constexpr SpreadHubEvent<GameClientOnConnectionRepairResponse> OnConnectionRepair{24};
inline constexpr SpreadHubEvent<GameClientOnSyncReconnectionResponse> OnSyncReconnection{25};
// Unit stands for an empty payload: the arrival of the event is all it says, and its handler takes
// no argument.
inline constexpr HubEvent<Unit> OnPing{26};
inline constexpr HubEvent<std::string> OnLeave{27};  // A user id.
inline constexpr HubEvent<Unit> OnRejectReconnection{28};
inline constexpr SpreadHubEvent<GameClientOnConsumableItemsChangedResponse> OnConsumableItemsChanged{29};
inline constexpr SpreadHubEvent<GameClientOnTeamPointsChangedResponse> OnTeamPointsChanged{30};
inline constexpr HubEvent<std::vector<BattleEventData>> OnBattleEvent{31};
// Has the same type as the damage, kills and deaths events but not a neighbouring code, so the
// four statistics cannot be treated as a range of numbers.
inline constexpr SpreadHubEvent<GameClientOnUpdateStatsPointsResponse> OnUpdateStatsPoints{32};
inline constexpr SpreadHubEvent<GameClientOnConsumableCoolDownTimerResponse> OnConsumableCoolDownTimer{33};
inline constexpr HubEvent<int> OnStartTimer{34};
// Adds a single character, whose whole record is one argument. OnSpawnCharacters differs in code
// and in shape: it is spread and also brings the client's own player.
inline constexpr HubEvent<SpawnData> OnSpawnCharacter{35};
inline constexpr SpreadHubEvent<GameClientOnPointStatusResponse> OnPointStatus{36};
inline constexpr HubEvent<int> OnStartThrowGrenade{37};
inline constexpr SpreadHubEvent<GameClientOnThrowGrenadeResponse> OnThrowGrenade{38};
inline constexpr HubEvent<std::string> OnDetonateGrenade{39};
inline constexpr HubEvent<int> OnSpawnPointEngaged{40};  // The point's index.
// Gives just the player who fires. What the shots did comes in OnShootImpact, under its own code.
inline constexpr HubEvent<int> OnShoot{41};
inline constexpr HubEvent<WeaponDropItemData> OnDropWeapon{42};
inline constexpr SpreadHubEvent<GameClientOnPickUpWeaponResponse> OnPickUpWeapon{43};
inline constexpr HubEvent<std::string> OnRemoveDropWeapon{44};

}  // namespace HubEvents

}  // namespace Tavrin::Ostra::Client
