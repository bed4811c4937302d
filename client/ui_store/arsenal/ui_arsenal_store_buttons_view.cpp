/*
 * Offers the actions that fit the selected weapon and carries them out. Init picks a layout from
 * the weapon's state and subscribes the buttons; RefreshRent then keeps the rent button and its
 * texts current on every TimeChanged. Buying and renting run as tasks that change the arsenal,
 * fetch the weapon anew from ArsenalModel and equip it. They work on local copies of the model and
 * weapon pointers, because the view may be given another weapon while they wait. Init does nothing
 * while the view is set up, so Deinit has to come before a change of weapon.
 */
#include "client/ui_store/arsenal/ui_arsenal_store_buttons_view.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"

namespace Tavrin::Ostra::Client {

void UIArsenalStoreButtonsView::Init(UIArsenalStoreWindowModel& model, std::shared_ptr<UIWeaponModel> weapon) {
    if (isInited) return;
    // The shared pointer lets a running task keep the model alive, so the model itself has to be
    // owned by a shared_ptr.
    windowModel = std::static_pointer_cast<UIArsenalStoreWindowModel>(model.shared_from_this());
    uiWeaponModel = std::move(weapon);
    const WeaponContentDataDocument& content = uiWeaponModel->contentPart;
    lockedView.Init(model.MetaModel, content.requiredLevelIndex);

    disposable += modifyButton.Clicked.Subscribe([this] { OnModify(); });
    disposable += modifyButtonAlternative.Clicked.Subscribe([this] { OnModify(); });
    disposable += applyButton.Clicked.Subscribe([this] { OnApply(); });
    disposable += buyButton.OnPurchaseClickAsObservable().Subscribe([this] { OnBuy(); });
    if (const auto* item = GetContent<StoreItemContentDataCollection>().TryGetValue(content.storeItemLink)) {
        buyButton.Init(model.GameSystemLocator, item->prices, UIWindowId::ArsenalStoreWindow,
                       Localize(item->priceCode));
        // Ties the price button's clean-up to the group, so it is undone only if there was a store
        // item to set it up with.
        disposable += OnDispose([this] { buyButton.Deinit(); });
    }

    if (uiWeaponModel->IsBought()) {
        SetLayout(Layout::AlreadyBought);
    } else if (uiWeaponModel->IsLocked(model.MetaModel.UserLevel.Get())) {
        SetLayout(Layout::Locked);
    } else {
        SetLayout(Layout::NotBought);
    }
    // A rent overrides whichever layout was chosen above; SetLayout writes every state it touched
    // before, so calling it twice leaves nothing behind.
    if (model.IsWeaponRented(*uiWeaponModel)) SetLayout(Layout::Rented);

    disposable += rentButton.Clicked.Subscribe([this] { OnRent(); });
    disposable += model.TimeSystem.TimeChanged.Subscribe([this] { RefreshRent(); });
    RefreshRent();
    isInited = true;
}

void UIArsenalStoreButtonsView::Deinit() {
    if (!isInited) return;
    lockedView.Deinit();
    // Ends the subscriptions but not a running task: a purchase can lead here through the rebuilt
    // list while OnBuy is still waiting.
    disposable.Clear();
    isInited = false;
}

ui::Button* UIArsenalStoreButtonsView::MainAction() const {
    // SetLayout never shows both buttons, since one needs a bought or rented weapon and the other
    // NotBought.
    if (applyButton.IsActive()) return &applyButton;
    if (buyButton.Root().IsActive()) return &buyButton.Button();
    return nullptr;
}

void UIArsenalStoreButtonsView::SetLayout(Layout layout) {
    const bool bought = layout == Layout::AlreadyBought || layout == Layout::Rented;
    buyButton.Root().SetActive(layout == Layout::NotBought);
    applyButton.SetActive(bought);
    lockedButton.SetActive(layout == Layout::Locked);
    lockedButton.SetInteractable(false);
    modifyButton.SetActive(true);
    modifyButtonAlternative.SetActive(true);
    // An owned weapon that CanEquipWeapon refuses keeps its button in view, but it cannot be
    // pressed and reads item_applied.
    const bool canApply = bought && windowModel->CanEquipWeapon(*uiWeaponModel);
    applyButton.SetInteractable(canApply);
    applyButtonLabel.SetKey(canApply ? "item_apply" : "item_applied");
    if (layout == Layout::Rented) rentButton.SetActive(true);
}

void UIArsenalStoreButtonsView::RefreshRent() {
    const UIArsenalStoreWindowModel& model = *windowModel;
    const bool canRent = model.CanRentWeapon(*uiWeaponModel);
    rentButton.SetInteractable(canRent);
    rentButtonForeground.SetActive(canRent);
    const bool rented = model.IsWeaponRented(*uiWeaponModel);
    const bool cooling = !rented && !model.IsRentCooled(*uiWeaponModel);
    rentRegularText.SetActive(canRent);
    rentedText.SetActive(rented);
    rentCooldownText.SetActive(cooling);
    rentButton.SetActive(canRent || rented || cooling);
    if (cooling) {
        // Whole-number division drops the rest: 90500 left is passed on as 90.
        const std::int64_t left = model.GetRentCooldownTime(*uiWeaponModel) - model.TimeSystem.GetCurrentServerTime();
        rentCooldownText.SetText("<sprite name=watch> " + SimpleUIUtils::FormatTimeReduced(left / 1000));
    }
}

void UIArsenalStoreButtonsView::OnModify() const {
    UIStack::Instance().Open<UIArsenalModifyWindow>(uiWeaponModel, uiWeaponModel);
}

Task<> UIArsenalStoreButtonsView::OnBuy() {
    const auto model = windowModel;
    const auto weapon = uiWeaponModel;
    if (!model->CanBuyWeapon(*weapon)) co_return;
    co_await model->BuyWeapon(weapon);
    // The list has been rebuilt meanwhile; the weapon the player bought is the one to equip.
    const auto owned = model->MetaModel.ArsenalModel.GetWeapon(weapon->contentPart._id);
    if (!owned) co_return;
    // The old model was made before the purchase, so a new one joins the owned instance to the
    // same content.
    co_await model->ApplyWeapon(std::make_shared<UIWeaponModel>(owned, weapon->contentPart));
}

Task<> UIArsenalStoreButtonsView::OnApply() {
    const auto model = windowModel;
    co_await model->ApplyWeapon(uiWeaponModel);
}

Task<> UIArsenalStoreButtonsView::OnRent() {
    const auto model = windowModel;
    const auto weapon = uiWeaponModel;
    if (!co_await model->ShowAdvert()) co_return;
    co_await model->RentWeapon(weapon);
    const auto owned = model->MetaModel.ArsenalModel.GetWeapon(weapon->contentPart._id);
    if (!owned) co_return;
    co_await model->ApplyWeapon(std::make_shared<UIWeaponModel>(owned, weapon->contentPart));
}

}  // namespace Tavrin::Ostra::Client
