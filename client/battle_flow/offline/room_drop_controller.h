// The offline room's ledger of dropped weapons: gives each an id, announces it and takes it away again.
#pragma once

#include <string>
#include <vector>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystem;

class RoomDropController {
public:
    void Init(BattleProxySystem& battleProxySystem) { gateway = &battleProxySystem; }
    // Forgets the drops without announcing it.
    void Deinit() { weaponDrops.clear(); }

    // Unless it is collected first, the drop goes after seven seconds.
    void AddWeaponDrop(std::string weaponContentId, std::string weaponSkinId, Vec3 startPosition, int grade);
    // Null for a drop that is gone.
    const WeaponDropItemData* GetWeaponDrop(const std::string& guid) const;
    void RemoveDrop(std::string guid);

private:
    struct WeaponDropItem {
        WeaponDropItemData Data;
        Subscription Expiry;
    };

    BattleProxySystem* gateway = nullptr;
    std::vector<WeaponDropItem> weaponDrops;
};

}  // namespace Tavrin::Ostra::Client
