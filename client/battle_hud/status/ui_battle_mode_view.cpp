/*
 * Shows the score panel that fits the match mode. UIBattleModeView picks the team deathmatch or
 * the capture panel, and the chosen one subscribes to its model and makes itself visible. In
 * capture mode two dials follow the same point, one in the panel and one in a marker that tracks
 * the point in the world. Deinit hides the panels and ends their subscriptions.
 */
#include "client/battle_hud/status/ui_battle_mode_view.h"

#include <algorithm>

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_hud/markers/world_plates.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/battle_model/system_battle_config.h"
#include "client/core/localization/localization_system.h"
#include "engine/data/text.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float FullCapture = 100;
constexpr float LeastCaptureFill = 0.01F;

}  // namespace

void UITeamScoreView::Show(int count, float share) {
    text.SetText(std::to_string(count));
    text.Play("pulse");
    fillImage.SetFill(share);
}

void UITDMView::Init(BattleModelTDM& battleModel) {
    const float limit = battleModel.ModeLimit;
    for (const BattleModelTeam::TeamTask& task : battleModel.Tasks) {
        // Decides once per task which side its score is drawn on, so the player's team must be
        // known before Init.
        const bool own = TeamNumber(task.Type) == battleModel.PlayerSelf->Team;
        disposable += task.Count.Subscribe([this, own, limit](int count) {
            const auto score = static_cast<float>(count);
            (own ? teamSelf : teamEnemy).Show(count, Share(score, limit));
            // Only the own team's count drives this text: a limit of 50 with 12 kills gives 38.
            if (own) killLeftCount.SetText(Format(Localize("ui_tdm_kills_left"), limit - score));
        });
    }
    // Made visible only after the bindings are in place.
    Root().SetAlpha(1);
}

void UITDMView::Deinit() {
    Root().SetAlpha(0);
    disposable.Clear();
}

// The subscriptions go into the caller's group, so clearing that group unbinds the dial. The
// config is captured by reference and must live as long.
void UICTPPointDial::Bind(const BattleModelCTP& battleModel, const SystemBattleConfig& config, DisposableGroup& group) {
    group += battleModel.Point.Team.Subscribe([this, &config, ownTeam = battleModel.PlayerSelf->Team](TeamType team) {
        const Color held = TeamNumber(team) == ownTeam ? config.SelfTeamColor : config.EnemyTeamColor;
        // An unheld point takes the neutral colour, whatever the team comparison above gave.
        const Color color = team == TeamType::None ? config.DefaultColor : held;
        circle.SetColor(color);
        flagIcon.SetColor(color);
    });
    group += battleModel.Point.CapturedPoints.Subscribe(
        [this](int points) { circle.SetFill(static_cast<float>(points) / FullCapture); });
}

void UICTPPointInfoView::Init(const Node& anchor, const BattleCamera& camera, const BattleModelCTP& battleModel,
                              const SystemBattleConfig& config) {
    dial.Bind(battleModel, config, disposable);
    // Runs in the late phase to use positions after the frame's movement.
    disposable += EveryFrame(Phase::Late).Subscribe([this, anchor = Handle(anchor), camera = Handle(camera)] {
        Root().SetActive(WorldPlates::IsStrictlyInView(camera->CharacterCamera, anchor->Position()));
        // Placement is skipped while the marker is inactive, and it is placed again in the same
        // frame that it comes back.
        if (Root().IsActive()) WorldPlates::PlaceAbove(Root(), camera->CharacterCamera, anchor->Position());
    });
}

void UICTPPointInfoView::Deinit() {
    disposable.Clear();
}

void UICTPView::Init(BattleModelCTP& battleModel, const BattleMatchCTPController& controller,
                     const BattleCamera& camera, const SystemBattleConfig& config) {
    // Set before the subscriptions, because ShowWhoScores compares against it.
    ownTeam = battleModel.PlayerSelf->Team;
    uiCTPPointInfoView.Init(controller.BattleGeometryContainerCTP->CtpPointController.uiAnchor, camera, battleModel,
                            config);
    dial.Bind(battleModel, config, disposable);
    for (const BattleModelTeam::TeamTask& task : battleModel.Tasks) {
        UITeamScoreView& score = TeamNumber(task.Type) == ownTeam ? teamSelf : teamEnemy;
        disposable += task.Count.Subscribe([&score](int count) {
            // A score of 40 fills 0.4 of the bar, and a score of 0 still shows a sliver of 0.01.
            score.Show(count, std::max(static_cast<float>(count) / FullCapture, LeastCaptureFill));
        });
    }
    const BattleModelCTP::PointModel& point = battleModel.Point;
    disposable += point.Challenge.Subscribe([this](bool contested) { pointStatusText.SetActive(contested); });
    // The arrows depend on three values, so a change in any of them recomputes both from the
    // current state.
    disposable += Merge(point.FullCaptured, point.Challenge, point.Team).Subscribe([this, &battleModel] {
        ShowWhoScores(battleModel);
    });
    Root().SetAlpha(1);
}

void UICTPView::Deinit() {
    Root().SetAlpha(0);
    // The marker keeps its own group, so clearing this one would leave it running.
    uiCTPPointInfoView.Deinit();
    disposable.Clear();
}

void UICTPView::ShowWhoScores(const BattleModelCTP& battleModel) {
    const BattleModelCTP::PointModel& point = battleModel.Point;
    // A team scores only while it holds the point, has captured it fully and nobody contests it.
    const bool scoring = point.Team.Get() != TeamType::None && point.FullCaptured.Get() && !point.Challenge.Get();
    const bool own = TeamNumber(point.Team.Get()) == ownTeam;
    // Both sides are set each time, so when the point changes hands the old holder's arrows go
    // out.
    teamSelf.SetArrows(scoring && own);
    teamEnemy.SetArrows(scoring && !own);
}

void UIBattleModeView::Init(BattleModel& battleModel, const BattleMatchController& battleMatchController,
                            const BattleCamera& battleCamera, const SystemBattleConfig& systemBattleConfig) {
    // The casts are to references, so a model or controller that does not match the mode throws
    // std::bad_cast. In other modes neither panel is started.
    if (battleModel.MatchMode() == BattleModeType::TeamDM) {
        uiTDMView.Init(dynamic_cast<BattleModelTDM&>(battleModel));
    } else if (battleModel.MatchMode() == BattleModeType::CTP) {
        uiCTPView.Init(dynamic_cast<BattleModelCTP&>(battleModel),
                       dynamic_cast<const BattleMatchCTPController&>(battleMatchController), battleCamera,
                       systemBattleConfig);
    }
}

void UIBattleModeView::Deinit() {
    // Both panels are shut down without asking for the mode. For the one never started this only
    // sets its alpha to 0 and clears an empty group.
    uiCTPView.Deinit();
    uiTDMView.Deinit();
}

}  // namespace Tavrin::Ostra::Client
