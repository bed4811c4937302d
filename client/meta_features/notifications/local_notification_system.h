// Notifications of things that finish at a known server time. They survive a restart, and each is cancelled just
// before it is due, so that it only ever shows while the game is closed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "engine/data/record.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class WeaponModel;

struct NotificationData {
    int Id = 0;
    std::int64_t FireTime = 0;
    std::string Title;
    std::string Message;
    RECORD_FIELDS(Id, FireTime, Title, Message)
};

class LocalNotificationSystem final : public IGameSystem {
public:
    static constexpr char NotificationStoragePath[] = "notifications";
    static constexpr std::int64_t NotificationMinDelay = 5000;

    static int GenerateIdForChest() { return 0; }
    static int GenerateIdForMarathon() { return 1; }
    static int GenerateIdForRetentionOne() { return 2; }
    static int GenerateIdForRetentionTwo() { return 3; }
    static int GenerateIdForWeapon(const WeaponModel& weapon);

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;
    // Posts the remembered notifications again, once the server's time is known.
    void PostTimeSyncInit();

    // Does nothing for an id that is set already, or for a time that is nearly here.
    void SetRunningNotification(int id, std::int64_t fireTime, std::string title, std::string message);
    void DropRunningNotification(int id);

private:
    bool IsDueSoon(const NotificationData& notification) const;
    void Post(const NotificationData& notification) const;
    void OnTimerChanged();
    void Recall();
    void Flush();

    TimeSystem* timeSystem = nullptr;
    PersistenceSystem* persistenceSystem = nullptr;
    std::vector<NotificationData> runningNotifications;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
