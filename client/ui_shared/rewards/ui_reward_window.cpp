/*
 * Works out which items a server reply has brought and shows them in a window. The model is built
 * once, and the order of the calls in its constructors is the order of the tiles. Both
 * constructors share the same helpers, which subtract the saved values: a reward leaves these
 * empty, so its amounts pass through whole, while a response brings a snapshot to compare its
 * totals with. The window then binds the finished list to its row of tiles.
 */
#include "client/ui_shared/rewards/ui_reward_window.h"

#include <algorithm>

#include "client/meta_client/model/meta_model.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIRewardWindow);
OSTRA_WINDOW(UIChestRewardWindow);

namespace {

template <class Models>
bool Holds(const Models& owned, const std::string& contentId) {
    return std::ranges::any_of(owned, [&](const auto& model) { return model->ContentId == contentId; });
}

}  // namespace

// Has to be taken before the reply is applied to the user model. Taken later it would already hold
// the new totals, no increase would be found and the window would list no money or consumables.
UIRewardWindowModel::SavedValuesContainer::SavedValuesContainer(const MetaModel& metaModel) {
    for (const auto& [type, amount] : metaModel.Money) money[type] = amount;
    for (const auto& owned : metaModel.ArsenalModel.Consumables)
        consumableAmounts[owned->ContentId] = owned->Amount.Get();
}

UIRewardWindowModel::UIRewardWindowModel(const UserReward& reward, const MetaModel& metaModel) : metaModel(metaModel) {
    RewardFromMoney(reward.money);
    RewardFromCustomisationId(reward.customizationAvailableItem);
    if (reward.weapon) RewardFromWeapon(*reward.weapon);
    if (reward.consumable) RewardFromConsumable(*reward.consumable);
    // Unchanged marks a field that the reply did not touch, so it must not become a tile.
    if (reward.experience != UserUpdate::Unchanged) Add<UIExperienceItemModel>(reward.experience);
    if (reward.simpleBooster) RewardFromBooster();
    for (const UserUpdate::WeaponSkin& skin : reward.newWeaponSkin) {
        if (!skin.weaponSkinId.empty()) Add<UIWeaponSkinItemModel>(skin.weaponSkinId);
    }
    if (reward.availableOutfitColor) RewardFromCustomisationId(reward.availableOutfitColor->contentId);
}

UIRewardWindowModel::UIRewardWindowModel(const MetaRewardResponse& response, const MetaModel& metaModel,
                                         SavedValuesContainer valuesBeforeResponse)
    : savedValues(std::move(valuesBeforeResponse)), metaModel(metaModel) {
    RewardFromMoney(response.money);
    for (const auto& weapon : response.weapons) RewardFromWeapon(weapon);
    if (response.simpleBooster) RewardFromBooster();
    for (const auto& consumable : response.consumables) RewardFromConsumable(consumable);
}

void UIRewardWindowModel::RewardFromMoney(const MoneyMap& money) {
    for (const auto& [type, amount] : money) {
        // A type that was not saved is created as 0 by the lookup, and a negative saved value is
        // raised to 0. With 100 saved and a total of 150 the tile says 50; with -1 saved and a
        // total of 20 it says 20.
        const int saved = std::max(savedValues.money[type], 0);
        if (amount > saved) Add<UIMoneyItemModel>(type, amount - saved);
    }
}

void UIRewardWindowModel::RewardFromWeapon(const MetaModelResponse::Weapon& weapon) {
    // The weapon is looked for in the updated arsenal, so one that the user model does not hold
    // gets no tile.
    if (Holds(metaModel.ArsenalModel.Weapons, weapon.contentId)) Add<UIWeaponItemModel>(weapon.contentId);
}

void UIRewardWindowModel::RewardFromConsumable(const MetaModelResponse::Consumable& consumable) {
    const int saved = std::max(savedValues.consumableAmounts[consumable.contentId], 0);
    // A total that stayed the same or fell is no reward: 3 saved and 3 now gives nothing, 3 saved
    // and 5 now gives a tile of 2.
    if (consumable.amount <= saved || !Holds(metaModel.ArsenalModel.Consumables, consumable.contentId)) return;
    Add<UIConsumableItemModel>(consumable.contentId, consumable.amount - saved);
}

void UIRewardWindowModel::RewardFromCustomisationId(const std::string& contentId) {
    if (!contentId.empty()) Add<UICustomizationModel>(contentId);
}

void UIRewardWindowModel::RewardFromBooster() {
    // The reply is tested only for having a booster; which one it is comes from the user model.
    Add<UIBoosterItemModel>(metaModel.BoostersModel.ContentId);
}

void UIChestRewardWindow::OnWindowOpen(UIRewardWindowModel& model) {
    BindWidget(itemViews, model.ItemModelList);
}

void UIRewardWindow::OnWindowOpen(UIRewardWindowModel& model) {
    UIChestRewardWindow::OnWindowOpen(model);
    // The override replaces the chest window's opening, so the row is bound by the explicit call
    // above before the timer starts.
    whileOpen += Timer(30s).Subscribe([this] { CloseWindow(); });
}

}  // namespace Tavrin::Ostra::Client
