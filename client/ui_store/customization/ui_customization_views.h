// The cards and lists of the customization windows: outfits and heads in window 31, colours and the helmet and pack
// slots in window 44. Cards turn taps into events; lists make one card per item and keep the marks of selection.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/meta_features/arsenal/customization_system.h"
#include "client/ui_store/customization/ui_customization_stash.h"
#include "common/content/customization_content.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/view.h"
#include "engine/ui/widgets.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

class UICustomizationModelBase;
// References and pointers are all this header needs of the window models, so declarations are
// enough for it.
class UICustomizationWindowModel;
class UICustomizationEditWindowModel;

// The part that cards bound to the window model share: widgets, requests and the two frames. The
// frames are independent, so a card can be selected without being active, as happens when the last
// outfit tapped is not owned.
class UICustomizationItemViewBase : public ui::View {
public:
    virtual void Init(UICustomizationWindowModel& model, const UICustomizationItemModel& item);
    // Clears the base's own group and nothing else. An override with a further group clears that
    // one itself and still has to call this, or the base's subscriptions stay alive.
    virtual void Deinit() { disposable.Clear(); }
    // Only the active card, the last owned outfit chosen, offers editing.
    virtual void SetActiveFrameState(bool state);
    // Not virtual, unlike the active frame: selection changes this one picture whatever the kind
    // of card.
    void SetSelectionFrameState(bool state) { selectPicture.SetActive(state); }
    // Sends the item without checking whether it is owned or can be bought; that decision is left
    // to whoever subscribes.
    void Click() { ActionRequested.Emit(ItemModel); }

    // Each request carries the whole item, so a subscriber need not know which card sent it.
    Subject<UICustomizationItemModel> ActionRequested;
    Subject<UICustomizationItemModel> BuyRequested;
    Subject<UICustomizationItemModel> EditRequested;
    Subject<UICustomizationItemModel> PreviewRequested;
    // A value of the card's own, so the card does not depend on the lifetime of the list it was
    // made from.
    UICustomizationItemModel ItemModel;

protected:
    // These references are bound once, while the card is constructed, and cannot be bound again.
    // The card's layout therefore has to contain an element under each of these names.
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Button& buyButton = Find<ui::Button>("buyButton");
    ui::Button& editButton = Find<ui::Button>("editButton");
    ui::Button& previewButton = Find<ui::Button>("previewButton");
    ui::Element& activePicture = Find("activePicture");
    ui::Element& selectPicture = Find("selectPicture");
    DisposableGroup disposable;
    // Not owned, and null until a model is set, so code that uses it must run after Init.
    UICustomizationWindowModel* windowModel = nullptr;
};

// An outfit: its picture and name, its quality, and its price until it is owned.
class UICustomizationItemCommonView final : public UICustomizationItemViewBase {
public:
    // The first three components stay at 1 and only the fourth drops, to 0.7.
    static constexpr Color DefaultUnavailableOutfitColor{1, 1, 1, 0.7F};

    void Init(UICustomizationWindowModel& model, const UICustomizationItemModel& item) override;
    // Overridden because this card has a second group, `localization`, which the base's Deinit
    // does not reach.
    void Deinit() override;
    // The active outfit is the one the figure leaves the window in, so its state line says it is worn.
    void SetActiveFrameState(bool state) override;

    // Public and held per card, so one card's colour can be changed while the shared default stays
    // as it is.
    Color UnavailableOutfitColor = DefaultUnavailableOutfitColor;

private:
    void UpdateLocalization();
    void ApplyColorRule(CustomizationState state);

    ui::Image& flagPicture = Find<ui::Image>("flagPicture");
    ui::Image& iconPicture = Find<ui::Image>("iconPicture");
    ui::Element& backgroundPicture = Find("backgroundPicture");
    ui::Text& priceText = Find<ui::Text>("priceText");
    ui::Text& nameText = Find<ui::Text>("nameText");
    ui::Text& stateText = Find<ui::Text>("stateText");
    ui::Element& qualityPicture = Find("qualityPicture");
    // Separate from the base's `disposable`, so either group can be cleared without ending the
    // subscriptions of the other.
    DisposableGroup localization;
    bool worn = false;
};

