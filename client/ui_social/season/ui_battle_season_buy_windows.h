// The two small windows around the season window: the purchase of a pass, and the popup that invites a player into
// the season once.
#pragma once

#include <memory>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_social/season/ui_battle_pass_view.h"
#include "client/ui_social/season/ui_battle_season_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

class BattleSeasonSystem;
class UIQueue;

class UIBattleSeasonBuyWindowModel final : public UIWindowModelAsync {
public:
    UIBattleSeasonBuyWindowModel(IGameSystemLocator& locator, UIBattleSeasonModel uiBattleSeasonModel);

    bool CanBuyBattlePass(const BattlePassModel& pass) const;
    Task<MetaUniversalResponse> BuyBattlePass(BattlePassModel pass);
    // The season has room for one pass on top of the basic one: once either is held, neither can be bought.
    bool CanBuyAnyPass() const {
        return !UIBattleSeasonModel.PremiumPass.IsBought && !UIBattleSeasonModel.UltraPass.IsBought;
    }

    IGameSystemLocator& GameSystemLocator;
    Client::MetaModel& MetaModel;
    const Client::UIBattleSeasonModel UIBattleSeasonModel;

private:
    BattleSeasonSystem& battleSeasonSystem;
};

// The premium and the ultra pass as two cards; whatever a purchase comes to, it returns to the season window.
class UIBattleSeasonBuyWindow final : public UIWindowAsync<UIBattleSeasonBuyWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleSeasonBuyWindow;
    static constexpr std::string_view Layout = "windows/battle_season_buy";

    UIBattlePassView& PremiumPassView() const { return premiumPassView; }
    UIBattlePassView& UltraPassView() const { return ultraPassView; }

private:
    void OnWindowOpen(UIBattleSeasonBuyWindowModel& model) override;
    void OnBack() override;
    Task<> OnPurchaseRequested(BattlePassModel pass);

    UIBattlePassView& premiumPassView = Attach<UIBattlePassView>("premiumPassView");
    UIBattlePassView& ultraPassView = Attach<UIBattlePassView>("ultraPassView");
    UIMoneyHeaderWidget& moneyWidget = Attach<UIMoneyHeaderWidget>("moneyWidget");
};

class UIBattleSeasonIncentiveWindowModel final : public UIWindowModelAsync {
public:
    // `queue` is the one that shows the popup, and the season window after it.
    UIBattleSeasonIncentiveWindowModel(IGameSystemLocator& locator, const std::shared_ptr<UIQueue>& queue)
        : GameSystemLocator(locator), Queue(queue) {}

    IGameSystemLocator& GameSystemLocator;
    // The lobby's visit owns it.
    const std::weak_ptr<UIQueue> Queue;
};

// The running season, advertised once; its action puts the season window next in the queue.
class UIBattleSeasonIncentiveWindow final : public UIWindowAsync<UIBattleSeasonIncentiveWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleSeasonIncentiveWindow;
    static constexpr std::string_view Layout = "windows/battle_season_incentive";

private:
    void OnWindowOpen(UIBattleSeasonIncentiveWindowModel& model) override;
};

}  // namespace Tavrin::Ostra::Client
