/*
 * Fills the cards, colour swatches and equipment slots of both windows and passes their button
 * presses on as events. A list creates its views from a template, subscribes to each, initialises
 * it and keeps a plain pointer to it until Deinit removes it. A tap first settles the frames
 * within the list and only then leaves it, so the listener finds the selection already up to date.
 * What a view offers follows from the state that the model gives for its item; the views
 * themselves buy nothing and leave the stash alone.
 */
#include "client/ui_store/customization/ui_customization_views.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_store/customization/ui_customization_models.h"
#include "common/content/store_content.h"

namespace Tavrin::Ostra::Client {

namespace {

// Null when the content has no store entry under the link; callers then show an empty price.
const StoreItemContentDataDocument* StoreItemOf(const std::string& storeItemLink) {
    return GetContent<StoreItemContentDataCollection>().TryGetValue(storeItemLink);
}

std::string PriceLabelOf(const std::string& storeItemLink) {
    const auto* storeItem = StoreItemOf(storeItemLink);
    return storeItem ? Localize(storeItem->priceCode) : std::string();
}

void SetPicture(ui::Image& image, const std::string& resourceId) {
    ResourceSystem::Instance().SetPictureAsync(image, resourceId);
}

// A helmet or a backpack takes the colour of the outfit it hangs on, so its slot shows it in the colour that the figure
// wears it in; each colour's picture is the item drawn in that colour.
const std::string& WornPicture(const CustomizationItemContentDataDocument& item, int colorIndex) {
    const auto& materials = item.thirdPersonModel.customizationMaterials;
    // With three materials, indices 1 and 2 give the picture of that colour, while 0, -1 and 3
    // fall back to the item's own icon. The check must come before the cast, which would turn a
    // negative index into a huge one.
    if (colorIndex <= 0 || colorIndex >= std::ssize(materials)) return item.iconResourceId;
    return materials[static_cast<std::size_t>(colorIndex)].pictureResourceId;
}

}  // namespace

void UICustomizationItemViewBase::Init(UICustomizationWindowModel& model, const UICustomizationItemModel& item) {
    windowModel = &model;
    // The card keeps its own copy, and the button handlers below emit that member rather than the
    // parameter, which is gone by the time of a press.
    ItemModel = item;
    disposable += actionButton.Clicked.Subscribe([this] { ActionRequested.Emit(ItemModel); });
    disposable += buyButton.Clicked.Subscribe([this] { BuyRequested.Emit(ItemModel); });
    disposable += editButton.Clicked.Subscribe([this] { EditRequested.Emit(ItemModel); });
    disposable += previewButton.Clicked.Subscribe([this] { PreviewRequested.Emit(ItemModel); });
    // CanBuy, BattlePass and CantBuy all count as for sale: the buy button stays, and the panel
    // decides by the state whether a press buys, opens the season store or opens the bank.
    const bool forSale = model.GetState(item) != CustomizationState::Available;
    buyButton.SetActive(forSale);
    previewButton.SetActive(forSale);
    // A new card starts without frames and without its edit button; SelectItem of the list
    // switches them on.
    SetActiveFrameState(false);
    SetSelectionFrameState(false);
}

void UICustomizationItemViewBase::SetActiveFrameState(bool state) {
    activePicture.SetActive(state);
    // Editing is tied to the active frame, so only the card of the last owned outfit offers it.
    editButton.SetActive(state);
}

void UICustomizationItemCommonView::Init(UICustomizationWindowModel& model, const UICustomizationItemModel& item) {
    // Has to come first: UpdateLocalization reads ItemModel, which the base sets.
    UICustomizationItemViewBase::Init(model, item);
    localization += LocalizationSystem::Instance().CurrentLanguage().Subscribe([this] { UpdateLocalization(); });
    qualityPicture.SetColor(UICustomizationModelBase::GetQualityColor(item.customizationItem->qualityType));
    ApplyColorRule(model.GetState(item));
}

void UICustomizationItemCommonView::SetActiveFrameState(bool state) {
    UICustomizationItemViewBase::SetActiveFrameState(state);
    // Remembered so that a change of language can write the right one of the two labels again.
    worn = state;
    stateText.SetText(Localize(worn ? "item_worn" : "item_owned"));
}

void UICustomizationItemCommonView::Deinit() {
    UICustomizationItemViewBase::Deinit();
    // The language subscription sits in a group of its own and is cleared separately from the
    // base's.
    localization.Clear();
}

// Applied once for each card: a change of ownership or money shows when the list is rebuilt.
void UICustomizationItemCommonView::ApplyColorRule(CustomizationState state) {
    using enum CustomizationState;
    const bool owned = state == Available;
    // Price and state text exclude each other: an owned card says worn or owned, any other shows
    // its price.
    priceText.SetActive(!owned);
    // Only CantBuy gets the insufficient colour; an item of the season's pass is drawn like an
    // affordable one.
    priceText.SetColor(state == CantBuy ? UISystem::InsufficientTextColor : UISystem::ActiveTextColor);
    const Color tint = owned ? Color() : UnavailableOutfitColor;
    iconPicture.SetColor(tint);
    // The card's panel keeps its own colour and fades with the tint.
    backgroundPicture.SetAlpha(tint.A);
    stateText.SetActive(owned);
}

void UICustomizationItemCommonView::UpdateLocalization() {
    const CustomizationItemContentDataDocument& item = *ItemModel.customizationItem;
    // An item without a store entry gets an empty price text.
    priceText.SetText(PriceLabelOf(item.storeItemLink));
    nameText.SetText(Localize(item.itemNameCode));
    stateText.SetText(Localize(worn ? "item_worn" : "item_owned"));
    SetPicture(iconPicture, item.iconResourceId);
    // Only an item from a region of its own carries a flag: one that every card showed would tell nothing.
    flagPicture.SetActive(!item.flagResourceId.empty());
    if (!item.flagResourceId.empty()) SetPicture(flagPicture, item.flagResourceId);
}

void UICustomizationItemsView::Init(UICustomizationWindowModel& model,
                                    const std::vector<UICustomizationItemModel>& items) {
    windowModel = &model;
    for (const UICustomizationItemModel& item : items) {
        auto& card = cardTemplate.Create<UICustomizationItemCommonView>(itemViewAnchor);
        disposable += card.ActionRequested.Subscribe([this](const UICustomizationItemModel& tapped) {
            // Runs before the event goes out, so LastActiveContumeId already names this outfit, if
            // it is owned, when the panel dresses the figure.
            SelectItem(tapped.customizationItem->_id);
            ActionRequested.Emit(tapped);
        });
        // Buying does not select the card. The panel clicks it after the request, when the outfit
        // may be owned.
        disposable +=
            card.BuyRequested.Subscribe([this](const UICustomizationItemModel& tapped) { BuyRequested.Emit(tapped); });
        // Selected first, as on a plain tap, so that the card is framed when the edit window opens
        // over the list.
        disposable += card.EditRequested.Subscribe([this](const UICustomizationItemModel& tapped) {
            SelectItem(tapped.customizationItem->_id);
            EditRequested.Emit(tapped);
        });
        disposable += card.PreviewRequested.Subscribe([this](const UICustomizationItemModel& tapped) {
            SelectItem(tapped.customizationItem->_id);
            PreviewRequested.Emit(tapped);
        });
        card.Init(model, item);
        // A bare pointer, valid until Deinit removes the card from the tree.
        itemViews.push_back(&card);
    }
    // Each rebuild starts at the beginning of the list, and leftover scrolling must not carry the
    // new cards away.
    scrollRect.SetPosition(0);
    scrollRect.StopMovement();
}

void UICustomizationItemsView::Deinit() {
    // The subscriptions go first, so that no event of a card being taken down reaches the
    // handlers.
    disposable.Clear();
    // The list is emptied before the loop runs, so a second Deinit finds nothing to do and no
    // removed card can be found through itemViews.
    for (UICustomizationItemCommonView* card : std::exchange(itemViews, {})) {
        card->Deinit();
        card->Root().Remove();
    }
}

void UICustomizationItemsView::ClickItem(const std::string& itemId) {
    const auto card = std::ranges::find_if(
        itemViews, [&itemId](const auto* view) { return view->ItemModel.customizationItem->_id == itemId; });
    // An id without a card is ignored, as when the list is closed and holds no cards.
    if (card != itemViews.end()) (*card)->Click();
}

// Two passes are needed. The first may change LastActiveContumeId, and in a single pass the cards
// before the tapped one would still be compared with the old id. If A is worn and B, owned, is
// tapped, the first pass stores B and the second moves the active frame from A to B. Tapping C,
// not owned, moves only the selection frame.
void UICustomizationItemsView::SelectItem(const std::string& itemId) {
    for (UICustomizationItemCommonView* card : itemViews) {
        const bool tapped = card->ItemModel.customizationItem->_id == itemId;
        card->SetSelectionFrameState(tapped);
        if (tapped && windowModel->GetState(card->ItemModel) == CustomizationState::Available) {
            windowModel->LastActiveContumeId = itemId;
        }
    }
    for (UICustomizationItemCommonView* card : itemViews) {
        // Set on every card and not just the tapped one, since the previous outfit has to lose its
        // frame and its edit button.
        card->SetActiveFrameState(card->ItemModel.customizationItem->_id == windowModel->LastActiveContumeId);
    }
}

void UICustomizationSkinView::Init(const UICustomizationItemModel& item) {
    ItemModel = item;
    SetPicture(iconPicture, item.customizationItem->iconResourceId);
    nameText.SetText(Localize(item.customizationItem->itemNameCode));
    disposable += actionButton.Clicked.Subscribe([this] { Clicked.Emit(ItemModel); });
    SetSelectionState(false);
}

// Both pictures change together, because a tapped head is put on at once: selected and worn are
// the same thing here.
void UICustomizationSkinView::SetSelectionState(bool state) {
    activePicture.SetActive(state);
    selectionPicture.SetActive(state);
}

// Needs no window model, unlike the outfits: a head's card shows neither price nor state.
void UICustomizationSkinsView::Init(const std::vector<UICustomizationItemModel>& items) {
    for (const UICustomizationItemModel& item : items) {
        auto& card = cardTemplate.Create<UICustomizationSkinView>(itemViewAnchor);
        disposable += card.Clicked.Subscribe([this](const UICustomizationItemModel& tapped) { OnClicked(tapped); });
        card.Init(item);
        itemViews.push_back(&card);
        // The cards go into the scroll's content, beside the stub, which stays last.
        stubRect.SetSiblingIndex(static_cast<int>(stubRect.Parent()->Children().size()));
    }
    scrollRect.SetPosition(0);
    scrollRect.StopMovement();
}

void UICustomizationSkinsView::Deinit() {
    // Same order as for the outfits: silence the cards, empty the list, then remove them.
    disposable.Clear();
    for (UICustomizationSkinView* card : std::exchange(itemViews, {})) {
        card->Deinit();
        card->Root().Remove();
    }
}

void UICustomizationSkinsView::OnClicked(const UICustomizationItemModel& item) {
    // The frames move before the event, so the selection is right even if a listener rebuilds the
    // list.
    SelectItem(item.customizationItem->_id);
    SkinSelected.Emit(item);
}

void UICustomizationSkinsView::SelectItem(const std::string& itemId) {
    for (UICustomizationSkinView* card : itemViews) {
        // At most the cards with this id are framed; an unknown id clears the selection.
        card->SetSelectionState(card->ItemModel.customizationItem->_id == itemId);
    }
}

void UICustomizationSkinsView::ClickItem(const std::string& itemId) {
    const auto card = std::ranges::find_if(
        itemViews, [&itemId](const auto* view) { return view->ItemModel.customizationItem->_id == itemId; });
    if (card != itemViews.end()) (*card)->Click();
}

void UICustomizationColorView::Init(const UICustomizationColorModel& colorModel) {
    // Must be set before any press, since both handlers below dereference it.
    model = colorModel;
    SetPicture(colorPicture, colorModel.PictureResourceId());
    disposable += actionButton.Clicked.Subscribe([this] { ActionRequested.Emit(*model); });
    disposable += purchaseButton.Clicked.Subscribe([this] { PurchaseRequested.Emit(*model); });
    const auto* storeItem = StoreItemOf(colorModel.StoreItemLink());
    // Empty both when there is no store entry and when the entry has no prices.
    priceText.SetText(storeItem && !storeItem->prices.empty() ? SimpleUIUtils::GetPriceFormat(storeItem->prices)
                                                              : std::string());
    if (storeItem) {
        priceText.SetColor(colorModel.CanBuy() ? UISystem::ActiveTextColor : UISystem::InsufficientTextColor);
    }
    // A colour can be bought only for an outfit that is available itself. An owned colour, or any
    // colour of an outfit that is not available, shows no purchase button.
    purchaseButton.SetActive(!colorModel.IsAvailable() && colorModel.IsCostumeAvailable());
    SetSelectionState(false);
}

void UICustomizationColorView::SetSelectionState(bool state) {
    activePicture.SetActive(state);
    selectionPicture.SetActive(state);
}

// No swatch is selected after this; the selection comes from Click, SetSelection or a tap.
void UICustomizationColorsView::Init(const std::vector<UICustomizationColorModel>& models) {
    for (const UICustomizationColorModel& model : models) {
        auto& swatch = swatchTemplate.Create<UICustomizationColorView>(viewAnchor);
        disposable += swatch.ActionRequested.Subscribe(
            [this](const UICustomizationColorModel& tapped) { OnActionRequested(tapped); });
        // A purchase is passed on without moving the selection, unlike a tap on the swatch.
        disposable += swatch.PurchaseRequested.Subscribe(
            [this](const UICustomizationColorModel& tapped) { PurchaseRequested.Emit(tapped); });
        swatch.Init(model);
        colorViews.push_back(&swatch);
    }
}

void UICustomizationColorsView::Deinit() {
    disposable.Clear();
    for (UICustomizationColorView* swatch : std::exchange(colorViews, {})) {
        swatch->Deinit();
        swatch->Root().Remove();
    }
}

// The model is taken by value, because a listener may rebuild the swatches and destroy the one
// whose model was handed in.
void UICustomizationColorsView::OnActionRequested(UICustomizationColorModel model) {
    SetSelection(model.Index());
    ActionRequested.Emit(model);
}

void UICustomizationColorsView::SetSelection(int index) {
    // An index that no swatch has, such as -1, leaves all of them unselected.
    for (UICustomizationColorView* swatch : colorViews) swatch->SetSelectionState(swatch->Model()->Index() == index);
}

void UICustomizationColorsView::Click(int index) {
    const auto swatch =
        std::ranges::find_if(colorViews, [index](const auto* view) { return view->Model()->Index() == index; });
    // Takes the path of a tap without going through the button; an index that is not listed does
    // nothing.
    if (swatch != colorViews.end()) OnActionRequested(*(*swatch)->Model());
}

void UICustomizationEquipmentView::Init(UICustomizationEditWindowModel& model, std::optional<std::string> item,
                                        bool costumeAvailable) {
    windowModel = &model;
    // The parameter is moved from here, so everything below reads itemId.
    itemId = std::move(item);
    isCostumeAvailable = costumeAvailable;
    // No item and an id that the content does not know look the same: an empty slot with the name
    // for none.
    const auto* content = itemId ? GetContent<CustomizationItemContentDataCollection>().TryGetValue(*itemId) : nullptr;
    iconPicture.SetActive(content != nullptr);
    qualityPicture.SetActive(content != nullptr);
    emptyPicture.SetActive(content == nullptr);
    nameText.SetText(Localize(content ? content->itemNameCode : "window_customization_none"));
    if (content) {
        qualityPicture.SetColor(UICustomizationModelBase::GetQualityColor(content->qualityType));
        // An item without a colour entry counts as colour 0, which WornPicture answers with the
        // plain icon.
        SetPicture(iconPicture,
                   WornPicture(*content, model.CustomizationStash->FlushColorIndices().ValueOr(*itemId, 0)));
        // Subscribed only for a known item, as an empty slot has nothing to buy.
        disposable += purchaseButton.Clicked.Subscribe([this] { PurchaseRequested.Emit(itemId); });
    }
    // An empty slot can be tapped too; it then sends an empty id.
    disposable += actionButton.Clicked.Subscribe([this] { ActionRequested.Emit(itemId); });
    // Reads windowModel, itemId and isCostumeAvailable, so all three have to be set by now.
    ApplySlotRule();
    SetSelectionState(false);
}

void UICustomizationEquipmentView::ApplySlotRule() {
    const auto* content = itemId ? GetContent<CustomizationItemContentDataCollection>().TryGetValue(*itemId) : nullptr;
    // An empty slot counts as owned, which keeps the purchase button away from it.
    const bool owned = !content || windowModel->GetState(*content) == CustomizationState::Available;
    priceText.SetText(content ? PriceLabelOf(content->storeItemLink) : std::string());
    // An item not yet owned can be bought only when the outfit is available; its price is shown
    // either way.
    purchaseButton.SetActive(!owned && isCostumeAvailable);
}

void UICustomizationEquipmentView::SetSelectionState(bool state) {
    activePicture.SetActive(state);
    selectPicture.SetActive(state);
}

}  // namespace Tavrin::Ostra::Client
