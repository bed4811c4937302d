/*
 * Draws a weapon's skins as a list of tiles and passes their presses on. The list sorts the
 * models, creates one tile for each and forwards the tile's two streams into its own, so a
 * listener needs to know the list alone. A tile asks its model for the state, which the window's
 * model works out, and renders from that; nothing here stores it, so a changed state shows after
 * Refresh. Subscriptions live in disposable groups, which makes Deinit the necessary step before a
 * second Init.
 */
#include "client/ui_store/arsenal/ui_weapon_skins_view.h"

#include <algorithm>
#include <tuple>

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"

namespace Tavrin::Ostra::Client {

WeaponSkinState UIWeaponSkinModel::GetState() const {
    return windowModel.GetWeaponSkinState(*this);
}

bool UIWeaponSkinModel::CanOpenBattleSeasonStore() const {
    return windowModel.CanOpenBattleSeasonStore();
}

void UIWeaponSkinView::Init(std::shared_ptr<UIWeaponSkinModel> skin) {
    model = std::move(skin);
    disposable += actionButton.Clicked.Subscribe([this] { ActionRequested.Emit(model); });
    disposable += purchaseButton.Clicked.Subscribe([this] { PurchaseRequested.Emit(model); });
    skinName.SetKey(model->StoreItem.nameCode);
    RenderState(model->GetState());
}

void UIWeaponSkinView::RenderState(WeaponSkinState state) {
    // The picture is requested asynchronously, so the lines below do not wait for it.
    ResourceSystem::Instance().SetPictureAsync(weaponSkinPicture, model->ContentItem.thirdPersonData.pictureResourceId);
    // A season's skin is not sold for money: its price code names where it comes from.
    priceText.SetText(model->ContentItem.useBattlePass ? Localize(model->StoreItem.priceCode)
                                                       : SimpleUIUtils::GetPriceFormat(model->StoreItem.prices));
    using enum WeaponSkinState;
    currentFrame.SetActive(state == Current);
    const bool forSale = state == CanBuy || state == BattlePass || state == CantBuy;
    purchaseButton.SetActive(forSale);
    // A season's skin is had in the season's store, which only a running season opens.
    purchaseButton.SetInteractable(state != BattlePass || model->CanOpenBattleSeasonStore());
    // A skin that is not for sale keeps the colour the text had before.
    if (forSale) priceText.SetColor(state == CantBuy ? UISystem::InsufficientTextColor : UISystem::ActiveTextColor);
    const char* stateKey = state == Current ? "item_worn" : state == Available ? "item_owned" : "";
    // The test of the first character keeps an empty key away from Localize.
    stateText.SetText(*stateKey ? Localize(stateKey) : std::string());
    stateText.SetActive(*stateKey != 0);
}

// Lights currentFrame for an owned skin too, where RenderState lights it for the worn one alone. A
// RenderState after this therefore takes the frame off a selected skin that is merely owned.
void UIWeaponSkinView::SelectVisually() {
    selectionFrame.SetActive(true);
    const WeaponSkinState state = model->GetState();
    if (state == WeaponSkinState::Current || state == WeaponSkinState::Available) currentFrame.SetActive(true);
}

// Takes currentFrame off the worn skin as well; the next RenderState puts it back.
void UIWeaponSkinView::DeselectVisually() {
    currentFrame.SetActive(false);
    selectionFrame.SetActive(false);
}

void UIWeaponSkinsView::SortForDisplay(std::vector<std::shared_ptr<UIWeaponSkinModel>>& models) {
    // Stable: the worn skin, then by order, and ties in the list's own order.
    std::vector<std::tuple<bool, int, std::size_t>> keys;
    for (std::size_t index = 0; index < models.size(); ++index) {
        // False sorts before true, so the worn skin leads whatever its order. The index makes each
        // key unique and finds the model again. With orders 5, 2, 2 and the first one worn, the
        // keys are (false, 5, 0), (true, 2, 1), (true, 2, 2), and the list stays as it is. The
        // state is asked once for each model, not at each comparison.
        keys.emplace_back(models[index]->GetState() != WeaponSkinState::Current, models[index]->StoreItem.sortingOrder,
                          index);
    }
    std::ranges::sort(keys);
    std::vector<std::shared_ptr<UIWeaponSkinModel>> sorted;
    for (const auto& key : keys) sorted.push_back(models[std::get<2>(key)]);
    models = std::move(sorted);
}

// Adds to the tiles that are there, so Deinit has to come before a second call.
void UIWeaponSkinsView::Init(std::vector<std::shared_ptr<UIWeaponSkinModel>> models) {
    SortForDisplay(models);
    for (const auto& model : models) {
        auto& tile = viewTemplate.Create<UIWeaponSkinView>(viewAnchor);
        disposable += tile.ActionRequested.Subscribe([this](const auto& skin) { ActionRequested.Emit(skin); });
        disposable += tile.PurchaseRequested.Subscribe([this](const auto& skin) { PurchaseRequested.Emit(skin); });
        tile.Init(model);
        itemViews.push_back(&tile);
    }
}

void UIWeaponSkinsView::Deinit() {
    // The subscriptions to the tiles go first, then the tiles themselves. The list holds bare
    // pointers, so it is emptied once their elements are removed.
    disposable.Clear();
    for (UIWeaponSkinView* tile : itemViews) {
        tile->Deinit();
        tile->Root().Remove();
    }
    itemViews.clear();
}

// Fills the same tiles anew and does not sort again, so a skin that has just been put on keeps its
// place. The list's subscriptions to the tiles stay, since a tile's Deinit clears its own group
// only.
void UIWeaponSkinsView::Refresh() {
    for (UIWeaponSkinView* tile : itemViews) {
        // A copy of the pointer, not a reference to the tile's field, which Init assigns to.
        const auto model = tile->Model();
        // Without this, Init would subscribe a second time and each press would be reported twice.
        tile->Deinit();
        tile->Init(model);
    }
}

void UIWeaponSkinsView::SelectVisually(const UIWeaponSkinModel* model) {
    for (UIWeaponSkinView* tile : itemViews) tile->DeselectVisually();
    if (!model) return;
    // Compares content ids and not addresses, so another model object of the same skin finds its
    // tile. Null or an unknown skin leaves every tile deselected.
    const auto match = std::ranges::find_if(itemViews, [model](const auto* tile) { return *tile->Model() == *model; });
    if (match != itemViews.end()) (*match)->SelectVisually();
}

}  // namespace Tavrin::Ostra::Client
