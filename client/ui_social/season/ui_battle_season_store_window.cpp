/*
 * Loads the active season, shows its shop items as cards and sells them for the season's own
 * currency. OnWindowOpen starts InternalInit, which gets the season through the window model,
 * keeps it in the season field and builds the cards. ShowItem and OnItemClicked both work out an
 * item's state from that field, so it has to be set before either of them runs. After a purchase
 * attempt the cards are not patched: InternalDeinit removes them and InternalInit loads everything
 * again.
 */
#include "client/ui_social/season/ui_battle_season_store_window.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/season/ui_battle_season_window_model.h"
#include "common/content/customization_content.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBattleSeasonStoreWindow);

namespace {

// The name of what a product key gives: a currency, a consumable or an outfit item.
std::string ProductName(const std::string& productKey) {
    // A key without a product gives an empty name. A customization is named through the item its
    // link points to, and is empty too if that item is missing. Other types build a text key from
    // the product key: "gold" would look up "product_gold".
    const StoreProductContentDataDocument* product =
        GetContent<StoreProductContentDataCollection>().GetParameterByType(productKey);
    if (!product) return {};
    if (product->type == StoreProductType::Customization) {
        const auto* item = GetContent<CustomizationItemContentDataCollection>().TryGetValue(product->link);
        return item ? Localize(item->itemNameCode) : "";
    }
    return Localize("product_" + productKey);
}

}  // namespace

UIBattleSeasonStoreWindowModel::UIBattleSeasonStoreWindowModel(IGameSystemLocator& locator, UIWindowId sourceWindow)
    : GameSystemLocator(locator),
      SourceWindow(sourceWindow),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      battleSeasonSystem(locator.GetSystem<BattleSeasonSystem>()),
      battleStoreSystem(locator.GetSystem<BattleStoreSystem>()) {}

Task<UIBattleSeasonStoreLoad> UIBattleSeasonStoreWindowModel::GetActiveStoreSeason() {
    const auto busy = Busy();
    ActiveSeasonFetch active = co_await FetchActiveSeason(&battleSeasonSystem);
    // Past this line the season is known to be there, which the dereference below relies on.
    if (!active.Season) co_return UIBattleSeasonStoreLoad{std::nullopt, std::move(active.ErrorKey)};
    co_return UIBattleSeasonStoreLoad{GetBattleStoreActiveSeason(std::move(*active.Season)), ""};
}

UIBattleSeasonStoreModel UIBattleSeasonStoreWindowModel::GetBattleStoreActiveSeason(BattleSeasonModel season) const {
    UIBattleSeasonStoreModel store{.Season = std::move(season)};
    // Asked once for the season and copied into every item, while IsBought is looked up by id.
    // With shop items a and b and only b in the bought list, a gets false and b gets true, and
    // both share the same IsActive.
    const bool active = IsMaxStageReached(store.Season);
    for (const std::string& id : store.Season.Content().battleShopItems) {
        store.ItemModels.push_back({.ContentId = id,
                                    .IsBought = std::ranges::find(store.Season.BoughtBattleStoreItems, id) !=
                                                store.Season.BoughtBattleStoreItems.end(),
                                    .IsActive = active});
    }
    // The sort is not stable: items with an equal sortingOrder may come out in either order.
    std::ranges::sort(store.ItemModels, {}, [](const auto& item) { return item.Content().sortingOrder; });
    return store;
}

bool UIBattleSeasonStoreWindowModel::IsMaxStageReached(const BattleSeasonModel& season) {
    return BattleSeasonSystem::IsMaxStageReached(season);
}

int UIBattleSeasonStoreWindowModel::GetBattleSeasonMoney(const BattleSeasonModel& season) {
    return BattleSeasonSystem::GetBattleSeasonMoney(season);
}

Task<MetaUniversalResponse> UIBattleSeasonStoreWindowModel::BattleSoftPurchase(BattleSeasonModel season,
                                                                               UIBattleSeasonStoreItemModel item) {
    const auto busy = Busy();
    co_return co_await battleStoreSystem.BattleSoftPurchase(season, item.Content());
}

// Call Deinit before a second Init. Otherwise the earlier subscription stays in disposable and one
// press emits Clicked twice. The amount is written even when the view ends up hidden.
void UISeasonMoneyView::Init(int currencyAmount, bool isMaxStageReached) {
    disposable += Find<ui::Button>("bankButton").Clicked.Subscribe([this] { Clicked.Emit(); });
    currencyText.SetText(std::to_string(currencyAmount));
    Root().SetActive(isMaxStageReached);
}

void UIBattleSeasonStoreWindow::OnWindowOpen(UIBattleSeasonStoreWindowModel& model) {
    BindWidget(moneyWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::BattleSeasonStoreWindow);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    InternalInit();
    PelmoSystem::Instance().SendEvent(PelmoEvent::BattleSeasonStore, -1);
}

