// The dialog that offers one advert and hands its reward to the opener, and the plain window that shows such a reward.
#pragma once

#include <functional>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class UIAdvertPopupWindowModel final : public UIWindowModelAsync {
public:
    enum class AdvertType { Common = 1, Battle = 2 };
    // Gets nothing when the advert was skipped or its reward did not come.
    using Callback = std::function<void(const std::optional<MetaRewardResponse>& reward)>;

    UIAdvertPopupWindowModel(IGameSystemLocator& locator, AdvertType advertType, Callback rewardRecievedCallback);

    bool AdvertState() const;
    const Subject<bool>& AdvertStateChanged() const;
    Task<> Watch();

private:
    Task<std::optional<MetaRewardResponse>> WatchInternal();

    AdvertSystem& advertSystem;
    AdvertType advertType;
    Callback rewardRecievedCallback;
};

class UIAdvertPopupWindow final : public UIWindowAsync<UIAdvertPopupWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::AdvertPopupWindow;
    static constexpr std::string_view Layout = "windows/advert_popup";

private:
    void OnWindowOpen(UIAdvertPopupWindowModel& model) override;
    Task<> Watch();

    ui::Button& actionButton = Find<ui::Button>("actionButton");
};

// The reply names what the video paid, so each of its amounts is shown as it stands.
class UIAdvertRewardWindowModel final : public UIWindowModelBase {
public:
    UIAdvertRewardWindowModel(IGameSystemLocator& locator, MetaRewardResponse reward);

    const MetaRewardResponse rewardResponse;
    const UIRewardWindowModel Paid;
};

class UIAdvertRewardWindow final : public UIWindow<UIAdvertRewardWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::AdvertRewardWindow;
    static constexpr std::string_view Layout = "windows/advert_reward";

private:
    void OnWindowOpen(UIAdvertRewardWindowModel& model) override;

    UIItemViews& itemViews = Attach<UIItemViews>("itemViews");
};

}  // namespace Tavrin::Ostra::Client
