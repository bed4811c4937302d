// The services that only listen. Locally they keep what they were told, for tests to read.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "sdk/analytics.h"
#include "sdk/notification_scheduler.h"
#include "sdk/pelmo.h"

namespace sdk {

// One object implements all four interfaces, so a test can act through any of them and read the
// results in the public fields here. It owns tasks because init and show are plain calls that
// start work which ends later.
class LocalPelmo final : public PelmoService,
                         public PelmoUsers,
                         public PelmoMetrics,
                         public PelmoKarvoSupport,
                         public engine::TaskOwner {
public:
    struct Metric {
        std::string Code;
        int Value = 0;
        int Level = 0;
        int ObjectId = 0;

        // Lets a test compare a whole recorded metric with the one it expects.
        bool operator==(const Metric&) const = default;
    };

    // Set by init as well as by onStart, and cleared only by onStop.
    bool Running = false;
    std::string CurrentUserId;
    std::deque<Metric> Metrics;  // The most recent ones.
    int SupportOpenings = 0;

    void init(IPelmoServerDataDelegate& delegate, const std::string& applicationId,
              const std::string& applicationSecret) override;
    void onStart() override { Running = true; }
    void onStop() override { Running = false; }

    std::vector<PelmoUser> getAllUsers() const override { return users; }
    std::string registerUserWithId(const std::string& userId) override;
    bool authorizeUserWithId(const std::string& userId) override;

    void AddMetric(const std::string& code, int value, int level, int objectId) override;

    // Returns at once; the count goes up when the support task runs, and the delegate hears of the
    // closing later.
    void show() override { ShowSupport(); }

private:
    engine::Task<> DeliverServerData(IPelmoServerDataDelegate* delegate);
    engine::Task<> ShowSupport();

    std::vector<PelmoUser> users;
};

class LocalAnalytics final : public Analytics {
public:
    engine::Task<DependencyStatus> CheckAndFixDependencies() override;
};

class LocalNotifications final : public NotificationScheduler {
public:
    // Keyed by the request's id, so sending id 7 twice leaves one entry, the later request.
    // Cancelling an id that is not here does nothing.
    std::map<int, NotificationRequest> Scheduled;

    void Send(const NotificationRequest& request) override { Scheduled[request.Id] = request; }
    void Cancel(int id) override { Scheduled.erase(id); }
    void CancelAll() override { Scheduled.clear(); }
};

}  // namespace sdk
