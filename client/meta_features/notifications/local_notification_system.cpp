/*
 * Keeps a list of pending notifications in step with the device's scheduler. Init recalls the list
 * from storage but posts nothing; PostTimeSyncInit posts it, as delays are counted from the
 * server's time. After that a timer drops entries about to fire and saves the list. Setting and
 * dropping change only memory and the scheduler, so storage catches up at the next tick or in
 * Deinit.
 */
#include "client/meta_features/notifications/local_notification_system.h"

#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/weapon_model.h"
#include "client/meta_client/time_system.h"
#include "engine/data/json.h"
#include "engine/math/math.h"
#include "engine/reactive/timers.h"
#include "sdk/notification_scheduler.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(LocalNotificationSystem);

int LocalNotificationSystem::GenerateIdForWeapon(const WeaponModel& weapon) {
    // Type key 2 and id key 3 give 200 + 3000 + 10 = 3210. With keys of zero or more, the added 10
    // keeps weapons clear of the fixed ids 0 to 3.
    return TruncateToInt(weapon.Content().animatorTypeKey * 100.0 + weapon.Content().animatorIdKey * 1000.0 + 10);
}

void LocalNotificationSystem::Init(IGameSystemLocator& locator) {
    timeSystem = &locator.GetSystem<TimeSystem>();
    persistenceSystem = &locator.GetSystem<PersistenceSystem>();
    Recall();
    // The period equals the margin in IsDueSoon: an entry with 5001 ms left is passed over at one
    // tick and has about 1 ms left at the next, so a longer period could let it fire during play.
    disposable += Interval(Millis(NotificationMinDelay)).Subscribe([this] { OnTimerChanged(); });
}

void LocalNotificationSystem::Deinit() {
    disposable.Clear();
    Flush();
}

void LocalNotificationSystem::PostTimeSyncInit() {
    LogSystem::Instance().Log("LocalNotificationSystem: All notifications are dropped.");
    // This also removes the two retention reminders, which share the scheduler;
    // InfiniteNotificationSystem schedules them again on its next tick.
    sdk::NotificationScheduler::Instance().CancelAll();
    // Entries that ran out while the game was closed go first, so that Post isn't given a delay in
    // the past.
    std::erase_if(runningNotifications,
                  [this](const NotificationData& notification) { return IsDueSoon(notification); });
    for (const NotificationData& notification : runningNotifications) Post(notification);
}

void LocalNotificationSystem::SetRunningNotification(int id, std::int64_t fireTime, std::string title,
                                                     std::string message) {
    NotificationData notification{id, fireTime, std::move(title), std::move(message)};
    // To move a notification to another time, drop its id first; setting it again leaves the old
    // time in force.
    if (Contains(runningNotifications, id, &NotificationData::Id) || IsDueSoon(notification)) return;
    // Posts the stored element, because the local one has been moved from.
    Post(runningNotifications.emplace_back(std::move(notification)));
}

void LocalNotificationSystem::DropRunningNotification(int id) {
    std::erase_if(runningNotifications, [id](const NotificationData& notification) { return notification.Id == id; });
    sdk::NotificationScheduler::Instance().Cancel(id);
    LogSystem::Instance().Log(fmt::format("LocalNotificationSystem: Notification dropped: {}.", id));
}

bool LocalNotificationSystem::IsDueSoon(const NotificationData& notification) const {
    // At server time 100000, a fire time of 105000 is due soon and 105001 is not.
    return notification.FireTime <= timeSystem->GetCurrentServerTime() + NotificationMinDelay;
}

void LocalNotificationSystem::Post(const NotificationData& notification) const {
    const auto& [id, fireTime, title, message] = notification;
    const std::chrono::milliseconds delay(fireTime - timeSystem->GetCurrentServerTime());
    LogSystem::Instance().Log(fmt::format("LocalNotificationSystem: Notification set: {} {} {} {}.", id,
                                          SimpleUIUtils::FormatTimeFull(delay / 1s), title, message));
    sdk::NotificationScheduler::Instance().Send({id, delay, title, message});
}

void LocalNotificationSystem::OnTimerChanged() {
    // Loops over a copy, since DropRunningNotification erases from the list itself.
    for (const NotificationData& notification : std::vector<NotificationData>(runningNotifications)) {
        if (IsDueSoon(notification)) DropRunningNotification(notification.Id);
    }
    Flush();
}

void LocalNotificationSystem::Recall() {
    runningNotifications.clear();
    if (!persistenceSystem->HasValue(NotificationStoragePath)) return;
    try {
        // If parsing throws, the assignment never happens and the list stays empty as cleared
        // above, so damaged storage costs the old entries but not the start.
        runningNotifications =
            FromJson<std::vector<NotificationData>>(persistenceSystem->GetData<std::string>(NotificationStoragePath));
    } catch (const JsonError& error) {
        LogSystem::Instance().LogWarning(
            fmt::format("LocalNotificationSystem: The stored notifications are unreadable: {}", error.what()));
    }
}

void LocalNotificationSystem::Flush() {
    persistenceSystem->SetData(NotificationStoragePath, ToJson(runningNotifications));
}

}  // namespace Tavrin::Ostra::Client
