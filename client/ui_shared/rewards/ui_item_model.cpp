/*
 * Turns product keys and content ids into items that a tile can draw. The constructors that take
 * an id look its record up once and keep the pointer, and the getters read from that record on
 * demand. A failed lookup is no error: the pointer stays null and the getters answer with empty
 * strings, which the views take as nothing to show. GetTextCode hands out a localization key,
 * while GetName hands out finished text, so the two are not interchangeable.
 */
#include "client/ui_shared/rewards/ui_item_model.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "common/content/settings_content.h"

namespace Tavrin::Ostra::Client {

// The amount reaches only money and consumables. A weapon or a customization drops it and has no
// Count, so a weapon product with an amount of 3 still makes one tile without a number. A known
// product whose link leads nowhere still gives an item, though one without a picture; null is kept
// for an unknown key or a type without a case.
std::shared_ptr<UIItemModel> UIItemModel::FromStoreProductPair(const std::string& productKey, int amount) {
    const auto* const product = GetContent<StoreProductContentDataCollection>().GetParameterByType(productKey);
    // An unknown key is read as None, which has no case, so it ends in the same null as an
    // unsupported type.
    switch (product ? product->type : StoreProductType::None) {
        case StoreProductType::Weapon:
            return std::make_shared<UIWeaponItemModel>(product->link);
        case StoreProductType::Money:
            // The link is a content id here, not a MoneyType, so the record is fetched first and
            // given to the other constructor.
            return std::make_shared<UIMoneyItemModel>(
                GetContent<MoneyContentDataCollection>().TryGetValue(product->link), amount);
        case StoreProductType::Consumable:
            return std::make_shared<UIConsumableItemModel>(product->link, amount);
        case StoreProductType::Customization:
            return std::make_shared<UICustomizationModel>(product->link);
        default:
            return nullptr;
    }
}

UIItemModels UIItemModel::ListFrom(const Products& products) {
    UIItemModels items;
    // Nulls are kept so that the result has one entry for each product, in the same order. Whoever
    // walks the list has to test the entries, as UIItemViews::Init does.
    for (const auto& [productKey, amount] : products) items.push_back(FromStoreProductPair(productKey, amount));
    return items;
}

UIMoneyItemModel::UIMoneyItemModel(MoneyType type, int count)
    : UIMoneyItemModel(GetContent<MoneyContentDataCollection>().GetMoneyByType(type), count) {}

std::string UIMoneyItemModel::GetPictureResourceId(int tier) const {
    if (!moneyContent) return {};
    // Tiers count from 0 while the field name counts from 1: tier 1 reads iconResourceId_tier2,
    // and any other number falls back to the plain icon.
    return tier == 1 ? moneyContent->iconResourceId_tier2 : moneyContent->iconResourceId;
}

UICustomizationModel::UICustomizationModel(const std::string& contentId)
    : UIItemModel(UIItemType::Customization),
      customizationItemContent(GetContent<CustomizationItemContentDataCollection>().TryGetValue(contentId)) {}

std::string UICustomizationModel::GetPictureResourceId(int /*tier*/) const {
    return customizationItemContent ? customizationItemContent->iconResourceId : "";
}

// Localized here because the view writes a name as plain text and does not look it up again.
std::string UICustomizationModel::GetName() const {
    return customizationItemContent ? Localize(customizationItemContent->itemNameCode) : "";
}

UIWeaponItemModel::UIWeaponItemModel(const std::string& contentId)
    : UIItemModel(UIItemType::Weapon),
      weaponContent(GetContent<WeaponContentDataCollection>().TryGetValue(contentId)) {}

std::string UIWeaponItemModel::GetPictureResourceId(int /*tier*/) const {
    return weaponContent ? weaponContent->weaponPerspectivePictureId : "";
}

std::string UIWeaponItemModel::GetTextCode() const {
    return weaponContent ? weaponContent->weaponNameKey : "";
}

// The count is kept even when the content is not found, so such a tile can still show its amount.
UIConsumableItemModel::UIConsumableItemModel(const std::string& contentId, int count)
    : UIItemModel(UIItemType::Consumable, count),
      consumableContent(GetContent<ConsumableContentDataCollection>().TryGetValue(contentId)) {}

std::string UIConsumableItemModel::GetPictureResourceId(int /*tier*/) const {
    return consumableContent ? consumableContent->iconResourceId : "";
}

UIBoosterItemModel::UIBoosterItemModel(const std::string& contentId)
    : UIItemModel(UIItemType::Booster),
      boosterContent(GetContent<BoosterContentDataCollection>().TryGetValue(contentId)) {}

std::string UIBoosterItemModel::GetPictureResourceId(int /*tier*/) const {
    return boosterContent ? boosterContent->pictureResourceId : "";
}

// A booster has no name of its own: the caption is that of the bank item it links to. If either
// record is missing the result is empty, and the tile shows no caption.
std::string UIBoosterItemModel::GetTextCode() const {
    if (!boosterContent) return {};
    const auto* const bankItem = GetContent<BankItemContentDataCollection>().TryGetValue(boosterContent->bankItemLink);
    return bankItem ? bankItem->nameCode : "";
}

// The picture comes from the general settings, so it is the same for any amount of experience.
std::string UIExperienceItemModel::GetPictureResourceId(int /*tier*/) const {
    return GetContent<MetaSettingsContentDataCollection>().XpPictureResourceId();
}

UIWeaponSkinItemModel::UIWeaponSkinItemModel(const std::string& weaponSkinId)
    : UIItemModel(UIItemType::WeaponSkin),
      Content(GetContent<WeaponSkinContentDataCollection>().TryGetValue(weaponSkinId)) {}

// Empty has a meaning for UIItemWeaponSkinView: it then shows the weapon and the skin's own
// picture as two images.
std::string UIWeaponSkinItemModel::GetPictureResourceId(int /*tier*/) const {
    return Content ? Content->thirdPersonData.weaponPictureResourceId : "";
}

std::string UIWeaponSkinItemModel::GetName() const {
    if (!Content) return {};
    const auto* weapon = GetContent<WeaponContentDataCollection>().TryGetValue(Content->weaponLink);
    const auto* item = GetContent<StoreItemContentDataCollection>().TryGetValue(Content->storeItemLink);
    // Both halves are needed. With one record missing the name is left out entirely, not shown as
    // a lone half beside the separator.
    if (!weapon || !item) return {};
    return Localize(weapon->weaponNameKey) + " · " + Localize(item->nameCode);
}

}  // namespace Tavrin::Ostra::Client
