// Settles what players do to each other in a running battle: hits, deaths, supplies and dropped weapons. What a player
// is in no position to do is ignored, since its client may not have heard yet.
#pragma once

#include <functional>
#include <vector>

#include "common/referee/battle_referee.h"
#include "local_server/catalog.h"
#include "local_server/room/roster.h"

namespace Tavrin::Ostra::LocalServer {

class Referee {
public:
    // `onKill` is given the killer, after everything about the kill has been told.
    Referee(const Catalog& catalog, Roster& roster, std::function<void(const RoomPlayer&)> onKill);

    void Hit(RoomPlayer& attacker, const HitSync& hit);
    void GrenadeHit(RoomPlayer& attacker, int targetId, float distance, Vec3 position, Vec3 direction);
    void Respawn(RoomPlayer& player, Vec3 position, Quat rotation);
    void UseMedKit(RoomPlayer& player);
    void StartThrowGrenade(RoomPlayer& player);
    void ThrowGrenade(RoomPlayer& player, Vec3 direction, Vec3 position, Quat rotation, const std::string& guid);
    void DetonateGrenade(RoomPlayer& player, const std::string& guid);
    void CollectDrop(RoomPlayer& player, const std::string& guid);

    void Award(RoomPlayer& player, const std::vector<BattleEvent>& events);
    void TellSupplies(const RoomPlayer& player);
    // For a player whose client will not do it any more. They hurt nobody.
    void DetonateGrenadesOf(RoomPlayer& player);
    // Heals, and clears away old drops.
    void Update();
    std::vector<WeaponDropItemData> Drops() const;

private:
    // What the kill feed and the hit marks tell of a blow.
    struct Mark {
        std::string WeaponContentId;
        int WeaponGrade = 0;
        Vec3 Position{0};
        Vec3 Direction{0};
    };

    struct Drop {
        PlayerWeapon Weapon;
        WeaponDropItemData Item;
        RoomClock::time_point Expiry;
    };

    void Strike(RoomPlayer& attacker, int targetId, const Blow& blow, const Mark& mark);
    void Die(RoomPlayer& victim, const RoomPlayer& killer, const Mark& mark);
    void DropWeaponOf(const RoomPlayer& victim);
    bool TakeFromHand(RoomPlayer& player, ConsumableType type);
    void Heal(RoomPlayer& player);
    const WeaponContentDataDocument& ContentOf(const PlayerWeapon& weapon) const;
    const GamePlayerData& PlayerData() const { return catalog.GameSettings().gamePlayerData; }

    const Catalog& catalog;
    Roster& roster;
    std::function<void(const RoomPlayer&)> onKill;
    BattleReferee rules;
    std::vector<Drop> drops;
};

}  // namespace Tavrin::Ostra::LocalServer
