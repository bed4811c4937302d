// The first window after a finished battle. Taking the reward offers an advert that doubles it, when there is one.
#pragma once

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_widget.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window_model.h"

namespace Tavrin::Ostra::Client {

class UIBattleRewardWindow final : public UIWindowAsync<UIBattleRewardWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleRewardWindow;
    static constexpr std::string_view Layout = "windows/battle_reward";

private:
    void OnWindowOpen(UIBattleRewardWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override { Take(); }
    void ShowDoubleHint(bool byVideo, bool byBooster);
    Task<> Take();
    Task<> BoosterButtonHandler();
    Task<> Leave();

    UIBattleRewardWidget& rewardWidget = Attach<UIBattleRewardWidget>("rewardWidget");
};

}  // namespace Tavrin::Ostra::Client
