// The battle season window: the track of rewards to take, the stage, the time left, and the ways to move on faster.
#pragma once

#include <optional>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_social/season/ui_battle_season_views.h"
#include "client/ui_social/season/ui_battle_season_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

class UIBattleSeasonWindow final : public UIWindowAsync<UIBattleSeasonWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleSeasonWindow;
    static constexpr std::string_view Layout = "windows/battle_season";

    UIBattleSeasonView& SeasonView() const { return seasonView; }
    UIBattleSeasonStatView& StatView() const { return statView; }
    UIBattleSeasonUpgradeView& UpgradeView() const { return upgradeView; }
    // The season as it was loaded last; none before the first load.
    const std::optional<UIBattleSeasonModel>& ActiveSeason() const { return activeSeason; }

private:
    void OnWindowOpen(UIBattleSeasonWindowModel& model) override;
    void OnWindowClose() override { InternalDeinit(true); }
    void OnBack() override;

    // A hard reset also builds the track anew; without one only its selection and scroll move.
    Task<> InternalInit(bool hardReset);
    void InternalDeinit(bool hardReset);
    void Refresh(bool hardReset);
    // No season to show: says why and leaves.
    void Leave(const std::string& errorKey);

    void OnSeasonMoneyClicked();
    Task<> OnPositionClicked(BattlePassPosition position);
    void OnUpgradeRequested(const UIBattleSeasonModel& model);
    Task<> OnBoostRequested(BattleSeasonModel season);

    UIMoneyHeaderWidget& moneyWidget = Attach<UIMoneyHeaderWidget>("moneyWidget");
    UISeasonMoneyView& seasonMoneyView = Attach<UISeasonMoneyView>("seasonMoneyView");
    UIBattleSeasonView& seasonView = Attach<UIBattleSeasonView>("scrollRect");
    UIBattleSeasonUpgradeView& upgradeView = Attach<UIBattleSeasonUpgradeView>("upgradeView");
    UIBattleSeasonStatView& statView = Attach<UIBattleSeasonStatView>("statView");
    UIBattleSeasonPreviewView& previewView = Attach<UIBattleSeasonPreviewView>("previewView");
    UIBattleSeasonHintView& hitView = Attach<UIBattleSeasonHintView>("hintView");
    ui::Element& asyncContainer = Find("asyncContainer");
    std::optional<UIBattleSeasonModel> activeSeason;
    // Only the latest of overlapping loads is shown.
    int loads = 0;
};

}  // namespace Tavrin::Ostra::Client
