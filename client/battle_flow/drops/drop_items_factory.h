// Keeps the views of the weapons that lie about in a battle.
#pragma once

#include <string>
#include <vector>

#include "client/battle_actors/presentation/weapon_drop_item_view.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

// Outside `Init` and `Deinit` it creates nothing.
class DropItemsFactory {
public:
    void Init(Node& battleScene) { scene = battleScene; }
    void Deinit();

    // Throws for a weapon that the content does not know.
    void CreateWeaponDropItem(const WeaponDropItemData& data);
    // An unknown id is ignored.
    void RemoveDrop(const std::string& dropGuid);
    // Oldest first.
    std::vector<std::string> GetDropsGuids() const;

private:
    Handle<Node> scene;
    std::vector<Handle<WeaponDropItemView>> weaponDrops;
};

}  // namespace Tavrin::Ostra::Client
