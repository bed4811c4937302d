// What the gateway's streams carry, and the records that it publishes on the event bus.
#pragma once

#include <string>
#include <vector>

#include "common/battle_wire/battle_records.h"

namespace Tavrin::Ostra::Client {

struct OnSpawnCharactersData {
    // Qualified because the member bears the same name as its type; the bare name would change
    // meaning inside the struct.
    Client::SelfPlayerData SelfPlayerData;
    std::vector<Client::SpawnData> SpawnData;
};

struct OnChangeRoomStateData {
    int Timer = 0;
    RoomState State{};
};

struct OnRespawnData {
    int EntityId = 0;
    Vec3 Position{0};
    Quat Rotation;
    std::vector<PlayerWeapon> PlayerWeapons;
};

struct OnHitData {
    int AttackerId = 0;
    int TargetId = 0;
    int Health = 0;
    int Armor = 0;
    Vec3 HitPosition{0};
    int Damage = 0;
    Client::HitZoneType HitZoneType{};
    Vec3 HitDirection{0};
};

struct OnDeadData {
    int EntityId = 0;
    int KillerId = 0;
    std::string WeaponContentId;
    int WeaponGrade = 0;
    Vec3 HitDirection{0};
    Vec3 HitPoint{0};
};

struct OnHealData {
    int EntityId = 0;
    int Health = 0;
};

struct OnUsingMedKitsData {
    int EntityId = 0;
    bool Val = false;
};

// Shared by the damage, kills, deaths and points streams. Only the stream it arrives on tells
// which figure Val is.
struct OnUpdateStatsData {
    int EntityId = 0;
    int Val = 0;
};

struct OnBattleEndData {
    std::vector<EndBattleStats> Stats;
    TeamType VictoryTeam{};
};

struct OnConsumableItemsChangedData {
    ConsumableType Type{};
    int AmountInHand = 0;
    int AmountInBag = 0;
};

struct OnTeamPointsChangedData {
    // A plain number here, unlike the enum of the same name in OnPointStatusData.
    int TeamType = 0;
    int Count = 0;
};

struct OnConsumableCoolDownTimerData {
    ConsumableType Type{};
    int Time = 0;
};

struct OnPointStatusData {
    int Point = 0;
    Client::TeamType TeamType{};
    bool FullCaptured = false;
    bool Challange = false;

    // Two statuses are equal only if the point, the team and both flags match. This is the one
    // record here that the model keeps as an observable value.
    bool operator==(const OnPointStatusData&) const = default;
};

struct OnConnectionRepairData {
    int EntityId = 0;
    bool NeedRespawn = false;
};

struct OnThrowGrenadeData {
    Vec3 Direction{0};
    Vec3 Position{0};
    Quat Rotation;
    std::string Guid;
};

using OnWeaponDropItemData = WeaponDropItemData;

struct BattleEventArgs {
    std::vector<BattleEventData> EventData;
};

// Carries only who hit whom; health, armour, damage and positions are to be had from the OnHit
// stream alone.
struct PlayerHitEventArgs {
    int AttackerId = 0;
    int TargetId = 0;
};

// Copied from OnPointStatusData, whose Point arrives here as Points.
struct PointStatusEventArgs {
    int Points = 0;
    TeamType Team{};
    bool FullCaptured = false;
    bool Challange = false;
};

struct BattleFinishedEventArgs {
    std::vector<EndBattleStats> stats;
    // TeamType::None means a tie to the final team window.
    TeamType victoryTeam{};
};

// Published by the statistics windows.
struct AddFriendRequestedEventArgs {
    // The player model's Index, the number that friend lists are searched for, not the PlayerId
    // that keys the battle's players.
    int index = 0;
};

}  // namespace Tavrin::Ostra::Client
