// The player's way through the current league stage: the window after a battle that moved it, and the lobby's button.
#pragma once

#include "client/core/ui_framework/ui_window.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

struct LeagueModel;

class UILeagueProgressWindowModel final : public UIWindowModelAsync {
public:
    explicit UILeagueProgressWindowModel(MetaModelResponse::League league) : League(std::move(league)) {}

    // As the battle left it; the window does not follow later changes.
    const MetaModelResponse::League League;
};

class UILeagueProgressWindow final : public UIWindowAsync<UILeagueProgressWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::LeagueProgressWindow;
    static constexpr std::string_view Layout = "windows/league_progress";

    // Where the marker's left edge goes on a bar of that width; it never passes the bar's end.
    static float MarkerPosition(float progress, float barWidth, float markerWidth);

private:
    void OnWindowOpen(UILeagueProgressWindowModel& model) override;
    void OnBack() override;
    void DrawStage(const MetaModelResponse::League& league);

    ui::Image& stageImage = Find<ui::Image>("stageImage");
    ui::Image& stageIndicator = Find<ui::Image>("stageIndicator");
    ui::Element& stageIndicatorAnchor = Find("stageIndicatorAnchor");
    ui::Element& patchIndicatorAnchor = Find("patchIndicatorAnchor");
    ui::Text& pointsText = Find<ui::Text>("pointsText");
    ui::Text& minLimitText = Find<ui::Text>("minLimitText");
    ui::Text& maxLimitText = Find<ui::Text>("maxLimitText");
};

// The lobby's league button: the stage's badge and the way through it. Its layout is widgets/league_progress.
class UILeagueProgressView final : public ui::View {
public:
    // A second Init changes nothing.
    void Init();
    void Deinit();
    void Refresh(const LeagueModel& league);

private:
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Image& stageImage = Find<ui::Image>("stageImage");
    ui::Image& indicatorImage = Find<ui::Image>("indicatorImage");
    bool inited = false;
    Subscription actionClicks;
};

}  // namespace Tavrin::Ostra::Client
