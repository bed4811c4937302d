/*
 * Looks up a weapon's content and stores its grade, announcing each assignment even if the grade
 * is unchanged.
 */
#include "client/meta_client/model/weapon_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

const WeaponContentDataDocument& WeaponModel::Content() const {
    return GetContent<WeaponContentDataCollection>().GetValue(ContentId);
}

void WeaponModel::SetCurrentGrade(int grade) {
    // Negative grades become 0.
    currentGrade = std::max(grade, 0);
    CurrentGradeStream.Emit(this);
}

}  // namespace Tavrin::Ostra::Client
