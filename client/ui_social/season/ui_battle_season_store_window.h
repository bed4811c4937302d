// The season's own shop: what the progress beyond the basic pass's last stage can buy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "client/meta_features/store/battle_store_system.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "client/ui_store/widgets/ui_store_card.h"

namespace Tavrin::Ostra::Client {

struct UIBattleSeasonStoreModel {
    BattleSeasonModel Season;
    std::vector<UIBattleSeasonStoreItemModel> ItemModels;  // By their sorting order.
};

struct UIBattleSeasonStoreLoad {
    std::optional<UIBattleSeasonStoreModel> Store;
    std::string ErrorKey;
};

class UIBattleSeasonStoreWindowModel final : public UIWindowModelAsync {
public:
    // `sourceWindow` is where the back button returns to.
    UIBattleSeasonStoreWindowModel(IGameSystemLocator& locator, UIWindowId sourceWindow);

    // None while no season runs, or when the season list cannot be had; the error key then says which.
    Task<UIBattleSeasonStoreLoad> GetActiveStoreSeason();
    UIBattleSeasonStoreModel GetBattleStoreActiveSeason(BattleSeasonModel season) const;
    static bool IsMaxStageReached(const BattleSeasonModel& season);
    static int GetBattleSeasonMoney(const BattleSeasonModel& season);
    Task<MetaUniversalResponse> BattleSoftPurchase(BattleSeasonModel season, UIBattleSeasonStoreItemModel item);

    IGameSystemLocator& GameSystemLocator;
    const UIWindowId SourceWindow;
    Client::MetaModel& MetaModel;

private:
    BattleSeasonSystem& battleSeasonSystem;
    BattleStoreSystem& battleStoreSystem;
};

// The season's currency, shown once the basic pass is complete.
class UISeasonMoneyView final : public ui::View {
public:
    void Init(int currencyAmount, bool isMaxStageReached);
    void Deinit() { disposable.Clear(); }

    Subject<> Clicked;

private:
    ui::Text& currencyText = Find<ui::Text>("currencyText");
    DisposableGroup disposable;
};

class UIBattleSeasonStoreWindow final : public UIWindowAsync<UIBattleSeasonStoreWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleSeasonStoreWindow;
    static constexpr std::string_view Layout = "windows/battle_season_store";

    const std::vector<UIStoreCard*>& Cards() const { return cards; }

private:
    void OnWindowOpen(UIBattleSeasonStoreWindowModel& model) override;
    void OnWindowClose() override { InternalDeinit(); }
    void OnBack() override;
    Task<> InternalInit();
    void InternalDeinit();
    void ShowItem(UIStoreCard& card, const UIBattleSeasonStoreItemModel& item);
    Task<> OnItemClicked(UIBattleSeasonStoreItemModel item);

    UIMoneyHeaderWidget& moneyWidget = Attach<UIMoneyHeaderWidget>("moneyWidget");
    UISeasonMoneyView& seasonMoneyView = Attach<UISeasonMoneyView>("seasonMoneyView");
    ui::Element& itemsAnchor = Find("itemsView");
    ui::Template cardTemplate = FindTemplate("card");
    std::vector<UIStoreCard*> cards;
    std::optional<BattleSeasonModel> season;
    DisposableGroup whileShown;
    int loads = 0;
};

}  // namespace Tavrin::Ostra::Client
