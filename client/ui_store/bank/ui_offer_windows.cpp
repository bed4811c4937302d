/*
 * Shows one offer from the content in two windows that share a model type, and turns the player's
 * answer into requests to the offer system. The model finds the offer by its id and stays busy for
 * as long as a request runs. The full window fills its texts at opening and after a language
 * change, asks for the delayed booster's amounts on the side, and goes to the lobby after either
 * answer. The popup only confirms, then closes.
 */
#include "client/ui_store/bank/ui_offer_windows.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/store/offer_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIOfferWindow);
OSTRA_WINDOW(UIOfferPopupWindow);

namespace {

// A reward that the reply does not list counts as zero: with only silver at 300 in the map, the
// view shows experience 0 and silver 300.
int AmountOf(const MetaCheckDelayedBoosterResponse& reply, const std::string& key) {
    const int* amount = reply.rewards.Find(key);
    return amount ? *amount : 0;
}

}  // namespace

UIOfferWindowModel::UIOfferWindowModel(IGameSystemLocator& locator, const std::string& offerContentId)
    : GameSystemLocator(locator),
      OfferContent(GetContent<OfferContentDataCollection>().GetValue(offerContentId)),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      offerSystem(locator.GetSystem<OfferSystem>()),
      metaSystem(locator.GetSystem<MetaSystem>()) {}

std::string UIOfferWindowModel::OfferPrice() const {
    return offerSystem.GetPrice(OfferContent);
}

Task<MetaUniversalResponse> UIOfferWindowModel::Confirm() {
    // The local lives in the coroutine until it ends, so the busy state spans the whole wait for
    // the reply.
    const auto busy = Busy();
    co_return co_await offerSystem.Confirm(OfferContent);
}

Task<MetaUniversalResponse> UIOfferWindowModel::Decline() {
    const auto busy = Busy();
    co_return co_await offerSystem.Decline(OfferContent);
}

Task<MetaCheckDelayedBoosterResponse> UIOfferWindowModel::CheckDelayedBooster() {
    const auto busy = Busy();
    co_return co_await metaSystem.CheckDelayedBooster();
}

void UIDelayedBoosterRewardsView::Init(int experience, int silver) {
    experienceAmount.SetText(std::to_string(experience));
    silverAmount.SetText(std::to_string(silver));
}

void UIOfferWindow::OnWindowOpen(UIOfferWindowModel& model) {
    OnClick("actionButton", [this] { ActionButtonHandler(); });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    // A language change redraws everything the offer shows, picture and price included, through
    // the same method that fills the window at opening.
    whileOpen += LocalizationSystem::Instance().CurrentLanguage().Stream().Subscribe([this] { UpdateLocalization(); });
    UpdateLocalization();
    whileOpen += OnDispose([this] { delayedBoosterRewardsView.Deinit(); });
    // Not awaited: the window finishes opening while the amounts are still on their way.
    InitDelayedBoosterRewards();
}

void UIOfferWindow::UpdateLocalization() {
    const OfferContentDataDocument& offer = Model().OfferContent;
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("offerPicture"), offer.pictureResourceId);
    Find<ui::Text>("offerHit").SetText(Localize(offer.hitCode));
    Find<ui::Text>("offerHeader").SetText(Localize(offer.headerCode));
    Find<ui::Text>("offerMessage").SetText(Localize(offer.messageCode));
    // The price comes from the offer system as finished text, so it goes in without Localize.
    Find<ui::Text>("price").SetLiteral(Model().OfferPrice());
}

Task<> UIOfferWindow::InitDelayedBoosterRewards() {
    // Hidden before the first wait, so the rewards stay out of sight for other offer types, for a
    // failed reply and for one whose status is not set.
    delayedBoosterRewardsView.SetVisiblility(false);
    if (Model().OfferContent.type != OfferType::DelayedBooster) co_return;
    const MetaCheckDelayedBoosterResponse reply = co_await Model().CheckDelayedBooster();
    if (!reply.Success() || !reply.status) co_return;
    // The amounts are written before the view is shown, so it does not appear with empty or old
    // numbers.
    delayedBoosterRewardsView.Init(AmountOf(reply, "experience"), AmountOf(reply, "silver"));
    delayedBoosterRewardsView.SetVisiblility(true);
}

Task<> UIOfferWindow::ActionButtonHandler() {
    const MetaUniversalResponse reply = co_await Model().Confirm();
    if (reply.Success()) {
        const auto reward = UIStack::Instance().Open<UIRewardWindow>(reply.reward, Model().MetaModel);
        // Leaving for the lobby waits until the player has closed the reward window; a failed
        // confirmation opens none and goes straight on.
        co_await SimpleUIUtils::WaitForClose(*reward);
    }
    LeaveToLobby();
}

Task<> UIOfferWindow::BackButtonHandler() {
    // The reply is not looked at: the player leaves for the lobby whatever the answer was.
    co_await Model().Decline();
    LeaveToLobby();
}

void UIOfferWindow::LeaveToLobby() {
    // When the stack cannot go back to the main window, closing this one still gets the player off
    // the offer.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

void UIOfferPopupWindow::OnWindowOpen(UIOfferWindowModel& model) {
    OnClick("actionButton", [this] { ActionButtonHandler(); });
    const OfferContentDataDocument& offer = model.OfferContent;
    Find<ui::Text>("price").SetLiteral(model.OfferPrice());
    Find<ui::Text>("headerText").SetText(Localize(offer.headerCode));
    Find<ui::Text>("messageText").SetText(Localize(offer.messageCode));
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("offerImage"), offer.pictureResourceId);
}

Task<> UIOfferPopupWindow::ActionButtonHandler() {
    co_await Model().Confirm();
    CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
