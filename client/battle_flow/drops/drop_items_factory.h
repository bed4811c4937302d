// Keeps the views of the weapons that lie about in a battle.
#pragma once

#include <string>
#include <vector>

#include "client/battle_flow/drops/weapon_drop_item_view.h"

namespace Tavrin::Ostra::Client {

class IGameSystemLocator;

// Outside `Init` and `Deinit` it creates nothing.
class DropItemsFactory {
public:
    void Init(IGameSystemLocator& gameSystemLocator);
    void Deinit();

    void CreateWeaponDropItem(const WeaponDropItemData& data);
    // An unknown id is ignored.
    void RemoveDrop(const std::string& dropGuid);
    // Oldest first.
    std::vector<std::string> GetDropsGuids() const;

private:
    const ParameterSystem* parameterSystem = nullptr;
    std::vector<Handle<WeaponDropItemView>> weaponDrops;
};

}  // namespace Tavrin::Ostra::Client