Task<> UIBattleSeasonStoreWindow::InternalInit() {
    // Each load takes a number and gives up if a newer one began during its wait. If load 1 is
    // still waiting when load 2 starts, loads is 2, so load 1 returns without touching the window
    // and no card appears twice.
    const int load = ++loads;
    UIBattleSeasonStoreLoad loaded = co_await Model().GetActiveStoreSeason();
    if (load != loads) co_return;
    // Hidden before the result is looked at, so a failed load leaves no hint behind; it is shown
    // again below if the basic pass is not complete.
    Find("hintView").SetActive(false);
    if (!loaded.Store) {
        // Without a season there is nothing to sell: say why and go back.
        UISystem::Instance().ShowNotification(Localize(loaded.ErrorKey), true);
        OnBack();
        co_return;
    }
    const std::optional<UIBattleSeasonStoreModel> store = std::move(loaded.Store);
    Find("emptyView").SetActive(store->ItemModels.empty());

    // Must come before the cards are made, since ShowItem dereferences this field.
    season = store->Season;
    const bool complete = UIBattleSeasonStoreWindowModel::IsMaxStageReached(*season);
    seasonMoneyView.Init(UIBattleSeasonStoreWindowModel::GetBattleSeasonMoney(*season), complete);
    Find("hintView").SetActive(!complete);
    for (const UIBattleSeasonStoreItemModel& item : store->ItemModels) {
        UIStoreCard& card = cardTemplate.Create<UIStoreCard>(itemsAnchor);
        ShowItem(card, item);
        // The lambda copies the item, because the store it comes from is a local of this coroutine
        // and ends with it.
        whileShown += card.ActionButton().Clicked.Subscribe([this, item] { OnItemClicked(item); });
        cards.push_back(&card);
    }
}

void UIBattleSeasonStoreWindow::ShowItem(UIStoreCard& card, const UIBattleSeasonStoreItemModel& item) {
    const BattleStoreItemContentDataDocument& content = item.Content();
    card.SetPicture(content.pictureResourceId);
    // Only the first product names the card. A count of 1 leaves the amount blank, 2 or more is
    // written out. Without products neither the name nor the amount is set.
    if (!content.products.empty()) {
        const auto& [productKey, count] = *content.products.begin();
        card.SetName(ProductName(productKey));
        card.SetAmount(count > 1 ? SimpleUIUtils::SeparateThousands(count) : "");
    }
    ui::Button& button = card.ActionButton();
    button.Label().SetText(SimpleUIUtils::GetPriceFormatForBattlePassMoney(content.price));
    using enum BattleStoreItemState;
    const BattleStoreItemState state =
        BattleStoreSystem::GetState(*season, {item.ContentId, item.IsBought, item.IsActive});
    // A bought item loses its button and an unavailable one keeps it disabled. CantBuy stays
    // clickable on purpose of the flow: its click opens the message about missing money in
    // OnItemClicked.
    button.SetActive(state != Bought);
    button.SetInteractable(state != NotAvailable);
    if (state != Bought) {
        button.Label().SetColor(state == CantBuy ? UISystem::InsufficientTextColor : UISystem::ActiveTextColor);
    }
    // What can be bought says nothing more.
    const char* stateCode = state == Bought         ? "window_season_store_bought"
                            : state == NotAvailable ? "window_season_store_locked"
                                                    : nullptr;
    card.SetStateLine(stateCode ? Localize(stateCode) : "");
}

void UIBattleSeasonStoreWindow::InternalDeinit() {
    // The subscriptions to the cards' buttons go before the cards themselves. The exchange leaves
    // the list empty, so a repeated call finds no card to remove.
    whileShown.Clear();
    seasonMoneyView.Deinit();
    for (UIStoreCard* card : std::exchange(cards, {})) card->Root().Remove();
}

// The item is a copy of its own: InternalDeinit below clears the subscription whose lambda holds
// the one that was clicked.
Task<> UIBattleSeasonStoreWindow::OnItemClicked(UIBattleSeasonStoreItemModel item) {
    if (!season) co_return;
    // The state is worked out anew from the kept season at the click, not remembered from
    // ShowItem.
    switch (BattleStoreSystem::GetState(*season, item)) {
        case BattleStoreItemState::CanBuy: {
            const MetaUniversalResponse reply = co_await Model().BattleSoftPurchase(*season, item);
            // Done after a failure too, so the cards again show what the season list says. The old
            // cards must go first, as InternalInit only appends.
            InternalDeinit();
            InternalInit();
            if (!reply.Success()) UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
            break;
        }
        case BattleStoreItemState::CantBuy:
            UIStack::Instance().Open<UIInfoMessageWindow>(
                "window_season_store_not_enough_money_header", "window_season_store_not_enough_money", [] {},
                UIInfoMessageWindowModel::Action(), UIInfoMessageWindowModel::Action(),
                "window_season_store_not_enough_money_button");
            break;
        default:
            break;
    }
}

// A window that was never opened through the stack cannot be gone back to; the lobby always can.
void UIBattleSeasonStoreWindow::OnBack() {
    UIStack& stack = UIStack::Instance();
    // The main window is tried only when the source window cannot be reached, and closing is left
    // for when both fail.
    if (stack.BackTo(Model().SourceWindow) || stack.BackTo(UIWindowId::MainWindow)) return;
    CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
