/*
 * Fills the card of a battle pass, redraws it when the current language changes, and passes a
 * click on together with the pass it belongs to.
 */
#include "client/ui_lobby/battle_entry/ui_battle_pass_view.h"

#include "client/core/content/content_system.h"
#include "client/core/content/progression_content.h"
#include "client/core/content/store_content.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"

namespace Tavrin::Ostra::Client {

void UIBattlePassView::Init(const BattlePassModel& battlePassModel, bool canBeBought) {
    actionButton.SetInteractable(canBeBought);
    // The handlers capture the model by value, since the reference given to Init may be gone by
    // the time of a click.
    disposable += actionButton.Clicked.Subscribe([this, battlePassModel] { Clicked.Emit(battlePassModel); });
    // UpdateView has no other caller, so the first fill of the card hangs on this subscription
    // too.
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe(
        [this, battlePassModel, canBeBought] { UpdateView(battlePassModel, canBeBought); });
}

void UIBattlePassView::UpdateView(const BattlePassModel& battlePassModel, bool canBeBought) {
    const BattlePassContentDataDocument& pass = battlePassModel.Content();
    Find<ui::Text>("title").SetText(Localize(pass.titleCode));
    Find<ui::Text>("subtitle").SetText(Localize(pass.subtitleCode));
    Find<ui::Text>("description").SetText(Localize(pass.descriptionCode));
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("picture"), pass.iconResourceId);
    // The store item is looked up just for a pass that can be bought.
    actionButton.Label().SetText(
        Localize(canBeBought ? GetContent<StoreItemContentDataCollection>().GetValue(pass.storeItemLink).priceCode
                             : "window_season_pass_bought"));
}

}  // namespace Tavrin::Ostra::Client
