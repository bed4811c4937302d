// The records that a client and a room exchange during a battle. Fields are listed in name order, which is their order
// on the wire. Text that is absent reads as empty, except where an optional tells the two apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/content/battle_enums.h"
#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/data/ordered_map.h"
#include "engine/data/record.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client {

using WeaponParameters = OrderedMap<ParameterType, float>;

// Throws when the weapon has no such parameter.
float RequireParameter(const WeaponParameters& parameters, ParameterType parameterType);

struct MovementSync {
    Vec3 Direction{0};  // The move input in x and y.
    int PlayerId = 0;
    Vec3 Position{0};
    RECORD_FIELDS(Direction, PlayerId, Position)
};

struct RotationSync {
    int PlayerId = 0;
    Quat Rotation{0, 0, 0, 0};
    RECORD_FIELDS(PlayerId, Rotation)
};

struct LookSync {
    float Angle = 0;  // The pitch, -60 to 60.
    int PlayerId = 0;
    RECORD_FIELDS(Angle, PlayerId)
};

// Where one shot struck.
struct ShootSync {
    Vec3 ImpactPosition{0};
    Quat ImpactRotation{0, 0, 0, 0};
    Client::ImpactType ImpactType{};
    RECORD_FIELDS(ImpactPosition, ImpactRotation, ImpactType)
};

// A shooter's claim to have hit a player.
struct HitSync {
    float Distance = 0;
    Vec3 HitDirection{0};
    Vec3 HitPosition{0};
    HitZoneType HitZone{};
    int TargetId = 0;
    std::string WeaponContentId;
    RECORD_FIELDS(Distance, HitDirection, HitPosition, HitZone, TargetId, WeaponContentId)
};

// The room's account of a hit, with the target's state after it.
struct OnHitSync {
    int Armor = 0;
    int AttackerId = 0;
    int Damage = 0;
    int Health = 0;
    Vec3 HitPosition{0};
    HitZoneType HitZone{};
    int TargetId = 0;
    RECORD_FIELDS(Armor, AttackerId, Damage, Health, HitPosition, HitZone, TargetId)
};

struct PlayerWeapon {
    int CurrentGrade = 0;
    std::optional<std::string> CurrentSkinId;
    WeaponParameters ParametersMap;
    std::string WeaponContentId;
    RECORD_FIELDS(CurrentGrade, CurrentSkinId, ParametersMap, WeaponContentId)

    float GetParameterValue(ParameterType parameterType) const {
        return RequireParameter(ParametersMap, parameterType);
    }
};

// The weapon a player now holds.
struct WeaponSync {
    std::optional<PlayerWeapon> playerWeapon;
    RECORD_FIELDS(playerWeapon)
};

struct SpawnData {
    OrderedMap<std::string, int> ColorIndices;
    std::vector<std::string> CustomizationItems;
    bool HaveArmor = false;
    int Index = 0;  // The user's index; -1 for a player without one.
    std::vector<int> IndexFriends;
    int Level = 0;
    int MaxArmor = 0;
    int MaxHealth = 0;
    int PlayerId = 0;
    int Team = 0;
    std::string UserId;
    std::string UserNick;
    std::vector<PlayerWeapon> Weapons;
    RECORD_FIELDS(ColorIndices, CustomizationItems, HaveArmor, Index, IndexFriends, Level, MaxArmor, MaxHealth,
                  PlayerId, Team, UserId, UserNick, Weapons)
};

struct ConsumableItem {
    int AmountInBag = 0;
    int Count = 0;
    ConsumableType Type{};
    RECORD_FIELDS(AmountInBag, Count, Type)
};

struct SelfPlayerData {
    std::vector<ConsumableItem> Consumables;
    int GrenadeCount = 0;
    int MedkitCount = 0;
    int PlayerId = 0;
    RECORD_FIELDS(Consumables, GrenadeCount, MedkitCount, PlayerId)
};

struct StatisticSync {
    int Damage = 0;
    int Death = 0;
    int Kills = 0;
    int Points = 0;
    RECORD_FIELDS(Damage, Death, Kills, Points)
};

// One player's whole state, for a client that comes back to a running battle.
struct ReconnectionData {
    bool Active = false;
    int Health = 0;
    bool IsCrouch = false;
    bool IsDead = false;
    MovementSync Movement;
    int PlayerId = 0;
    RotationSync Rotation;
    StatisticSync Statistic;
    int Team = 0;
    WeaponSync Weapon;
    RECORD_FIELDS(Active, Health, IsCrouch, IsDead, Movement, PlayerId, Rotation, Statistic, Team, Weapon)
};

struct RoomInfoSync {
    std::optional<std::string> Locationid;
    std::optional<std::string> ModeId;
    std::optional<std::string> RoomId;
    RECORD_FIELDS(Locationid, ModeId, RoomId)
};

struct EndBattleStats {
    int EntityId = 0;
    int Kills = 0;
    int Place = 0;  // 1 for the first.
    RECORD_FIELDS(EntityId, Kills, Place)
};

// An event that the local player has just earned.
struct BattleEventData {
    BattleEvent Event{};
    int Points = 0;
    RECORD_FIELDS(Event, Points)
};

struct BattlePurchaseResponse {
    std::optional<std::string> Error;
    int GoldAmount = 0;  // The balance after the purchase.
    RECORD_FIELDS(Error, GoldAmount)

    bool Status() const { return !Error || Error->empty(); }
    // A refusal stays one even if it came without a reason.
    static BattlePurchaseResponse CreateErrorResponse(std::string error);
};

// A weapon that lies on the battlefield.
struct WeaponDropItemData {
    int Grade = 0;
    std::string Guid;
    Vec3 StartPoint{0};
    std::string WeaponContentId;
    std::string WeaponSkinId;
    RECORD_FIELDS(Grade, Guid, StartPoint, WeaponContentId, WeaponSkinId)
};

// How often a player has earned an event. It never travels.
struct PlayerBattleEvent {
    BattleEvent Event{};
    int Count = 0;
};

}  // namespace Tavrin::Ostra::Client
