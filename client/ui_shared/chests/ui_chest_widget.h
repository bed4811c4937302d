// The free chest: one opening each hour of the clock, and one more for an advert.
#pragma once

#include <memory>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/model/reward_models.h"
#include "common/meta_records/user_records.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIWindowModelAsync;

class UIChestWidgetModel : public std::enable_shared_from_this<UIChestWidgetModel> {
public:
    using State = DailyChestModel::DailyChestState;
    static constexpr const char* ChestTastType = "openfreechest";

    // `baseModel` is of the window that shows the chest, which is kept busy while it opens.
    UIChestWidgetModel(IGameSystemLocator& locator, UIWindowModelAsync& baseModel);

    const Subject<std::int64_t>& TimeChanged() const;
    State GetChestState() const;
    bool AdvertState() const;
    std::int64_t GetTimeLeft() const;
    void SetChestNotification() const;

    // Opens the chest in the way that the state allows, if it allows one.
    Task<MetaUniversalResponse> HandleState(State state);

private:
    Task<MetaUniversalResponse> OpenDailyChest();

    TimeSystem& timeSystem;
    AdvertSystem& advertSystem;
    const DailyChestModel& dailyChest;
    LocalNotificationSystem& localNotificationSystem;
    ChestSystem& chestSystem;
    AttributesSystem& attributeSystem;
    UIWindowModelAsync& baseModel;
};

class UIChestWidget final : public ui::View {
public:
    void Init(std::shared_ptr<UIChestWidgetModel> model);
    void Deinit();

private:
    void RenderState();
    Task<> Open();

    ui::Button& actionButton = Find<ui::Button>("actionButton");
    ui::Text& timerText = Find<ui::Text>("timerText");
    std::shared_ptr<UIChestWidgetModel> advertChestModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
