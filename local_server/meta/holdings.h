// Questions about, and small changes to, what an account holds.
#pragma once

#include <string>

#include "local_server/meta/call.h"

namespace Tavrin::Ostra::LocalServer {

// Owned or rented; null when neither.
MetaModelResponse::Weapon* HeldWeapon(const UserCall& call, const std::string& contentId);
// The skin that a weapon comes with: the first of its skins. Empty for a weapon without skins.
std::string StandardSkin(const Call& call, const std::string& weaponContentId);
MetaModelResponse::Weapon& AddWeapon(const UserCall& call, const std::string& contentId);
void RequireUnlocked(const UserCall& call, const WeaponContentDataDocument& weapon);
// A player carries one weapon of each type. Gives the content id of the one put away, if any.
std::string Equip(const UserCall& call, const std::string& contentId);
// As Equip, and the weapon leads the list: the one the player chose last is in hand when a battle starts.
std::string EquipFirst(const UserCall& call, const std::string& contentId);
// Whether a slot of a bag takes that weapon.
bool FitsSlot(const Call& call, WeaponSlotType slot, const std::string& contentId);

MetaModelResponse::Consumable& HeldConsumable(const UserCall& call, const std::string& contentId);
bool OwnsColor(const UserCall& call, const std::string& itemId, int colorIndex);
// Null when none is running.
const BoosterContentDataDocument* ActiveBooster(const UserCall& call);

// Refuses unless an advert was watched that nothing has been given for.
void SpendAdvert(const UserCall& call);

}  // namespace Tavrin::Ostra::LocalServer
