/*
 * Keeps two reminders scheduled at a set delay from now and renews both every 10 s. Once the game
 * stops, the renewals stop too and the last pair runs out.
 */
#include "client/meta_features/notifications/infinite_notification_system.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "common/content/settings_content.h"
#include "engine/reactive/timers.h"
#include "sdk/notification_scheduler.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(InfiniteNotificationSystem);

namespace {

void ScheduleNotification(std::int64_t delay, int id) {
    auto& scheduler = sdk::NotificationScheduler::Instance();
    // Cancelling first leaves no earlier reminder under this id. It also comes before the zero
    // test, so a delay of 0 in the settings removes a pending reminder as well as sending none.
    scheduler.Cancel(id);
    if (delay == 0) return;
    scheduler.Send(
        {id, std::chrono::milliseconds(delay), Localize("notification_header"), Localize("notification_body")});
}

void PostponeReminders() {
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    ScheduleNotification(settings.NotificationDelay(), LocalNotificationSystem::GenerateIdForRetentionOne());
    ScheduleNotification(settings.SecondNotificationDelay(), LocalNotificationSystem::GenerateIdForRetentionTwo());
}

}  // namespace

void InfiniteNotificationSystem::Init(IGameSystemLocator& /*locator*/) {
    disposable += Interval(10s).Subscribe(PostponeReminders);
    // Schedules at once instead of relying on the first tick, so even a very short session leaves
    // reminders behind.
    PostponeReminders();
}

}  // namespace Tavrin::Ostra::Client
