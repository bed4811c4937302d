// One offer of the content, shown large or as a small popup: a booster that also pays out what recent battles missed.
#pragma once

#include <string>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "common/content/store_content.h"
#include "common/meta_records/store_records.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

class UIOfferWindowModel final : public UIWindowModelAsync {
public:
    UIOfferWindowModel(IGameSystemLocator& locator, const std::string& offerContentId);

    std::string OfferPrice() const;
    Task<MetaUniversalResponse> Confirm();
    Task<MetaUniversalResponse> Decline();
    // What the server holds back for the player's recent battles.
    Task<MetaCheckDelayedBoosterResponse> CheckDelayedBooster();

    IGameSystemLocator& GameSystemLocator;
    const OfferContentDataDocument& OfferContent;
    Client::MetaModel& MetaModel;

private:
    OfferSystem& offerSystem;
    MetaSystem& metaSystem;
};

// The experience and silver that buying the offer would pay out for the recent battles.
class UIDelayedBoosterRewardsView final : public ui::View {
public:
    void Init(int experience, int silver);
    void SetVisiblility(bool status) { Root().SetActive(status); }
    void Deinit() {}

private:
    ui::Text& experienceAmount = Find<ui::Text>("experienceAmount");
    ui::Text& silverAmount = Find<ui::Text>("silverAmount");
};

// The full offer, from the lobby's start-up. Back declines it; either way the lobby's main window follows.
class UIOfferWindow final : public UIWindowAsync<UIOfferWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::OfferWindow;
    static constexpr std::string_view Layout = "windows/offer";

private:
    void OnWindowOpen(UIOfferWindowModel& model) override;
    void OnBack() override { BackButtonHandler(); }
    void UpdateLocalization();
    Task<> InitDelayedBoosterRewards();
    Task<> ActionButtonHandler();
    Task<> BackButtonHandler();
    void LeaveToLobby();

    UIDelayedBoosterRewardsView& delayedBoosterRewardsView =
        Attach<UIDelayedBoosterRewardsView>("delayedBoosterRewardsView");
    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
};

// The small offer after a battle. Closing it does not decline the offer.
class UIOfferPopupWindow final : public UIWindowAsync<UIOfferWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::OfferPopupWindow;
    static constexpr std::string_view Layout = "windows/offer_popup";

private:
    void OnWindowOpen(UIOfferWindowModel& model) override;
    Task<> ActionButtonHandler();
};

}  // namespace Tavrin::Ostra::Client
