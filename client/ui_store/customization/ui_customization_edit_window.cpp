/*
 * Runs the window where one outfit is seen with or without helmet and backpack and in a chosen
 * colour. The panel keeps no choice of its own: a tap changes the stash, the stash reports the
 * change, and Refresh rebuilds the views and dresses the doll from it. Equipping and dropping also
 * try to store the items as the outfit's group. A successful purchase ends in the same equip or
 * colour step as a tap. Leaving goes through the model's CommonBackLogic, and closing puts the
 * doll back to what the customization model holds.
 */
#include "client/ui_store/customization/ui_customization_edit_window.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/widgets/store_ui_utils.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UICustomizationEditWindow);

namespace {

const CustomizationItemContentDataCollection& Wardrobe() {
    return GetContent<CustomizationItemContentDataCollection>();
}

// An empty list becomes nullopt, which the equip view takes as having no item to offer.
std::optional<std::string> FirstOf(const std::vector<std::string>& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

}  // namespace

void UICustomizationEditPanelDrawer::Init(UICustomizationEditWindowModel& model) {
    // The base goes first: windowModel, which Refresh and the handlers read, comes from it and is
    // not set here.
    UIPanelDrawer::Init(model);
    disposable += model.CustomizationStash->StashChanged.Subscribe([this] { Refresh(); });
    disposable +=
        dropHelmetView.ActionRequested.Subscribe([this](const auto&) { OnDropRequested(CustomizationType::Helmet); });
    disposable +=
        dropBackView.ActionRequested.Subscribe([this](const auto&) { OnDropRequested(CustomizationType::Backpack); });
    for (UICustomizationEquipmentView* view : {&equipHelmetView, &equipBackView}) {
        disposable += view->ActionRequested.Subscribe([this](const auto& itemId) { OnEquipRequested(itemId); });
        disposable +=
            view->PurchaseRequested.Subscribe([this](const auto& itemId) { OnPurchaseEquipRequested(itemId); });
    }
    disposable += colorsView.ActionRequested.Subscribe([this](const auto& color) { OnActionRequested(color); });
    disposable += colorsView.PurchaseRequested.Subscribe([this](const auto& color) { OnPurchaseRequested(color); });
    ReloadViews();
    // ReloadViews has to come before this, so that there are colours to click, and the
    // subscriptions above are already in place for whatever the click raises.
    colorsView.Click(GetCurrentColorIndex());
    Refresh();
}

void UICustomizationEditPanelDrawer::Deinit() {
    UIPanelDrawer::Deinit();
    // Subscriptions go before the views, so a view being taken down cannot call back into the
    // handlers.
    disposable.Clear();
    for (UICustomizationEquipmentView* view : {&dropHelmetView, &equipHelmetView, &dropBackView, &equipBackView}) {
        view->Deinit();
    }
    colorsView.Deinit();
}

// Null both when the stash has no outfit and when its id is not in the content, so callers test
// the result before using it.
const CustomizationItemContentDataDocument* UICustomizationEditPanelDrawer::ActiveOutfit() const {
    const auto outfit = windowModel->CustomizationStash->GetActiveItemId(CustomizationType::Outfit);
    return outfit ? Wardrobe().TryGetValue(*outfit) : nullptr;
}

void UICustomizationEditPanelDrawer::Refresh() {
    UICustomizationEditWindowModel& model = *windowModel;
    const UICustomizationStash& stash = *model.CustomizationStash;
    const auto* outfit = ActiveOutfit();
    // Without an outfit this is false, and both slots are then drawn as not owned.
    const bool owned = outfit && model.IsOwned(outfit->_id);
    const struct {
        UICustomizationEquipmentView& drop;
        UICustomizationEquipmentView& equip;
        CustomizationType type;
    } slots[] = {{dropHelmetView, equipHelmetView, CustomizationType::Helmet},
                 {dropBackView, equipBackView, CustomizationType::Backpack}};
    for (const auto& [drop, equip, type] : slots) {
        // Refresh runs again on every stash change, so each view is taken down before it is set up
        // anew.
        drop.Deinit();
        equip.Deinit();
        drop.Init(model, std::nullopt, owned);
        equip.Init(model, FirstOf(stash.GetAvailableItemId(type)), owned);
        const bool worn = stash.GetActiveItemId(type).has_value();
        // Exactly one view of each pair is selected. With a helmet on and no backpack, the
        // helmet's equip view and the backpack's drop view are the selected ones.
        drop.SetSelectionState(!worn);
        equip.SetSelectionState(worn);
    }
    ReloadViews();
    // Must follow ReloadViews, which has just replaced the colour views and with them the earlier
    // selection.
    colorsView.SetSelection(GetCurrentColorIndex());
    // The doll wears what the stash holds, so things merely tried on show as well.
    model.UpdateDollBake(stash.FlushItems(), stash.FlushColorIndices());
}

void UICustomizationEditPanelDrawer::ReloadViews() {
    // Cleared before the outfit is looked up, so without one the colours end up empty instead of
    // showing the last outfit's.
    colorsView.Deinit();
    const auto* outfit = ActiveOutfit();
    if (!outfit) return;
    std::vector<int> bought;
    for (const auto& color : windowModel->CustomizationModel().AvailableOutfitColors) {
        // Colours of other outfits are skipped: with (A, 2) and (B, 1) available and A worn, the
        // list is just 2.
        if (color.ContentId == outfit->_id) bought.push_back(color.ColorIndex);
    }
    colorsView.Init(GetColorModels(*outfit, bought));
}

int UICustomizationEditPanelDrawer::GetCurrentColorIndex() const {
    const auto outfit = windowModel->CustomizationStash->GetActiveItemId(CustomizationType::Outfit);
    // An outfit with no stored colour, or no outfit at all, counts as index 0, the first material.
    return outfit ? windowModel->CustomizationStash->FlushColorIndices().ValueOr(*outfit, 0) : 0;
}

std::vector<UICustomizationColorModel> UICustomizationEditPanelDrawer::GetColorModels(
    const CustomizationItemContentDataDocument& outfit, const std::vector<int>& boughtIndices) const {
    std::vector<UICustomizationColorModel> models;
    const bool owned = windowModel->IsOwned(outfit._id);
    const auto& materials = outfit.thirdPersonModel.customizationMaterials;
    // A colour's index is its place in the materials list, and the same number is stored in the
    // stash and sent when buying. With three materials and index 1 bought, only the second model
    // is marked bought.
    for (int index = 0; index < std::ssize(materials); ++index) {
        const bool bought = std::ranges::find(boughtIndices, index) != boughtIndices.end();
        models.emplace_back(materials[index], index, bought, windowModel->CanBuyOutfitColor(outfit, index), owned);
    }
    return models;
}

void UICustomizationEditPanelDrawer::SaveCostumeGroup() {
    const UICustomizationStash& stash = *windowModel->CustomizationStash;
    const auto outfit = stash.GetActiveItemId(CustomizationType::Outfit);
    // A set of items that the customization system would not accept is not stored, so the outfit's
    // earlier group stays as it was.
    if (!outfit || !windowModel->CanUpdateCustomizationActiveItems(stash.FlushItems())) return;
    windowModel->CustomizationStorage.SetGroupForCostume(*outfit, stash.FlushItems());
}

void UICustomizationEditPanelDrawer::OnDropRequested(CustomizationType type) {
    // The stash changes first, because SaveCostumeGroup reads the items back from it.
    windowModel->CustomizationStash->RemoveItem(type);
    SaveCostumeGroup();
}

void UICustomizationEditPanelDrawer::OnEquipRequested(const std::optional<std::string>& itemId) {
    if (!itemId) return;
    windowModel->CustomizationStash->UpdateItem(*itemId);
    SaveCostumeGroup();
}

// The id is taken by value: the coroutine outlives the signal that called it, and a reference
// could be gone after the wait.
Task<> UICustomizationEditPanelDrawer::OnPurchaseEquipRequested(std::optional<std::string> itemId) {
    const auto* item = itemId ? Wardrobe().TryGetValue(*itemId) : nullptr;
    if (!item) co_return;
    UICustomizationEditWindowModel& model = *windowModel;
    // Any state but CanBuy leads to the bank, opened at the item's store link, and no purchase is
    // sent.
    if (model.GetState(*item) != CustomizationState::CanBuy) {
        SimpleUIUtils::OpenBank(model.GameSystemLocator, UIWindowId::CustomizationWindow, item->storeItemLink);
        co_return;
    }
    const MetaUniversalResponse reply = co_await model.BuyCustomizationItem(item);
    // What was bought is worn at once, and kept with the outfit.
    if (reply.Success()) OnEquipRequested(item->_id);
    // Runs after a refused purchase too, so the views are redrawn from the present state either
    // way.
    Refresh();
}

void UICustomizationEditPanelDrawer::OnActionRequested(const UICustomizationColorModel& color) {
    UICustomizationStash& stash = *windowModel->CustomizationStash;
    const auto* outfit = ActiveOutfit();
    if (!outfit) return;
    const std::string outfitId = outfit->_id;
    // The colour counts as final only when both the outfit and the colour belong to the player. An
    // available colour on an outfit that is not owned is still a preview, which CommonBackLogic
    // clears on leaving.
    const bool preview = !(windowModel->IsOwned(outfitId) && color.IsAvailable());
    // The outfit and all that hangs on it, in one change, so that the figure is dressed once for the tap.
    std::vector<std::string> dyed{outfitId};
    // The lookup gives null when nothing depends on the outfit. With two dependents, three ids
    // receive the same colour index.
    if (const auto* dependents = Wardrobe().GetTotalDependents(outfitId))
        std::ranges::copy(*dependents, std::back_inserter(dyed));
    stash.UpdateColorIndices(dyed, color.Index(), preview);
}

Task<> UICustomizationEditPanelDrawer::OnPurchaseRequested(UICustomizationColorModel color) {
    // There is nothing to buy when the colour is already available, and no sale while the costume
    // itself is not.
    if (color.IsAvailable() || !color.IsCostumeAvailable()) co_return;
    const auto* outfit = ActiveOutfit();
    if (!outfit) co_return;
    UICustomizationEditWindowModel& model = *windowModel;
    if (!color.CanBuy()) {
        SimpleUIUtils::OpenBank(model.GameSystemLocator, UIWindowId::CustomizationWindow, color.StoreItemLink());
        co_return;
    }
    // Copied before the wait, because the player may change outfit meanwhile; the reply is applied
    // only if this one is still worn.
    const std::string outfitId = outfit->_id;
    const MetaUniversalResponse reply = co_await model.BuyOutfitColor(&Wardrobe().GetValue(outfitId), color.Index());
    // Only a colour that was paid for becomes a choice; a refused purchase leaves the preview as it was.
    if (!reply.Success() || ActiveOutfit() == nullptr || ActiveOutfit()->_id != outfitId) co_return;
    const auto* bought = Wardrobe().TryGetValue(outfitId);
    const auto& materials = bought->thirdPersonModel.customizationMaterials;
    // Keeps the index within the materials list before it is used there.
    if (color.Index() >= std::ssize(materials)) co_return;
    // A new model is built because the one passed in still says the colour is not available, which
    // would make this a preview again. The flags follow the order in GetColorModels: bought, no
    // longer for sale, outfit owned.
    OnActionRequested(UICustomizationColorModel(materials[color.Index()], color.Index(), true, false, true));
}

void UICustomizationEditWindow::OnWindowOpen(UICustomizationEditWindowModel& model) {
    whileOpen += headerWidget.Pressed.Subscribe([this] { ClosingWindowHandler(); });
    OnClick("settingsButton", [this] {
        ClosingWindowHandler();
        UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics);
    });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    // The receiver may be absent, and then the doll does not follow the sender view.
    if (const auto& receiver = model.LobbyDollActionReceiverView) whileOpen += receiver->Follow(senderView);
    BindWidget(customizationEditPanelDrawer, model);
    // The vignette rather than the full fader, which would be drawn over the figure.
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    UISystem::Instance().ToggleDoll(true);
    model.SetDollCameraAdjustment(CameraAdjustmentType::CustomizationEdit);
    // Comes after the panel is bound, so the panel is already listening when the stash is filled.
    model.InitialRefresh();
    PelmoSystem::Instance().SendEvent(PelmoEvent::Customization);
}

void UICustomizationEditWindow::OnBack() {
    BackButtonReactionHandler();
}

Task<> UICustomizationEditWindow::BackButtonReactionHandler() {
    // The window is left only once the back logic, and any update it sends, has finished.
    co_await Model().CommonBackLogic();
    UIStack::Instance().BackTo(UIWindowId::CustomizationWindow);
}

void UICustomizationEditWindow::ClosingWindowHandler() {
    // Started without waiting, unlike the back button's path, so the caller carries on at once.
    Model().CommonBackLogic();
}

void UICustomizationEditWindow::OnWindowClose() {
    const CustomizationModel& worn = Model().CustomizationModel();
    // Uses the customization model and not the stash, so that things only tried on do not stay on
    // the doll.
    Model().UpdateDollBake(worn.ActiveItems, worn.ItemColorIndices);
}

}  // namespace Tavrin::Ostra::Client
