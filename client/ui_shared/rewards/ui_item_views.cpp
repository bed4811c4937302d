/*
 * Fills tiles from item models and builds a row of them. UIItemViews picks a template and a view
 * class by the item's type, creates the view under its anchor and initialises it at once. A plain
 * tile shows one line of text, chosen in a fixed order: the amount, else the caption, else the
 * name. Weapon skins have their own Init, which chooses between one combined picture and two
 * separate ones.
 */
#include "client/ui_shared/rewards/ui_item_views.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UIItemView::Init(int count, const std::string& pictureId) {
    SetTextAsCount(count);
    SetPictureAsync(pictureId);
}

void UIItemView::Init(const UIItemModel& model) {
    // An item without a Count compares as not greater than 1, so it gets tier 0. A count of 1
    // gives tier 0 as well, and 2 gives tier 1.
    const bool many = imageVariability == ImageVariability::DependsOnCountIfCan && model.Count > 1;
    // Without a picture the image is left as it was, not cleared.
    if (const std::string picture = model.GetPictureResourceId(many ? 1 : 0); !picture.empty())
        SetPictureAsync(picture);

    const std::string textCode = model.GetTextCode();
    SetItemTextVisible(model.Count || !textCode.empty());
    if (model.Count) {
        SetTextAsCount(*model.Count);
    } else if (!textCode.empty()) {
        SetTextAsLocale(textCode);
    }
    // Written on every Init, even as an empty string, so that a reused tile does not keep the name
    // of its last item.
    SetName(model.Count || !textCode.empty() ? "" : model.GetName());
}

void UIItemView::Deinit() {
    itemText.SetText("");
    itemImage.SetSprite("");
    SetName("");
}

void UIItemView::SetName(const std::string& name) {
    itemName.SetText(name);
    itemName.SetActive(!name.empty());
}

void UIItemView::SetTextAsCount(int count) {
    const std::string pattern = Localize(countFormatLocale);
    // Localize giving the key back is taken to mean that there is no such text, and the bare
    // number is shown: 5 becomes "5".
    itemText.SetText(Format(pattern == countFormatLocale ? "{0}" : pattern, count));
}

void UIItemView::SetPictureAsync(const std::string& resourceId) {
    ResourceSystem::Instance().SetPictureAsync(itemImage, resourceId);
}

void UIItemWeaponSkinView::Init(const UIItemModel& model) {
    // The cast is to a reference, so any other kind of item throws std::bad_cast.
    const WeaponSkinContentDataDocument* const skin = dynamic_cast<const UIWeaponSkinItemModel&>(model).Content;
    if (!skin) return;
    SetName(model.GetName());
    const std::string combined = model.GetPictureResourceId(0);
    // Exactly one of the two layouts is switched on, and both are set so that a reused tile does
    // not keep the other.
    Find("itemImage").SetActive(!combined.empty());
    Find("weaponAnchor").SetActive(combined.empty());
    if (!combined.empty()) return SetPictureAsync(combined);

    ResourceSystem& resources = ResourceSystem::Instance();
    resources.SetPictureAsync(Find<ui::Image>("skinPicture"), skin->thirdPersonData.pictureResourceId);
    resources.SetPictureAsync(
        Find<ui::Image>("weaponPicture"),
        GetContent<WeaponContentDataCollection>().GetValue(skin->weaponLink).weaponOrthoPictureId);
}

void UIItemViews::Init(const UIItemModels& itemModels) {
    for (const auto& item : itemModels) {
        if (item) CreateNewView(*item);
    }
}

void UIItemViews::CreateNewView(const UIItemModel& itemModel) {
    using enum UIItemModel::UIItemType;
    // Only a Count that is present and 0 is skipped. A weapon has no Count, which does not equal
    // 0, and so gets its tile.
    if (itemModel.Count == 0) return;
    if (itemModel.Type == WeaponSkin)
        return FindTemplate("weaponSkin").Create<UIItemWeaponSkinView>(anchor).Init(itemModel);
    FindTemplate(itemModel.Type == Weapon ? "weapon" : "stuff").Create<UIItemView>(anchor).Init(itemModel);
}

}  // namespace Tavrin::Ostra::Client
