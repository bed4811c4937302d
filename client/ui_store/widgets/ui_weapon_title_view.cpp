/*
 * Joins a weapon's name, stars, countdown and bonus, passing one weapon model to the parts that
 * the layout has. Stars are refreshed on grade changes and on time changes, since both the grade
 * and the upgrade state depend on server time.
 */
#include "client/ui_store/widgets/ui_weapon_title_view.h"

#include "client/meta_client/time_system.h"

namespace Tavrin::Ostra::Client {

void UIWeaponTitleView::Init(std::shared_ptr<UIWeaponModel> weapon, TimeSystem& time) {
    if (inited) return;
    weaponModel = std::move(weapon);
    timeSystem = &time;
    gradeView.Deinit();
    // Grade 0 has no star, so 5 grades make 4 stars.
    gradeView.Init(static_cast<int>(weaponModel->contentPart.grades.size()) - 1);
    if (timerView) timerView->Init(weaponModel, time);
    if (boostView) boostView->Init(weaponModel->contentPart);
    if (const auto& instance = weaponModel->instancePart()) {
        disposable += instance->CurrentGradeStream.Subscribe([this] { UpdateTitle(); });
        UpdateTitle();
    } else {
        gradeView.SetStars(-1, false);
    }
    weaponName.SetKey(weaponModel->contentPart.weaponNameKey);
    disposable += time.TimeChanged.Subscribe([this] {
        // Ownership is checked on each tick because UpdateTitle dereferences the instance.
        if (weaponModel->IsBought()) UpdateTitle();
    });
    inited = true;
}

void UIWeaponTitleView::UpdateTitle() {
    const std::int64_t now = timeSystem->GetCurrentServerTime();
    const WeaponModel& instance = *weaponModel->instancePart();
    // Turns a grade into the index of its last filled star: grade 2 gives 1, filling two stars,
    // and grade 0 gives -1, filling none.
    gradeView.SetStars(instance.GetCurrentGrade(now) - 1, instance.IsUpgrading(now));
}

void UIWeaponTitleView::Deinit() {
    if (!inited) return;
    if (timerView) timerView->Deinit();
    if (boostView) boostView->Deinit();
    gradeView.Deinit();
    disposable.Clear();
    inited = false;
}

}  // namespace Tavrin::Ostra::Client
