/*
 * Keeps the list of dropped weapons, each together with the subscription to its expiry timer, and
 * tells the gateway when one appears or goes. Expiry and collection both end in RemoveDrop. Init
 * must have set the gateway before the first drop.
 */
#include "client/battle_flow/offline/room_drop_controller.h"

#include <algorithm>

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "common/battle_wire/battle_rules.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void RoomDropController::AddWeaponDrop(std::string weaponContentId, std::string weaponSkinId, Vec3 startPosition,
                                       int grade) {
    const WeaponDropItemData data{.Grade = grade,
                                  .Guid = Random::Guid(),
                                  .StartPoint = startPosition,
                                  .WeaponContentId = std::move(weaponContentId),
                                  .WeaponSkinId = std::move(weaponSkinId)};
    const Observable<> expiry = Timer(Millis(BattleRules::WeaponDropLifetimeMillis));
    // The entry holds its own timer subscription, so both live and go together. It is listed
    // before the gateway is told, so a lookup made during the announcement already finds it.
    weaponDrops.push_back({data, expiry.Subscribe([this, guid = data.Guid] { RemoveDrop(guid); })});
    gateway->OnWeaponDrop(data);
}

const WeaponDropItemData* RoomDropController::GetWeaponDrop(const std::string& guid) const {
    const auto found = std::ranges::find(weaponDrops, guid, [](const WeaponDropItem& drop) { return drop.Data.Guid; });
    // The pointer leads into the vector and holds only until the next add or remove.
    return found == weaponDrops.end() ? nullptr : &found->Data;
}

// Taken by value, because the caller's string may belong to the very entry that is erased here.
void RoomDropController::RemoveDrop(std::string guid) {
    const auto removed = std::erase_if(weaponDrops, [&](const WeaponDropItem& drop) { return drop.Data.Guid == guid; });
    // A second removal of the same guid erases nothing and so is not announced again.
    if (removed > 0) gateway->OnRemoveWeaponDrop(guid);
}

}  // namespace Tavrin::Ostra::Client
