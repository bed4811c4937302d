// One thing that the player gets, as a tile shows it. An item whose content is unknown has no picture and no caption.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/content/customization_content.h"
#include "common/content/store_content.h"
#include "common/content/weapon_content.h"
#include "common/prelude.h"

namespace Tavrin::Ostra::Client {

class UIItemModel;
using UIItemModels = std::vector<std::shared_ptr<UIItemModel>>;

class UIItemModel {
public:
    enum class UIItemType { Money, Customization, Weapon, Consumable, Booster, Experience, WeaponSkin };

    virtual ~UIItemModel() = default;

    // Tier 1 is the picture of a larger amount. Both are empty where the item has none.
    virtual std::string GetPictureResourceId(int tier) const = 0;
    virtual std::string GetTextCode() const { return {}; }
    // What the thing is called, for a tile that has neither an amount nor a caption to show.
    virtual std::string GetName() const { return {}; }

    // Null for a product that no tile shows.
    static std::shared_ptr<UIItemModel> FromStoreProductPair(const std::string& productKey, int amount);
    // One for each product, nulls included.
    static UIItemModels ListFrom(const Products& products);

    const UIItemType Type;
    const std::optional<int> Count;

protected:
    explicit UIItemModel(UIItemType type, std::optional<int> count = std::nullopt) : Type(type), Count(count) {}
};

class UIMoneyItemModel final : public UIItemModel {
public:
    UIMoneyItemModel(const MoneyContentDataDocument* content, int count)
        : UIItemModel(UIItemType::Money, count), moneyContent(content) {}
    UIMoneyItemModel(MoneyType type, int count);

    std::string GetPictureResourceId(int tier) const override;

private:
    const MoneyContentDataDocument* moneyContent;
};

class UICustomizationModel final : public UIItemModel {
public:
    explicit UICustomizationModel(const std::string& contentId);

    std::string GetPictureResourceId(int tier) const override;
    std::string GetName() const override;

private:
    const CustomizationItemContentDataDocument* customizationItemContent;
};

class UIWeaponItemModel final : public UIItemModel {
public:
    explicit UIWeaponItemModel(const std::string& contentId);

    std::string GetPictureResourceId(int tier) const override;
    std::string GetTextCode() const override;

private:
    const WeaponContentDataDocument* weaponContent;
};

class UIConsumableItemModel final : public UIItemModel {
public:
    UIConsumableItemModel(const std::string& contentId, int count);

    std::string GetPictureResourceId(int tier) const override;

private:
    const ConsumableContentDataDocument* consumableContent;
};

class UIBoosterItemModel final : public UIItemModel {
public:
    explicit UIBoosterItemModel(const std::string& contentId);

    std::string GetPictureResourceId(int tier) const override;
    std::string GetTextCode() const override;

private:
    const BoosterContentDataDocument* boosterContent;
};

class UIExperienceItemModel final : public UIItemModel {
public:
    explicit UIExperienceItemModel(int experience) : UIItemModel(UIItemType::Experience, experience) {}

    std::string GetPictureResourceId(int tier) const override;
};

class UIWeaponSkinItemModel final : public UIItemModel {
public:
    explicit UIWeaponSkinItemModel(const std::string& weaponSkinId);

    std::string GetPictureResourceId(int tier) const override;
    // The weapon's name and the skin's: "Specter · Frost".
    std::string GetName() const override;

    const WeaponSkinContentDataDocument* const Content;
};

}  // namespace Tavrin::Ostra::Client
