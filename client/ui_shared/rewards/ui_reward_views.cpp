/*
 * Draws the tiles of a level-up. The factory picks the view class from the reward type and creates
 * it from one shared "reward" template, and the caller then hands the same model to Init. Money
 * and health write their own number and caption, while the item rewards borrow picture and text
 * code from the item models of the reward row. What the level opened goes to a second anchor
 * through UILevelContentView.
 */
#include "client/ui_shared/rewards/ui_reward_views.h"

#include <fmt/format.h>

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/rewards/ui_item_model.h"
#include "common/content/progression_content.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

// Tests which member is set, not rewardType, and treats whatever is left as a customization. A
// model with both a weapon and a consumable would be shown as the weapon.
std::unique_ptr<UIItemModel> ItemOf(const UIRewardModel& reward) {
    if (reward.weapon) return std::make_unique<UIWeaponItemModel>(reward.weapon->ContentId);
    // The count of 1 is never displayed, as UIRewardItemView reads just the picture and the text
    // code.
    if (reward.consumable) return std::make_unique<UIConsumableItemModel>(reward.consumable->ContentId, 1);
    return std::make_unique<UICustomizationModel>(reward.customizationContentId);
}

}  // namespace

void UIRewardMoneyView::Init(const UIRewardModel& rewardModel) {
    const auto [type, amount] = rewardModel.moneyPair;
    // The item model is a temporary, made only to find the icon. Tier 0 is fixed, so a large sum
    // keeps the plain icon here, unlike in the reward row.
    ResourceSystem::Instance().SetPictureAsync(picture, UIMoneyItemModel(type, amount).GetPictureResourceId(0));
    text.SetText("+" + SimpleUIUtils::SeparateThousands(amount));
    // Named as the health beside it is, so that the cards of a row line up.
    caption.SetKey(type == MoneyType::Gold ? "product_gold" : "product_silver");
    caption.SetActive(true);
}

void UIRewardHealthView::Init(const UIRewardModel& rewardModel) {
    // Health has no content record, so the sprite and its colour are named directly.
    picture.SetSprite("icons/health");
    picture.Set("color", "enemy");
    text.SetText("+ " + SimpleUIUtils::SeparateThousands(rewardModel.healthDifference));
    caption.SetKey("ui_reward_max_health");
    caption.SetActive(true);
}

void UIRewardItemView::Init(const UIRewardModel& rewardModel) {
    const auto item = ItemOf(rewardModel);
    ResourceSystem::Instance().SetPictureAsync(picture, item->GetPictureResourceId(0));
    text.SetText(Localize(item->GetTextCode()));
}

void UILevelContentView::Init(const LevelContentItem& levelContentItem) {
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("itemImage"), levelContentItem.iconResourceId);
    Find<ui::Text>("itemText").SetKey(levelContentItem.titleCode);
}

// Three types share one view class, and ItemOf tells them apart later, during Init. Until then the
// returned tile has nothing of the reward in it.
UIRewardView& UIRewardViewFactory::CreateView(const UIRewardModel& rewardModel) {
    const ui::Template tile = FindTemplate("reward");
    switch (rewardModel.rewardType) {
        case UIRewardType::Money:
            return tile.Create<UIRewardMoneyView>(rewardAnchor);
        case UIRewardType::Health:
            return tile.Create<UIRewardHealthView>(rewardAnchor);
        case UIRewardType::Customization:
        case UIRewardType::Weapon:
        case UIRewardType::Consumable:
            return tile.Create<UIRewardItemView>(rewardAnchor);
    }
    // The switch has no default, so a compiler can warn about a new reward type without a case.
    // Nothing is returned after this line, so Fail must not come back.
    Fail(fmt::format("No prefab provided for {}.", EnumName(rewardModel.rewardType)));
}

UILevelContentView& UIRewardViewFactory::CreateLevelContentView() {
    return FindTemplate("levelContent").Create<UILevelContentView>(contentAnchor);
}

// Creating a view only ever adds to its anchor, so the rows have to be emptied here before another
// level is shown.
void UIRewardViewFactory::DestroyViews() {
    rewardAnchor.RemoveChildren();
    contentAnchor.RemoveChildren();
}

}  // namespace Tavrin::Ostra::Client