// Offers the same four requests as its cards, so its owner can subscribe to the list once instead
// of to each card, and need not subscribe again when the cards are remade.
class UICustomizationItemsView final : public ui::View {
public:
    void Init(UICustomizationWindowModel& model, const std::vector<UICustomizationItemModel>& items);
    void Deinit();
    void ClickItem(const std::string& itemId);
    // The selection frame follows the last tapped outfit; the active frame, the last owned one.
    void SelectItem(const std::string& itemId);

    // Gives out the list's own vector, not a copy. A caller looping over it must not set off
    // anything that adds or removes cards, since that would invalidate its iterators.
    const std::vector<UICustomizationItemCommonView*>& Cards() const { return itemViews; }
    Subject<UICustomizationItemModel> ActionRequested;
    Subject<UICustomizationItemModel> BuyRequested;
    Subject<UICustomizationItemModel> EditRequested;
    Subject<UICustomizationItemModel> PreviewRequested;

private:
    ui::Template cardTemplate = FindTemplate("card");
    ui::Element& itemViewAnchor = Find("itemViewAnchor");
    // The same element as `itemViewAnchor`, looked up by the same name but as a scroll view. The
    // layout therefore needs a scroll view under that name, not a plain element.
    ui::ScrollView& scrollRect = Find<ui::ScrollView>("itemViewAnchor");
    std::vector<UICustomizationItemCommonView*> itemViews;
    DisposableGroup disposable;
    UICustomizationWindowModel* windowModel = nullptr;
};

// A head: its picture; every head can be picked.
class UICustomizationSkinView final : public ui::View {
public:
    // Takes no window model, unlike the outfit cards: a head has no purchase or edit button, and
    // the item is the only thing handed to it.
    void Init(const UICustomizationItemModel& item);
    void Deinit() { disposable.Clear(); }
    void SetSelectionState(bool state);
    void Click() { Clicked.Emit(ItemModel); }

    UICustomizationItemModel ItemModel;
    Subject<UICustomizationItemModel> Clicked;

private:
    ui::Image& iconPicture = Find<ui::Image>("iconPicture");
    ui::Text& nameText = Find<ui::Text>("nameText");
    ui::Element& activePicture = Find("activePicture");
    ui::Element& selectionPicture = Find("selectionPicture");
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    DisposableGroup disposable;
};

// Has a single outgoing event where the outfit list has four, because picking is the one thing a
// head card can ask for.
class UICustomizationSkinsView final : public ui::View {
public:
    void Init(const std::vector<UICustomizationItemModel>& items);
    void Deinit();
    void SelectItem(const std::string& itemId);
    void ClickItem(const std::string& itemId);

    const std::vector<UICustomizationSkinView*>& Cards() const { return itemViews; }
    Subject<UICustomizationItemModel> SkinSelected;

private:
    void OnClicked(const UICustomizationItemModel& item);

    ui::Template cardTemplate = FindTemplate("card");
    ui::Element& itemViewAnchor = Find("itemViewAnchor");
    ui::ScrollView& scrollRect = Find<ui::ScrollView>("itemViewAnchor");
    ui::Element& stubRect = Find("stubRect");
    std::vector<UICustomizationSkinView*> itemViews;
    DisposableGroup disposable;
};

// One colour of an outfit. Two are the same colour when their positions are.
class UICustomizationColorModel {
public:
    // Keeps the address of `contentItem`, not a copy. The material must outlive this model and
    // every copy made of it; passing a temporary would leave the pointer dangling.
    UICustomizationColorModel(const CustomizationItemMaterial& contentItem, int index, bool isAvailable, bool canBuy,
                              bool isCostumeAvailable)
        : contentItem(&contentItem),
          index(index),
          isAvailable(isAvailable),
          canBuy(canBuy),
          isCostumeAvailable(isCostumeAvailable) {}

    int Index() const { return index; }
    // Bought.
    bool IsAvailable() const { return isAvailable; }
    bool CanBuy() const { return canBuy; }
    // The outfit is owned.
    bool IsCostumeAvailable() const { return isCostumeAvailable; }
    // Refers to the string inside the content item, so the reference is good for as long as that
    // content is, even after this model is gone.
    const std::string& PictureResourceId() const { return contentItem->pictureResourceId; }
    const std::string& StoreItemLink() const { return contentItem->storeItemLink; }

