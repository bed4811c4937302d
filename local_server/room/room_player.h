// All that a room knows of one of its players, and the records that tell clients about it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/hub_protocol/game_hub_events.h"
#include "common/referee/fighter.h"
#include "engine/net/udp_host.h"
#include "local_server/meta/battle_desk.h"
#include "local_server/room/room_rules.h"

namespace Tavrin::Ostra::LocalServer {

// What the battle's rules know of it is the `Fighter` it is.
struct RoomPlayer : Fighter {
    struct Supply {
        int InHand = 0;
        int InBag = 0;  // Those in hand included.
    };

    RoomPlayer(int playerId, int team, std::string userId, BattlePlayer account, int fullArmor);

    // As the viewer may know it: a user id is a password, so only its owner is given it.
    const std::string& NameFor(const RoomPlayer& viewer) const { return viewer.Id == Id ? UserId : Account.Alias; }
    const PlayerWeapon* FindWeapon(const std::string& weaponContentId) const;

    // Full health, the account's weapons and full hands.
    void StartLife();

    SpawnData Spawn(const RoomPlayer& viewer) const;
    SelfPlayerData Self() const;
    ReconnectionData Snapshot() const;

    const std::string UserId;
    const BattlePlayer Account;
    LinkId Link = 0;  // 0 while it is away.
    // Of its last action in the battle, or of its coming in: what it moves, aims, fires, throws or buys.
    RoomClock::time_point LastInput = RoomClock::now();
    // Its client has the battle's players, but has not said yet where its own character stands.
    bool IsArriving = false;

    std::vector<PlayerWeapon> Weapons;
    OrderedMap<ConsumableType, Supply> Supplies;
    WeaponSync Held;
    Vec3 Position{0};
    Quat Rotation;
    float LookAngle = 0;
    bool IsCrouching = false;
    bool IsInPoint = false;

    int HealStepsLeft = 0;
    RoomClock::time_point NextHealStep;
    int GrenadesPrimed = 0;
    std::set<std::string> GrenadesInFlight;
    std::set<int> InReachOfGrenade;  // Whom its last grenade may still strike, each once.

    StatisticSync Statistic;
    OrderedMap<BattleEvent, int> Earned;
    int Assists = 0;
};

}  // namespace Tavrin::Ostra::LocalServer
