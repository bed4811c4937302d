// The windows that show what the server has granted as a row of tiles: any reward, and the contents of a chest.
#pragma once

#include <map>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/rewards/ui_item_views.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

struct MetaRewardResponse;

class UIRewardWindowModel final : public UIWindowModelBase {
public:
    // What the user held before a request.
    struct SavedValuesContainer {
        SavedValuesContainer() = default;
        explicit SavedValuesContainer(const MetaModel& metaModel);

        std::map<MoneyType, int> money;
        std::map<std::string, int> consumableAmounts;
    };

    // Both are made once the reply has been applied to the user model. A reward's amounts are the granted ones; a
    // response's are the new totals, of which only the increases are listed.
    UIRewardWindowModel(const UserReward& reward, const MetaModel& metaModel);
    UIRewardWindowModel(const MetaRewardResponse& response, const MetaModel& metaModel,
                        SavedValuesContainer valuesBeforeResponse);

    UIItemModels ItemModelList;

private:
    template <class Item, class... Arguments>
    void Add(const Arguments&... arguments) {
        ItemModelList.push_back(std::make_shared<Item>(arguments...));
    }

    void RewardFromMoney(const MoneyMap& money);
    void RewardFromWeapon(const MetaModelResponse::Weapon& weapon);
    void RewardFromConsumable(const MetaModelResponse::Consumable& consumable);
    void RewardFromCustomisationId(const std::string& contentId);
    void RewardFromBooster();

    SavedValuesContainer savedValues;
    const MetaModel& metaModel;
};

class UIChestRewardWindow : public UIWindow<UIRewardWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ChestRewardWindow;
    static constexpr std::string_view Layout = "windows/chest_reward";

protected:
    void OnWindowOpen(UIRewardWindowModel& model) override;

private:
    UIItemViews& itemViews = Attach<UIItemViews>("itemViews");
};

// Unlike a chest's, it closes by itself after half a minute.
class UIRewardWindow final : public UIChestRewardWindow {
public:
    static constexpr UIWindowId Id = UIWindowId::RewardWindow;
    static constexpr std::string_view Layout = "windows/reward";

private:
    void OnWindowOpen(UIRewardWindowModel& model) override;
};

}  // namespace Tavrin::Ostra::Client
