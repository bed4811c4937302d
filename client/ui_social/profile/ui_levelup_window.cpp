#include "client/ui_social/profile/ui_levelup_window.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_client/model/meta_model.h"
#include "common/content/progression_content.h"
#include "common/meta_records/user_records.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UILevelupWindow);

UILevelupWindowModel::UILevelupWindowModel(IGameSystemLocator& locator, const UserReward& userReward, int levelIndex)
    : LevelContent(GetContent<LevelContentDataCollection>().GetLevelByIndex(levelIndex)) {
    AddHealthReward(levelIndex);
    ConsumeRewards(userReward, locator.GetSystem<MetaModel>());
}

void UILevelupWindowModel::AddHealthReward(int levelIndex) {
    const auto& previous = GetContent<LevelContentDataCollection>().GetLevelByIndex(std::max(levelIndex, 1) - 1);
    const int difference = LevelContent.maxHealth - previous.maxHealth;
    if (difference > 0) Rewards.push_back({.rewardType = UIRewardType::Health, .healthDifference = difference});
}

void UILevelupWindowModel::ConsumeRewards(const UserReward& userReward, const MetaModel& metaModel) {
    for (const auto& [type, amount] : userReward.money) {
        Rewards.push_back({.rewardType = UIRewardType::Money, .moneyPair = {type, amount}});
    }
    if (const std::string& outfit = userReward.customizationAvailableItem; !outfit.empty()) {
        Rewards.push_back({.rewardType = UIRewardType::Customization, .customizationContentId = outfit});
    }
    if (userReward.weapon) {
        const auto& weapons = metaModel.ArsenalModel.Weapons;
        const auto owned = std::ranges::find(weapons, userReward.weapon->_id, &WeaponModel::InstanceId);
        if (owned != weapons.end()) Rewards.push_back({.rewardType = UIRewardType::Weapon, .weapon = *owned});
    }
    if (userReward.consumable) {
        const auto& consumables = metaModel.ArsenalModel.Consumables;
        const auto owned =
            std::ranges::find(consumables, userReward.consumable->contentId, &ConsumableModel::ContentId);
        if (owned != consumables.end())
            Rewards.push_back({.rewardType = UIRewardType::Consumable, .consumable = *owned});
    }
}

// The window comes up in the middle of the reward window's bar, under a finger that may be on its way to the reward
// window's own take button at the same place: a press that lands while it pops in is not one meant for it. On a slow
// machine the opening and its first frame can outlast the pop-in, so the wait starts once the window is on screen
// (where nothing is drawn, with the step after the opening).
void UILevelupWindow::OnWindowOpen(UILevelupWindowModel& model) {
    OnClick("takeButton", [this] { CloseWindow(); });
    auto& take = Find<ui::Button>("takeButton");
    take.SetInteractable(false);
    const Phase shown = Loop::Current().Draws() ? Phase::Overlay : Phase::Update;
    whileOpen += FrameTimer(1, shown).Subscribe(
        [this, &take] { whileOpen += Timer(PopInTime).Subscribe([&take] { take.SetInteractable(true); }); });

    const LevelContentDataDocument& level = model.LevelContent;
    Find<ui::Text>("levelText").SetText(Format(Localize("user_level"), level.level + 1));
    ResourceSystem::Instance().SetPictureAsync(Find<ui::Image>("levelPicture"), level.iconResourceId);

    for (const UIRewardModel& reward : model.Rewards) viewFactory.CreateView(reward).Init(reward);
    Find("additionalPart").SetActive(!level.levelContents.empty());
    for (const LevelContentItem& item : level.levelContents) viewFactory.CreateLevelContentView().Init(item);
}

}  // namespace Tavrin::Ostra::Client
