/*
 * Runs the showing of an advert and the claim of its reward, and lists a reward's items in a
 * second window. A click on the action button goes through the window's Watch to the model's,
 * which shows the advert, asks for the reward and passes the result to the callback; then the
 * window closes. The button follows the advert state while the window is open.
 */
#include "client/ui_social/adverts/ui_advert_popup_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/adverts/advert_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIAdvertPopupWindow);
OSTRA_WINDOW(UIAdvertRewardWindow);

UIAdvertPopupWindowModel::UIAdvertPopupWindowModel(IGameSystemLocator& locator, AdvertType advertType,
                                                   Callback rewardRecievedCallback)
    : advertSystem(locator.GetSystem<AdvertSystem>()),
      advertType(advertType),
      rewardRecievedCallback(std::move(rewardRecievedCallback)) {}

bool UIAdvertPopupWindowModel::AdvertState() const {
    return advertSystem.AdvertState();
}

const Subject<bool>& UIAdvertPopupWindowModel::AdvertStateChanged() const {
    return advertSystem.AdvertStateChanged;
}

Task<> UIAdvertPopupWindowModel::Watch() {
    const std::optional<MetaRewardResponse> reward = co_await WatchInternal();
    // The callback is also called without a reward, when the advert was skipped or the claim
    // failed, so it has to check for nullopt.
    if (rewardRecievedCallback) rewardRecievedCallback(reward);
}

Task<std::optional<MetaRewardResponse>> UIAdvertPopupWindowModel::WatchInternal() {
    // Held until the coroutine ends, so it spans both the showing and the claim.
    const auto busy = Busy();
    // The same id goes to the showing and to the claim, which ties the reward to this view.
    const std::string viewId = AdvertSystem::GenerateViewId();
    const Task<bool> showing = advertType == AdvertType::Battle
                                   ? advertSystem.ShowBattleAdvert(viewId)
                                   : advertSystem.ShowCommonAdvert(viewId, /*ignoreServerLogic=*/false);
    if (!co_await showing) {
        LogSystem::Instance().Log("Advert was skipped.");
        co_return std::nullopt;
    }
    const MetaRewardResponse reply = co_await advertSystem.GetAdvertReward(viewId);
    if (reply.Success()) co_return reply;
    LogSystem::Instance().LogError(reply.error);
    UISystem::Instance().ShowNotification(Localize("advert_reward_not_through"), true);
    co_return std::nullopt;
}

void UIAdvertPopupWindow::OnWindowOpen(UIAdvertPopupWindowModel& model) {
    OnClick("actionButton", [this] { Watch(); });
    // The subscription below brings later changes, so the present state is set here first.
    actionButton.SetInteractable(model.AdvertState());
    whileOpen +=
        model.AdvertStateChanged().Subscribe([this](bool available) { actionButton.SetInteractable(available); });
}

Task<> UIAdvertPopupWindow::Watch() {
    co_await Model().Watch();
    CloseWindow();
}

// Paid reads the stored response, so rewardResponse has to be declared before Paid in the class.
UIAdvertRewardWindowModel::UIAdvertRewardWindowModel(IGameSystemLocator& locator, MetaRewardResponse reward)
    : rewardResponse(std::move(reward)), Paid(rewardResponse, locator.GetSystem<MetaModel>(), {}) {}

void UIAdvertRewardWindow::OnWindowOpen(UIAdvertRewardWindowModel& model) {
    BindWidget(itemViews, model.Paid.ItemModelList);
}

}  // namespace Tavrin::Ostra::Client
