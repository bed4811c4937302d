// Announces a new level, with the rewards that the server has already granted for it and the content that it opens.
#pragma once

#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/rewards/ui_reward_views.h"

namespace Tavrin::Ostra::Client {

struct LevelContentDataDocument;
struct UserReward;

class UILevelupWindowModel final : public UIWindowModelAsync {
public:
    UILevelupWindowModel(IGameSystemLocator& locator, const UserReward& userReward, int levelIndex);

    const LevelContentDataDocument& LevelContent;
    std::vector<UIRewardModel> Rewards;

private:
    void AddHealthReward(int levelIndex);
    void ConsumeRewards(const UserReward& userReward, const MetaModel& metaModel);
};

class UILevelupWindow final : public UIWindowAsync<UILevelupWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::LevelUpWindow;
    static constexpr std::string_view Layout = "windows/level_up";
    // As long as the window's frame takes to pop in.
    static constexpr Duration PopInTime = 250ms;

private:
    void OnWindowOpen(UILevelupWindowModel& model) override;
    void OnWindowClose() override { viewFactory.DestroyViews(); }

    UIRewardViewFactory& viewFactory = GetNode().Add<UIRewardViewFactory>();
};

}  // namespace Tavrin::Ostra::Client
