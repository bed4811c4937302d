/*
 * Keeps a single health plate over whichever player is being aimed at. The outer view listens to
 * the aim and calls Show or Hide on the plate; the plate holds its health and position
 * subscriptions only while it is shown.
 */
#include "client/battle_hud/tutorial/ui_tutorial_targets_info_view.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_hud/markers/world_plates.h"
#include "client/battle_model/model/player_other_model.h"
#include "client/battle_model/model/player_self_model.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void UITutorialTargetInfoView::Show(std::shared_ptr<PlayerOtherModel> target, const BattleCamera& camera) {
    // The aim can pass straight from one target to another without Hide in between; the old target
    // must stop driving the plate first.
    visibleDisposable.Clear();
    visibleDisposable +=
        WorldPlates::HealthShare(target->HealthModel).Subscribe([this](float share) { hp.SetFill(share); });
    // The callback owns a share of the target, so the model lives as long as the plate follows it.
    // It is moved only here, after the health line has used it.
    visibleDisposable += EveryFrame(Phase::Late).Subscribe([this, target = std::move(target), camera = Handle(camera)] {
        // The body can be gone while the model remains; the plate then hides, and stays hidden
        // until the aim reports a target again.
        const IPlayerVisualDataProvider* const body = target->PlayerVisualDataProvider();
        body ? WorldPlates::PlaceAbove(Root(), camera->CharacterCamera, body->GetUiAnchor().Position()) : Hide();
    });
    Root().SetAlpha(1);
}

void UITutorialTargetInfoView::Hide() {
    visibleDisposable.Clear();
    Root().SetAlpha(0);
}

void UITutorialTargetsInfoView::Init(const PlayerSelfModel& playerSelfModel, const BattleCamera& camera) {
    aiming = WorldPlates::AimedPlayer(playerSelfModel.AutoAimModel)
                 .Subscribe([this, camera = Handle(camera)](const auto& target) {
                     target ? targetInfoView.Show(target, *camera) : targetInfoView.Hide();
                 });
    Toggle(true);
}

void UITutorialTargetsInfoView::Deinit() {
    // The aim goes first, so that no new target can bring the plate back after Hide.
    aiming.Dispose();
    targetInfoView.Hide();
}

}  // namespace Tavrin::Ostra::Client
