/*
 * Checks local notifications and the record of when the player was last online, both of which
 * outlive a restart through stored data. The tests move the server's clock or plant a stored
 * value, restart the game and look at what the device has scheduled. Damaged stored values must be
 * survived as well.
 */
#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/notifications/last_online_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "common/content/settings_content.h"
#include "sdk/local/local_recorders.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

class NotificationsTest : public MetaTest {
protected:
    // The value is written between the reset and the restart: anything saved during the reset
    // cannot replace it, and the next start reads it.
    void RestartWithStored(const std::string& key, const std::string& value) {
        auto& persistence = Get<PersistenceSystem>();
        player.Machine.ChangeState(GameStateType::Reset);
        persistence.SetData(key, value);
        Restart();
    }

    std::map<int, sdk::NotificationRequest>& scheduled = Loop::Service<sdk::LocalNotifications>().Scheduled;
};

TEST_F(NotificationsTest, OneSurvivesARestartAndNeverFiresWhileTheGameRuns) {
    auto& notifications = Get<LocalNotificationSystem>();
    const std::int64_t now = Get<TimeSystem>().GetCurrentServerTime();
    // Five seconds ahead is too near to be scheduled. For id 8 the first request wins, so the
    // delay stays 60 and not 90 seconds.
    notifications.SetRunningNotification(7, now + 5000, "Too soon", "");
    notifications.SetRunningNotification(8, now + 60'000, "First", "");
    notifications.SetRunningNotification(8, now + 90'000, "Second", "");
    ASSERT_EQ(scheduled.size(), 1U);
    EXPECT_EQ(scheduled.at(8).Delay, 60s);

    server.Clock.Advance(20s);
    Restart();
    notifications.PostTimeSyncInit();
    const auto delay = scheduled.at(8).Delay;
    // The game's estimate of the server's time goes on by frames, and the server's by the clock, so the first login may
    // have counted one frame more after its sync than the restart did, in less real time than a frame.
    EXPECT_LE(delay, 40s + FrameTime);
    // When its time comes with the game running, the notification is taken off the schedule.
    EXPECT_TRUE(StepUntil([&] { return scheduled.empty(); }, delay + 2 * FrameTime));
}

TEST_F(NotificationsTest, ALongAbsenceIsReportedOnce) {
    auto& lastOnline = Get<LastOnlineSystem>();
    EXPECT_FALSE(lastOnline.FlushOfflineStatus());
    // Puts the last visit one millisecond further back than the delay, just enough to count as a
    // long absence. Reading the status clears it, so the second call is false.
    RestartWithStored(
        "lastOnline",
        std::to_string(Time::UnixMillis() - GetContent<MetaSettingsContentDataCollection>().NotificationDelay() - 1));
    EXPECT_TRUE(lastOnline.FlushOfflineStatus());
    EXPECT_FALSE(lastOnline.FlushOfflineStatus());
}

TEST_F(NotificationsTest, DamagedRecordsDoNotStopTheGame) {
    RestartWithStored("lastOnline", "yesterday");
    RestartWithStored("notifications", R"([{"Id":"x")");
    Get<LocalNotificationSystem>().PostTimeSyncInit();
    EXPECT_FALSE(Get<LastOnlineSystem>().FlushOfflineStatus());
    EXPECT_TRUE(scheduled.empty());
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
