// The two gauges beside the crosshair: a rifle's charge, and by how much an enemy is out of the weapon's range.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class PlayerDynamicWeaponModel;
class WeaponRifle;

class UIBattleAutoshootingProgress final : public ui::View {
public:
    void Init(const WeaponRifle& weapon);
    void Deinit();
    void SetProgress(float val) { circleImage.SetFill(val); }

private:
    ui::Image& circleImage = Find<ui::Image>("circleImage");
    ui::Element& circleBgImage = Find("circleBgImage");
    Subscription charging;
};

class UIBattleWeaponDistanceView final : public ui::View {
public:
    void Init(std::shared_ptr<PlayerDynamicWeaponModel> model);
    void Deinit();
    void Show();
    void Hide();

private:
    ui::Text& distanceText = Find<ui::Text>("distanceText");
    std::shared_ptr<PlayerDynamicWeaponModel> playerDynamicWeaponModel;
    Subscription watchingRange;
    Subscription showingDistance;
};

}  // namespace Tavrin::Ostra::Client
