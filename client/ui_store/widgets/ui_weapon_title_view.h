// A weapon's name with its grade stars, the countdown of its upgrade and, where the layout has one, its bonus.
#pragma once

#include <memory>

#include "client/ui_store/widgets/ui_weapon_grade_widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/weapon_title.
class UIWeaponTitleView final : public ui::View {
public:
    // A second Init before Deinit keeps the first weapon.
    void Init(std::shared_ptr<UIWeaponModel> weapon, TimeSystem& time);
    void Deinit();
    void SetTitleColor(Color color) { weaponName.SetColor(color); }

private:
    void UpdateTitle();

    UIWeaponTitleUpgradeTimerView* timerView =
        Root().TryFind("timerView") ? &Attach<UIWeaponTitleUpgradeTimerView>("timerView") : nullptr;
    UIWeaponBoostWidget* boostView = Root().TryFind("boostView") ? &Attach<UIWeaponBoostWidget>("boostView") : nullptr;
    ArsenalWeaponGradeView& gradeView = Attach<ArsenalWeaponGradeView>("gradeView");
    ui::Text& weaponName = Find<ui::Text>("weaponName");
    DisposableGroup disposable;
    TimeSystem* timeSystem = nullptr;
    std::shared_ptr<UIWeaponModel> weaponModel;
    bool inited = false;
};

}  // namespace Tavrin::Ostra::Client
