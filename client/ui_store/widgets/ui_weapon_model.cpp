/*
 * Decides when two arsenal entries are the same weapon and which grade's data applies to one at a
 * given time.
 */
#include "client/ui_store/widgets/ui_weapon_model.h"

#include <algorithm>

#include "engine/base/fault.h"

namespace Tavrin::Ostra::Client {

bool UIWeaponModel::operator==(const UIWeaponModel& other) const {
    if (!instancePart() || !other.instancePart()) return contentPart._id == other.contentPart._id;
    return instancePart()->InstanceId == other.instancePart()->InstanceId;
}

const GradeContentData& CurrentGrade(const UIWeaponModel& weapon, std::int64_t now) {
    const auto& grades = weapon.contentPart.grades;
    Expect(!grades.empty(), "A weapon has at least one grade.");
    const int grade = weapon.IsBought() ? weapon.instancePart()->GetCurrentGrade(now) : 0;
    // The clamp keeps the index inside the list: with 3 grades, a grade of 5 reads the last entry,
    // index 2.
    return grades[static_cast<std::size_t>(std::clamp(grade, 0, static_cast<int>(grades.size()) - 1))];
}

}  // namespace Tavrin::Ostra::Client
