/*
 * Fills one pass card and turns a press on its price into an event that carries the pass. Init
 * puts the button in one of two modes, priced or disabled, and ties UpdateView to the current
 * language so that the texts follow a change of it. The subscriptions gather in disposable, which
 * Deinit clears.
 */
#include "client/ui_social/season/ui_battle_pass_view.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "common/content/progression_content.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

void UIBattlePassView::Init(IGameSystemLocator& locator, const BattlePassModel& battlePassModel, bool canBeBought) {
    if (canBeBought) {
        const auto& storeItem =
            GetContent<StoreItemContentDataCollection>().GetValue(battlePassModel.Content().storeItemLink);
        actionButton.Init(locator, storeItem.prices, UIWindowId::BattleSeasonBuyWindow);
        // The lambda keeps its own copy of the pass, because it outlives this call and the
        // caller's reference may not.
        disposable += actionButton.OnPurchaseClickAsObservable().Subscribe(
            [this, battlePassModel] { Clicked.Emit(battlePassModel); });
    } else {
        // Nothing subscribes to the button on this path, so Clicked stays silent for such a card.
        actionButton.Button().SetInteractable(false);
        actionButton.Button().Label().SetColor(UISystem::ActiveTextColor);
    }
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe(
        [this, battlePassModel, canBeBought] { UpdateView(battlePassModel, canBeBought); });
}

void UIBattlePassView::Deinit() {
    disposable.Clear();
    actionButton.Deinit();
}

void UIBattlePassView::UpdateView(const BattlePassModel& battlePassModel, bool canBeBought) {
    const BattlePassContentDataDocument& pass = battlePassModel.Content();
    Find<ui::Text>("title").SetText(Localize(pass.titleCode));
    Find<ui::Text>("subtitle").SetText(Localize(pass.subtitleCode));
    Find<ui::Text>("description").SetText(Localize(pass.descriptionCode));
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("picture"), pass.iconResourceId);
    // With a price the label is left to UIPriceButton; a language change must not overwrite it
    // here.
    if (!canBeBought) {
        // A state in words where the price stood, in capitals as the arsenal's EQUIPPED is.
        actionButton.Button().Label().Set("caps", "true");
        actionButton.SetText(
            Localize(battlePassModel.IsBought ? "window_season_pass_bought" : "window_season_pass_other"));
    }
}

}  // namespace Tavrin::Ostra::Client
