/*
 * Shows how far the player has come through a league stage, in a popup and in the lobby's button.
 * Both turn points into a share of the stage with Progress, from the limit below to the stage's
 * own limit, and fill an image with it. The popup draws once from the league record in its model,
 * while the button is redrawn by each Refresh.
 */
#include "client/ui_social/profile/ui_league_progress.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/profile_models.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "common/content/progression_content.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UILeagueProgressWindow);

namespace {

// With points 130, floor 100 and limit 200 the share is 30 / 100 = 0.3; the casts keep this from
// being an integer division, which would give 0. A stage without width counts as full, which also
// avoids dividing by zero. The result is not clamped.
float Progress(int points, int floor, int limit) {
    return limit > floor ? static_cast<float>(points - floor) / static_cast<float>(limit - floor) : 1;
}

}  // namespace

float UILeagueProgressWindow::MarkerPosition(float progress, float barWidth, float markerWidth) {
    // Half the marker's width is taken off so that its centre sits at the end of the fill. On a
    // bar of 200 with a marker of 20, progress 0.5 gives 90 and 1 gives 190; 1.2 is held at 190
    // too. At 0 the result is -10.
    return std::min(progress * barWidth - markerWidth * 0.5F, barWidth - markerWidth * 0.5F);
}

void UILeagueProgressWindow::OnWindowOpen(UILeagueProgressWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    DrawStage(model.League);
}

void UILeagueProgressWindow::DrawStage(const MetaModelResponse::League& league) {
    const auto& document = GetContent<LeagueContentDataCollection>().GetValue(league.contentId);
    // An index outside the stages throws here; a negative one becomes a huge size and throws as
    // well.
    const LeagueStageData& stage = document.stages.at(static_cast<std::size_t>(league.stageIndex));
    const int upper = stage.limit;
    const int lower = UILeagueWindowModel::GetMinLimit(upper);
    const auto withSprite = [](int points) { return Format("{0} {1}", UILeagueWindowModel::LPSpriteCode, points); };
    pointsText.SetText(withSprite(league.points));
    minLimitText.SetText(withSprite(lower));
    maxLimitText.SetText(withSprite(upper));

    const float progress = Progress(league.points, lower, upper);
    stageIndicator.SetFill(progress);
    // The bar has its width only after the first layout.
    whileOpen += FrameTimer(1).Subscribe([this, progress] {
        // Both sizes are read inside the callback, a frame later, while progress is captured by
        // copy because DrawStage has returned by then.
        patchIndicatorAnchor.SetOffset(
            {MarkerPosition(progress, stageIndicatorAnchor.Size().x, patchIndicatorAnchor.Size().x), 0});
    });
    ResourceSystem::Instance().SetPictureAsync(stageImage, stage.iconResourceId);
}

// A popup over the main window, which is still there beneath it.
void UILeagueProgressWindow::OnBack() {
    CloseWindow();
}

void UILeagueProgressView::Init() {
    // The flag is set and its old value tested in one step; Deinit clears it the same way, so the
    // pair can be repeated without a second click handler.
    if (std::exchange(inited, true)) return;
    actionClicks = actionButton.Clicked.Subscribe([] { UIStack::Instance().Open<UILeagueWindow>(false); });
}

void UILeagueProgressView::Deinit() {
    if (!std::exchange(inited, false)) return;
    actionClicks.Dispose();
}

void UILeagueProgressView::Refresh(const LeagueModel& league) {
    const LeagueStageData& stage = league.Content().stages.at(static_cast<std::size_t>(league.StageIndex.Get()));
    // Looked up in the whole collection rather than in this league's stages. Null means no earlier
    // stage, and the floor is then 0: 25 points of a limit of 100 fill a quarter.
    const LeagueStageData* previous =
        GetContent<LeagueContentDataCollection>().GetStageByTransparentIndex(stage.index - 1);
    const int floor = previous ? previous->limit : 0;
    indicatorImage.SetFill(Progress(league.Points.Get(), floor, stage.limit));
    ResourceSystem::Instance().SetPictureAsync(stageImage, stage.iconResourceId);
}

}  // namespace Tavrin::Ostra::Client
