// All that a room knows of one of its players, and the records that tell clients about it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/battle_wire/battle_rules.h"
#include "common/hub_protocol/game_hub_events.h"
#include "engine/net/udp_host.h"
#include "local_server/meta/battle_desk.h"
#include "local_server/room/room_rules.h"

namespace Tavrin::Ostra::LocalServer {

struct RoomPlayer {
    struct Supply {
        int InHand = 0;
        int InBag = 0;  // Those in hand included.
    };

    struct Wound {
        int Damage = 0;
        RoomClock::time_point Time;
    };

    RoomPlayer(int playerId, int team, std::string userId, BattlePlayer account, int fullArmor);

    // As the viewer may know it: a user id is a password, so only its owner is given it.
    const std::string& NameFor(const RoomPlayer& viewer) const { return viewer.Id == Id ? UserId : Account.Alias; }
    bool IsAlive() const { return Vitals.Health > 0; }
    int MaxHealth() const { return Account.Loadout.maxHealth; }
    const PlayerWeapon* FindWeapon(const std::string& weaponContentId) const;

    // Full health, the account's weapons and full hands.
    void StartLife();

    SpawnData Spawn(const RoomPlayer& viewer) const;
    SelfPlayerData Self() const;
    ReconnectionData Snapshot() const;

    const int Id;
    const int Team;
    const std::string UserId;
    const BattlePlayer Account;
    int MaxArmor = 0;
    LinkId Link = 0;  // 0 while it is away.
    // Its client has the battle's players, but has not said yet where its own character stands.
    bool IsArriving = false;

    BattleRules::Vitals Vitals;
    std::vector<PlayerWeapon> Weapons;
    OrderedMap<ConsumableType, Supply> Supplies;
    WeaponSync Held;
    Vec3 Position{0};
    Quat Rotation;
    float LookAngle = 0;
    bool IsCrouching = false;
    bool IsInPoint = false;

    OrderedMap<int, Wound> Wounds;  // By attacker.
    int HealStepsLeft = 0;
    RoomClock::time_point NextHealStep;
    int GrenadesPrimed = 0;
    std::set<std::string> GrenadesInFlight;
    std::set<int> InReachOfGrenade;  // Whom its last grenade may still strike, each once.

    StatisticSync Statistic;
    OrderedMap<BattleEvent, int> Earned;
    int Assists = 0;
    int LifeStreak = 0;
    int QuickStreak = 0;
    RoomClock::time_point LastKill;
};

}  // namespace Tavrin::Ostra::LocalServer
