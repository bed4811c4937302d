// The skins of the weapon in the modify window: one tile each, the worn one first.
#pragma once

#include <memory>
#include <vector>

#include "common/content/store_content.h"
#include "common/content/weapon_content.h"
#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIArsenalModifyWindowModel;

enum class WeaponSkinState { Current, Available, CanBuy, BattlePass, Unavailable, CantBuy };

// Holds no state of its own: the window's model decides it afresh at each asking.
class UIWeaponSkinModel {
public:
    UIWeaponSkinModel(const WeaponSkinContentDataDocument& contentItem, const StoreItemContentDataDocument& storeItem,
                      const UIArsenalModifyWindowModel& windowModel)
        : ContentItem(contentItem), StoreItem(storeItem), windowModel(windowModel) {}

    const WeaponSkinContentDataDocument& ContentItem;
    const StoreItemContentDataDocument& StoreItem;

    WeaponSkinState GetState() const;
    // Whether a season runs whose store gives the season's skins.
    bool CanOpenBattleSeasonStore() const;
    bool operator==(const UIWeaponSkinModel& other) const { return ContentItem._id == other.ContentItem._id; }

private:
    const UIArsenalModifyWindowModel& windowModel;
};

class UIWeaponSkinView final : public ui::View {
public:
    void Init(std::shared_ptr<UIWeaponSkinModel> model);
    void Deinit() { disposable.Clear(); }
    void SelectVisually();
    void DeselectVisually();

    const std::shared_ptr<UIWeaponSkinModel>& Model() const { return model; }
    Subject<std::shared_ptr<UIWeaponSkinModel>> ActionRequested;
    Subject<std::shared_ptr<UIWeaponSkinModel>> PurchaseRequested;

private:
    void RenderState(WeaponSkinState state);

    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Button& purchaseButton = Find<ui::Button>("purchaseButton");
    ui::Element& selectionFrame = Find("selectionFrame");
    ui::Element& currentFrame = Find("currentFrame");
    ui::Image& weaponSkinPicture = Find<ui::Image>("weaponSkinPicture");
    ui::Text& priceText = Find<ui::Text>("priceText");
    ui::Text& skinName = Find<ui::Text>("skinName");
    ui::Text& stateText = Find<ui::Text>("stateText");
    std::shared_ptr<UIWeaponSkinModel> model;
    DisposableGroup disposable;
};

class UIWeaponSkinsView final : public ui::View {
public:
    void Init(std::vector<std::shared_ptr<UIWeaponSkinModel>> models);
    void Deinit();
    void Refresh();
    void SelectVisually(const UIWeaponSkinModel* model);

    // The worn skin first; the others by their store item's order, ties in the content's order.
    static void SortForDisplay(std::vector<std::shared_ptr<UIWeaponSkinModel>>& models);

    const std::vector<UIWeaponSkinView*>& Tiles() const { return itemViews; }
    Subject<std::shared_ptr<UIWeaponSkinModel>> ActionRequested;
    Subject<std::shared_ptr<UIWeaponSkinModel>> PurchaseRequested;

private:
    ui::Template viewTemplate = FindTemplate("viewTemplate");
    ui::Element& viewAnchor = Find("viewAnchor");
    std::vector<UIWeaponSkinView*> itemViews;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
