// The phone's scheduler of notifications, which shows them even while the game is closed.
#pragma once

#include <chrono>
#include <string>

namespace sdk {

struct NotificationRequest {
    int Id = 0;
    std::chrono::milliseconds Delay{};
    std::string Title;
    std::string Message;
    std::string Ticker = Message;
    bool Sound = true;
    bool Vibrate = true;
    bool Light = true;
    std::string SmallIcon = "bell";
    std::string SmallIconColor = "#ffffff";
};

class NotificationScheduler {
public:
    static NotificationScheduler& Instance();
    virtual ~NotificationScheduler() = default;

    // Replaces the one with the same id.
    virtual void Send(const NotificationRequest& request) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace sdk