    // Compares the position alone. Position 2 before and after its purchase compares equal, and so
    // does position 2 of two different outfits, so this cannot be used to detect a change of
    // ownership or of outfit.
    bool operator==(const UICustomizationColorModel& other) const { return index == other.index; }

private:
    // A pointer rather than a reference, which keeps the model assignable; a reference member
    // would delete its copy assignment, which assigning over a stored model needs.
    const CustomizationItemMaterial* contentItem;
    int index;
    bool isAvailable;
    bool canBuy;
    bool isCostumeAvailable;
};

class UICustomizationColorView final : public ui::View {
public:
    void Init(const UICustomizationColorModel& model);
    void Deinit() { disposable.Clear(); }
    void SetSelectionState(bool state);
    // Reads the optional without a check, so it may only be called once Init has given the swatch
    // its model.
    void Click() { ActionRequested.Emit(*model); }

    const std::optional<UICustomizationColorModel>& Model() const { return model; }
    Subject<UICustomizationColorModel> ActionRequested;
    Subject<UICustomizationColorModel> PurchaseRequested;

private:
    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Button& purchaseButton = Find<ui::Button>("purchaseButton");
    ui::Image& colorPicture = Find<ui::Image>("colorPicture");
    ui::Element& activePicture = Find("activePicture");
    ui::Element& selectionPicture = Find("selectionPicture");
    ui::Text& priceText = Find<ui::Text>("priceText");
    // Empty until a model is set: the colour model has no default constructor, so a swatch without
    // a colour needs the optional.
    std::optional<UICustomizationColorModel> model;
    DisposableGroup disposable;
};

class UICustomizationColorsView final : public ui::View {
public:
    void Init(const std::vector<UICustomizationColorModel>& models);
    void Deinit();
    // Takes the colour's position, the same number by which two colour models are compared.
    void SetSelection(int index);
    void Click(int index);

    const std::vector<UICustomizationColorView*>& Swatches() const { return colorViews; }
    Subject<UICustomizationColorModel> ActionRequested;
    Subject<UICustomizationColorModel> PurchaseRequested;

private:
    // By value: the handlers rebuild this row, swatch and all.
    void OnActionRequested(UICustomizationColorModel model);

    ui::Template swatchTemplate = FindTemplate("swatch");
    ui::Element& viewAnchor = Find("viewAnchor");
    std::vector<UICustomizationColorView*> colorViews;
    DisposableGroup disposable;
};

// A helmet or pack slot, or the slot that takes it off (no item).
class UICustomizationEquipmentView final : public ui::View {
public:
    // An empty `item` is a valid argument and makes the slot that takes the equipment off.
    // Ownership of the outfit comes in separately, because an item id says nothing about it.
    void Init(UICustomizationEditWindowModel& model, std::optional<std::string> item, bool costumeAvailable);
    void Deinit() { disposable.Clear(); }
    void SetSelectionState(bool state);
    // For the slot without an item this sends an empty optional. Subscribers must read that as a
    // request to take the piece off, not as a missing value.
    void Click() { ActionRequested.Emit(itemId); }

    const std::optional<std::string>& ItemId() const { return itemId; }
    Subject<std::optional<std::string>> ActionRequested;
    Subject<std::optional<std::string>> PurchaseRequested;

private:
    void ApplySlotRule();

    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Button& purchaseButton = Find<ui::Button>("purchaseButton");
    ui::Element& qualityPicture = Find("qualityPicture");
    ui::Image& iconPicture = Find<ui::Image>("iconPicture");
    ui::Element& emptyPicture = Find("emptyPicture");
    ui::Element& activePicture = Find("activePicture");
    ui::Element& selectPicture = Find("selectPicture");
    ui::Text& priceText = Find<ui::Text>("priceText");
    ui::Text& nameText = Find<ui::Text>("nameText");
    UICustomizationEditWindowModel* windowModel = nullptr;
    bool isCostumeAvailable = false;
    // Empty before Init and also for the slot that takes the item off, so emptiness alone does not
    // show whether the slot has been set up.
    std::optional<std::string> itemId;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
