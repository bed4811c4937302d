/*
 * Turns weapon records from the wire into battle models, builds stock weapons from the content,
 * and finds slots by type. A model holds its content's id, not the document, so Content looks it
 * up anew at each call.
 */
#include "client/battle_model/model/player_weapons_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

std::shared_ptr<PlayerWeaponModel> PlayerWeaponModel::From(const PlayerWeapon& weapon) {
    return std::make_shared<PlayerWeaponModel>(PlayerWeaponModel{
        weapon.WeaponContentId, weapon.CurrentGrade, weapon.ParametersMap, weapon.CurrentSkinId.value_or("")});
}

const WeaponContentDataDocument& PlayerWeaponModel::Content() const {
    return GetContent<WeaponContentDataCollection>().GetValue(WeaponContentId);
}

PlayerWeapon StockWeapon(const std::string& weaponContentId, int grade, std::string skinId) {
    const auto& grades = GetContent<WeaponContentDataCollection>().GetValue(weaponContentId).grades;
    // The grade is an index from 0. A negative one becomes a huge index in the cast, so at()
    // throws for it just as for one past the end.
    return {.CurrentGrade = grade,
            .CurrentSkinId = std::move(skinId),
            .ParametersMap = grades.at(static_cast<std::size_t>(grade)).parameters,
            .WeaponContentId = weaponContentId};
}

std::shared_ptr<PlayerWeaponSlotModel> PlayerWeaponsModel::FindSlotModel(WeaponSlotType slotType) const {
    // The search reads SlotType through each shared pointer, so Slots must not hold a null entry.
    const auto found = std::ranges::find(Slots, slotType, &PlayerWeaponSlotModel::SlotType);
    return found == Slots.end() ? nullptr : *found;
}

std::shared_ptr<PlayerWeaponSlotModel> PlayerWeaponsModel::GetSlotModel(WeaponSlotType slotType) const {
    auto slot = FindSlotModel(slotType);
    Expect(slot != nullptr, "The player has no such weapon slot.");
    return slot;
}

}  // namespace Tavrin::Ostra::Client
