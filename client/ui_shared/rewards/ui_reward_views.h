// The tiles of the level-up window: what the level paid, and what it opened.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class WeaponModel;
struct ConsumableModel;
struct LevelContentItem;

enum class UIRewardType { Money, Customization, Weapon, Consumable, Health };

// Only the member that goes with the type is set.
struct UIRewardModel {
    UIRewardType rewardType = UIRewardType::Money;
    std::pair<MoneyType, int> moneyPair;
    std::string customizationContentId;
    std::shared_ptr<WeaponModel> weapon;
    std::shared_ptr<ConsumableModel> consumable;
    int healthDifference = 0;
};

class UIRewardView : public ui::View {
public:
    virtual void Init(const UIRewardModel& rewardModel) = 0;

protected:
    ui::Image& picture = Find<ui::Image>("itemImage");
    ui::Text& text = Find<ui::Text>("itemText");
    // Says what a bare number stands for.
    ui::Text& caption = Find<ui::Text>("captionText");
};

class UIRewardMoneyView final : public UIRewardView {
    void Init(const UIRewardModel& rewardModel) override;
};

class UIRewardHealthView final : public UIRewardView {
    void Init(const UIRewardModel& rewardModel) override;
};

// A weapon, a piece of outfit or a consumable.
class UIRewardItemView final : public UIRewardView {
    void Init(const UIRewardModel& rewardModel) override;
};

class UILevelContentView final : public ui::View {
public:
    void Init(const LevelContentItem& levelContentItem);
};

class UIRewardViewFactory final : public ui::View {
public:
    // The caller initialises the view.
    UIRewardView& CreateView(const UIRewardModel& rewardModel);
    UILevelContentView& CreateLevelContentView();
    void DestroyViews();

private:
    ui::Element& rewardAnchor = Find("rewardAnchor");
    ui::Element& contentAnchor = Find("contentAnchor");
};

}  // namespace Tavrin::Ostra::Client
