// The health plate over the practice target that the player aims at.
#pragma once

#include <memory>

#include "client/battle_hud/battle_hud_view_base.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class PlayerOtherModel;
class PlayerSelfModel;

class UITutorialTargetInfoView final : public ui::View {
public:
    // Starts hidden, so the plate from the layout is not seen before anyone is aimed at.
    UITutorialTargetInfoView() { Hide(); }

    void Show(std::shared_ptr<PlayerOtherModel> target, const BattleCamera& camera);
    void Hide();

private:
    ui::Image& hp = Find<ui::Image>("hp");
    // Filled by Show and emptied by Hide, so a hidden plate does no work per frame.
    DisposableGroup visibleDisposable;
};

class UITutorialTargetsInfoView final : public BattleHUDViewBase {
public:
    void Init(const PlayerSelfModel& playerSelfModel, const BattleCamera& camera);
    void Deinit();

private:
    UITutorialTargetInfoView& targetInfoView = Attach<UITutorialTargetInfoView>("targetPlate");
    // Runs from Init to Deinit, across all the targets aimed at in between.
    Subscription aiming;
};

}  // namespace Tavrin::Ostra::Client
