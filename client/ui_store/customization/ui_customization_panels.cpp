/*
 * Feeds the two tabs with cards and turns what is tapped on them into stash changes, purchases or
 * other windows. Each Refresh drops the old cards, builds new ones from the content and then
 * clicks the card of what the stash holds, so the selection is restored by the same path as a tap.
 * Subscriptions last from Init to Deinit, while the cards go whenever the panel closes. Both tabs
 * and the edit window work on the one stash of the window model.
 */
#include "client/ui_store/customization/ui_customization_panels.h"

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_store/arsenal/arsenal_routes.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

void UICustomizationSkinsPanelDrawer::Init(UICustomizationWindowModel& model) {
    UICustomizationPanelDrawer::Init(model);
    // Subscribed before Refresh, whose click on the current head can come back here. UpdateItem
    // ignores an item that is already in the set, so that replay changes nothing and emits no
    // StashChanged.
    disposable += skinsView.SkinSelected.Subscribe([this](const UICustomizationItemModel& item) {
        windowModel->CustomizationStash->UpdateItem(item.customizationItem->_id);
    });
    Refresh();
}

void UICustomizationSkinsPanelDrawer::Deinit() {
    UICustomizationPanelDrawer::Deinit();
    skinsView.Deinit();
    disposable.Clear();
}

void UICustomizationSkinsPanelDrawer::OpenPanel() {
    UICustomizationPanelDrawer::OpenPanel();
    Refresh();
}

void UICustomizationSkinsPanelDrawer::ClosePanel() {
    UICustomizationPanelDrawer::ClosePanel();
    skinsView.Deinit();
}

void UICustomizationSkinsPanelDrawer::Refresh() {
    // Init and OpenPanel can both refresh without a ClosePanel between them; dropping the old
    // cards first keeps the row from doubling.
    skinsView.Deinit();
    skinsView.Init(UICustomizationModelBase::GetItemsForCategory(CustomizationType::Skin));
    if (const auto skin = windowModel->CustomizationStash->GetActiveItemId(CustomizationType::Skin)) {
        skinsView.ClickItem(*skin);
    }
}

void UICustomizationOutfitPanelDrawer::Init(UICustomizationWindowModel& model) {
    UICustomizationPanelDrawer::Init(model);
    // A purchase or another change of the user's state alters prices, buttons and frames, so the
    // cards are built anew instead of being patched.
    disposable += model.CustomizationChanged.Subscribe([this] { Refresh(); });
    disposable +=
        itemsView.ActionRequested.Subscribe([this](const UICustomizationItemModel& item) { OnActionRequested(item); });
    disposable +=
        itemsView.BuyRequested.Subscribe([this](const UICustomizationItemModel& item) { OnBuyRequested(item); });
    disposable += itemsView.EditRequested.Subscribe(
        [this](const UICustomizationItemModel& item) { OpenEditWindow(item, false); });
    disposable += itemsView.PreviewRequested.Subscribe(
        [this](const UICustomizationItemModel& item) { OpenEditWindow(item, true); });
    // Not awaited. While no season is held, a tap on a season's pass outfit opens nothing.
    model.LoadActiveSeason();
}

void UICustomizationOutfitPanelDrawer::Deinit() {
    UICustomizationPanelDrawer::Deinit();
    itemsView.Deinit();
    disposable.Clear();
}

void UICustomizationOutfitPanelDrawer::OpenPanel() {
    UICustomizationPanelDrawer::OpenPanel();
    Refresh();
}

void UICustomizationOutfitPanelDrawer::ClosePanel() {
    UICustomizationPanelDrawer::ClosePanel();
    itemsView.Deinit();
}

void UICustomizationOutfitPanelDrawer::Refresh() {
    itemsView.Deinit();
    itemsView.Init(*windowModel, UICustomizationModelBase::GetItemsForCategory(CustomizationType::Outfit));
    // With no outfit in the set no card is clicked, and neither the set nor the last owned outfit
    // changes.
    if (const auto outfit = windowModel->CustomizationStash->GetActiveItemId(CustomizationType::Outfit)) {
        itemsView.ClickItem(*outfit);
    }
}

void UICustomizationOutfitPanelDrawer::OnActionRequested(const UICustomizationItemModel& item) {
    // The id is copied first, because item belongs to a card and the calls below set off handlers.
    const std::string id = item.customizationItem->_id;
    windowModel->DressInGroupOf(id);
    // Does nothing when the group already has the outfit; otherwise it puts it on in place of the
    // one of its kind.
    windowModel->CustomizationStash->UpdateItem(id);
}

// The item is taken by value: the coroutine goes on after the request, when the card that sent it
// may have been replaced.
Task<> UICustomizationOutfitPanelDrawer::OnBuyRequested(UICustomizationItemModel item) {
    UICustomizationWindowModel& model = *windowModel;
    const CustomizationItemContentDataDocument& content = *item.customizationItem;
    switch (model.GetState(item)) {
        case CustomizationState::CanBuy:
            co_await model.BuyCustomizationItem(&content);
            // Looked up by id, so a card rebuilt during the request is found as well. SelectItem
            // asks for the state again, and the outfit becomes the last owned one only if it is
            // Available by then.
            itemsView.ClickItem(content._id);
            break;
        case CustomizationState::BattlePass:
            if (model.CanOpenBattleSeasonStore()) {
                OpenSeasonStore(UIWindowId::CustomizationWindow);
            }
            break;
        case CustomizationState::CantBuy:
            // Without a store entry there is no price to compare, and the bank stays closed.
            if (const auto* storeItem =
                    GetContent<StoreItemContentDataCollection>().TryGetValue(content.storeItemLink)) {
                const auto missing = model.MetaModel.GetInsufficientMoneyType(storeItem->prices);
                // The bank opens on the category of the currency that falls short, or on that of
                // Gold if none is reported.
                UIStack::Instance().Open<UIBankWindow>(
                    SimpleUIUtils::GetBankCategory(missing.value_or(MoneyType::Gold)), UIWindowId::CustomizationWindow);
            }
            break;
        // The buy button is hidden on an owned card, so there is nothing to do.
        case CustomizationState::Available:
            break;
    }
}

void UICustomizationOutfitPanelDrawer::OpenEditWindow(const UICustomizationItemModel& item, bool fakeChange) {
    UISystem::Instance().Open<UICustomizationEditWindow>(windowModel->LobbyDollActionReceiverView,
                                                         windowModel->CustomizationStash, fakeChange, item);
}

}  // namespace Tavrin::Ostra::Client
