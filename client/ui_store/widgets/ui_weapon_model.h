// A weapon of the content as the arsenal shows it: its document, with the player's own instance when there is one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/meta_client/model/weapon_model.h"
#include "common/content/weapon_content.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class UIWeaponModel {
public:
    UIWeaponModel(std::shared_ptr<WeaponModel> instancePart, const WeaponContentDataDocument& contentPart)
        : InstancePart(std::move(instancePart)), contentPart(contentPart) {}

    // Null while the player does not own the weapon.
    ObservableValue<std::shared_ptr<WeaponModel>> InstancePart;
    const WeaponContentDataDocument& contentPart;

    const std::shared_ptr<WeaponModel>& instancePart() const { return InstancePart.Get(); }
    bool IsBought() const { return instancePart() != nullptr; }
    bool IsLocked(int playerLevelIndex) const { return playerLevelIndex < contentPart.requiredLevelIndex; }

    // The same weapon: by content when either is not owned, else by instance.
    bool operator==(const UIWeaponModel& other) const;
};

// The grade that the weapon can be used at now; grade 0 for one that is not owned.
const GradeContentData& CurrentGrade(const UIWeaponModel& weapon, std::int64_t now);

}  // namespace Tavrin::Ostra::Client
