// The server's calendar time, in milliseconds since the Unix epoch. It can be moved, from any thread, and runs on
// unless it is stopped.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Tavrin::Ostra::LocalServer {

inline constexpr std::int64_t HourMs = 3'600'000;
inline constexpr std::int64_t DayMs = 24 * HourMs;

// The start of the period that holds `time`, when periods of that length follow each other from `origin`.
constexpr std::int64_t PeriodStart(std::int64_t time, std::int64_t length, std::int64_t origin = 0) {
    return time < origin || length <= 0 ? origin : time - (time - origin) % length;
}

class ServerClock {
public:
    std::int64_t Now() const { return (running ? RealNow() : 0) + shift; }

    void Advance(std::chrono::milliseconds by) { shift += by.count(); }
    void Set(std::int64_t time) { shift += time - Now(); }
    // From now on it moves only when it is moved, as when its time is another clock's, such as a game's frames.
    // Call it before other threads read the clock.
    void Stop() {
        if (running.exchange(false)) shift += RealNow();
    }

private:
    static std::int64_t RealNow() {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

    std::atomic<bool> running = true;
    std::atomic<std::int64_t> shift = 0;
};

}  // namespace Tavrin::Ostra::LocalServer
