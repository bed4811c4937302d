/*
 * Draws the daily chest's state and opens the chest, directly or after an advert. The widget
 * redraws on every tick of the time system, reading the state afresh from the model. A press
 * passes the current state to HandleState, which refuses it or leads to OpenDailyChest, and the
 * reply comes back to the widget as a notice. The widget shares ownership of the model, while the
 * model only refers to the systems and the window's model, which must outlive it.
 */
#include "client/ui_shared/chests/ui_chest_widget.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/ui_shared/rewards/reward_summary.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

UIChestWidgetModel::UIChestWidgetModel(IGameSystemLocator& locator, UIWindowModelAsync& baseModel)
    : timeSystem(locator.GetSystem<TimeSystem>()),
      advertSystem(locator.GetSystem<AdvertSystem>()),
      dailyChest(locator.GetSystem<MetaModel>().DailyChestModel),
      localNotificationSystem(locator.GetSystem<LocalNotificationSystem>()),
      chestSystem(locator.GetSystem<ChestSystem>()),
      attributeSystem(locator.GetSystem<AttributesSystem>()),
      baseModel(baseModel) {}

const Subject<std::int64_t>& UIChestWidgetModel::TimeChanged() const {
    return timeSystem.TimeChanged;
}

UIChestWidgetModel::State UIChestWidgetModel::GetChestState() const {
    return dailyChest.GetState(timeSystem.GetCurrentServerTime());
}

bool UIChestWidgetModel::AdvertState() const {
    return advertSystem.AdvertState();
}

std::int64_t UIChestWidgetModel::GetTimeLeft() const {
    // Held at zero, since the server's clock may already have passed the hour when this is read.
    return std::max<std::int64_t>(dailyChest.GetNextHourTime() - timeSystem.GetCurrentServerTime(), 0);
}

void UIChestWidgetModel::SetChestNotification() const {
    // RenderState comes here on each tick while the chest is unavailable, so this must bear being
    // repeated with the same time and texts.
    localNotificationSystem.SetRunningNotification(LocalNotificationSystem::GenerateIdForChest(),
                                                   dailyChest.GetNextHourTime(), Localize("notification_chest_title"),
                                                   Localize("notification_chest_message"));
}

Task<MetaUniversalResponse> UIChestWidgetModel::HandleState(State state) {
    // The advert is asked about again here, as it may have gone since the button was last drawn.
    const bool watchable = state == State::Watchable && AdvertState();
    // Any state that allows no opening gets a local error reply, without marking the window busy
    // or asking the server.
    if (state != State::Available && !watchable) {
        co_return SimpleUIUtils::GetErrorResponse<MetaUniversalResponse>("Handle advert chest error.", -1);
    }
    // Lasts until the coroutine ends, so the window stays busy through the advert as well as the
    // request.
    const auto busy = baseModel.Busy();
    co_return co_await (watchable
                            ? advertSystem.WatchFor([self = shared_from_this()] { return self->OpenDailyChest(); })
                            : OpenDailyChest());
}

Task<MetaUniversalResponse> UIChestWidgetModel::OpenDailyChest() {
    const MetaUniversalResponse reply = co_await chestSystem.OpenDailyChest();
    // The task moves on by one only for a chest that was really opened. The reply returned is the
    // chest's own, whatever becomes of the task's progress.
    if (reply.Success()) co_await attributeSystem.AdvanceTask(ChestTastType, 1);
    co_return reply;
}

void UIChestWidget::Init(std::shared_ptr<UIChestWidgetModel> model) {
    // Stored before the subscriptions and the first drawing, since both Open and RenderState
    // dereference it.
    advertChestModel = std::move(model);
    // Subscriptions add up, so a second Init without Deinit between would open the chest twice for
    // one press.
    disposable += actionButton.Clicked.Subscribe([this] { Open(); });
    disposable += advertChestModel->TimeChanged().Subscribe([this] { RenderState(); });
    RenderState();
}

void UIChestWidget::Deinit() {
    // Stops an Open that is still waiting, so that it does not go on to draw a widget that has
    // been shut down.
    CancelTasks();
    disposable.Clear();
}

void UIChestWidget::RenderState() {
    using enum UIChestWidgetModel::State;
    const UIChestWidgetModel& model = *advertChestModel;
    const auto state = model.GetChestState();
    // In the watchable state the text shows even with no advert ready; only the button is
    // disabled.
    actionButton.SetInteractable(state == Available || (state == Watchable && model.AdvertState()));
    Find("availableText").SetActive(state == Available);
    Find("watchableText").SetActive(state == Watchable);
    timerText.SetActive(state == Unavailable);
    if (state != Unavailable) return;
    // The division drops the remainder and the 1 makes up for it, so the timer never shows zero:
    // 59500 left gives 59 + 1 = 60, and 400 gives 1.
    timerText.SetText(SimpleUIUtils::FormatTimeReduced(model.GetTimeLeft() / 1000 + 1));
    model.SetChestNotification();
}

Task<> UIChestWidget::Open() {
    // The state is read at the press, not taken from the last drawing, which may be a tick old.
    const MetaUniversalResponse reply = co_await advertChestModel->HandleState(advertChestModel->GetChestState());
    // The chest shows no window of its own, so the notice names what it gave.
    if (reply.Success()) {
        // A reward that yields no description falls back to the general text, so the notice never
        // has an empty list.
        const std::string received = DescribeReward(reply.reward);
        UISystem::Instance().ShowNotification(received.empty()
                                                  ? Localize("success_reward_received")
                                                  : Format(Localize("success_reward_received_items"), received),
                                              false);
    } else {
        TellTakeFailed(reply);
    }
    PelmoSystem::Instance().SendEvent(PelmoEvent::ChestOpened);
    // Shows the new state at once instead of at the next tick.
    RenderState();
}

}  // namespace Tavrin::Ostra::Client
