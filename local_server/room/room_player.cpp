/*
 * Builds a room's player from the account's loadout, resets him for each life and turns his state
 * into the records clients receive. The constructor fills the bags once, and StartLife then
 * derives weapons and hands from the account and the bags, so it can run again after each death.
 * Spawn, Self and Snapshot only read that state.
 */
#include "local_server/room/room_player.h"

#include <algorithm>

#include "common/referee/battle_referee.h"

namespace Tavrin::Ostra::LocalServer {

// The base reads maxHealth first, as bases are initialised before members; only then is the
// parameter moved into Account, so the body must read Account.
RoomPlayer::RoomPlayer(int playerId, int team, std::string userId, BattlePlayer account, int fullArmor)
    : Fighter{.Id = playerId, .Team = team, .MaxHealth = account.Loadout.maxHealth},
      UserId(std::move(userId)),
      Account(std::move(account)),
      Supplies{{ConsumableType::Medkit, {}}, {ConsumableType::Grenade, {}}} {
    for (const auto& consumable : Account.Loadout.consumables) {
        if (Supply* supply = Supplies.Find(consumable.consumableType)) supply->InBag = consumable.amount;
        // Armour is no supply but a yes or no: an amount of 1 or of 3 gives the same fullArmor.
        if (consumable.consumableType == ConsumableType::Armor && consumable.amount > 0) MaxArmor = fullArmor;
    }
    StartLife();
}

// The pointer leads into Weapons, so it is good only until StartLife rebuilds that list.
const PlayerWeapon* RoomPlayer::FindWeapon(const std::string& weaponContentId) const {
    const auto found = std::ranges::find(Weapons, weaponContentId, &PlayerWeapon::WeaponContentId);
    return found == Weapons.end() ? nullptr : &*found;
}

void RoomPlayer::StartLife() {
    BattleReferee::Revive(*this);
    Weapons.clear();
    for (const auto& weapon : Account.Loadout.weapons) {
        Weapons.push_back({weapon.currentGrade, weapon.currentSkinId, weapon.parametersMap, weapon.contentId});
    }
    // InBag counts those in hand too, so it stays as it is. Were the limit 3, a bag of 5 would put
    // 3 in hand and a bag of 2 would put 2.
    for (auto& [type, supply] : Supplies) supply.InHand = std::min(supply.InBag, BattleRules::MaxConsumablesInHand);
    Held = {};
    IsCrouching = false;
}

// Without armour, HaveArmor is false while MaxArmor is still reported as 1, so clients must go by
// the flag.
SpawnData RoomPlayer::Spawn(const RoomPlayer& viewer) const {
    return {.ColorIndices = Account.Loadout.colorindices,
            .CustomizationItems = Account.Loadout.customizationItems,
            .HaveArmor = MaxArmor > 0,
            .Index = Account.Index,
            .IndexFriends = Account.FriendIndexes,
            .Level = Account.Level,
            .MaxArmor = std::max(MaxArmor, 1),
            .MaxHealth = MaxHealth,
            .PlayerId = Id,
            .Team = Team,
            .UserId = NameFor(viewer),
            .UserNick = Account.Loadout.nickname,
            .Weapons = Weapons};
}

SelfPlayerData RoomPlayer::Self() const {
    SelfPlayerData self{.GrenadeCount = Supplies.at(ConsumableType::Grenade).InHand,
                        .MedkitCount = Supplies.at(ConsumableType::Medkit).InHand,
                        .PlayerId = Id};
    for (const auto& [type, supply] : Supplies) self.Consumables.push_back({supply.InBag, supply.InHand, type});
    return self;
}

// One who has not arrived has nowhere to be shown, and comes into play as the dead do.
ReconnectionData RoomPlayer::Snapshot() const {
    return {.Active = Link != 0,
            .Health = Vitals.Health,
            .IsCrouch = IsCrouching,
            .IsDead = !IsAlive() || IsArriving,
            .Movement = {.PlayerId = Id, .Position = Position},
            .PlayerId = Id,
            .Rotation = {Id, Rotation},
            .Statistic = Statistic,
            .Team = Team,
            .Weapon = Held};
}

}  // namespace Tavrin::Ostra::LocalServer
