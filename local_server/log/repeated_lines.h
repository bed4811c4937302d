// The server's failures, said in its log as the game says its own: a line that repeats the one before it is counted
// instead, and the count is told before the next different line, a minute after it began, and at the end. A failure
// that lasts, such as a full disk under a game that asks every few seconds, so takes a line a minute. Safe to call
// from every thread of the server.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Tavrin::Ostra::LocalServer {

class RepeatedLines {
public:
    using Clock = std::chrono::steady_clock;
    using Sink = std::function<void(std::string_view line)>;
    using Now = std::function<Clock::time_point()>;

    static constexpr Clock::duration Minute = std::chrono::minutes(1);

    // Writes to the standard error and reads the steady clock unless told otherwise, as tests do.
    explicit RepeatedLines(Sink sink = {}, Now now = {});
    ~RepeatedLines();

    // The one that the server's failures are written to.
    static RepeatedLines& Server();

    void Write(std::string_view line);
    // Tells the count, as when the server stops.
    void Flush();

private:
    void TellRepeats();  // Under `guard`.

    Sink sink;
    Now now;
    std::mutex guard;
    std::string last;
    std::int64_t repeats = 0;
    Clock::time_point countBegan;
};

}  // namespace Tavrin::Ostra::LocalServer
