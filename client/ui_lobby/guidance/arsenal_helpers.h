// The helpers that lead the player into the arsenal: its window, its store at a kind of weapon, and the modify window
// of the weakest equipped weapon.
#pragma once

#include <map>
#include <memory>

#include "client/meta_client/model/weapon_model.h"
#include "client/ui_social/guidance/helper_system.h"

namespace Tavrin::Ostra::Client {

std::map<HelperSystem::UIHelperType, HelperSystem::Place> ArsenalHelpers();

// The equipped weapon of the lowest grade now, the first of them on a tie; null with none equipped.
std::shared_ptr<WeaponModel> WeakestEquippedWeapon(IGameSystemLocator& locator);

}  // namespace Tavrin::Ostra::Client
