// What the server refuses, said in its log: one line for each refusal, until one kind comes in a flood. Past
// `LinesPerMinute` lines of one kind within a minute, the rest of that minute's are only counted, and one line sums
// them up once the minute is over, naming each address or account that they came from with its count: a few refusals
// spent early in the minute hide nobody's later one. Safe to call from every thread of the server.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Tavrin::Ostra::LocalServer {

class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;
    using Sink = std::function<void(std::string_view line)>;
    using Now = std::function<Clock::time_point()>;

    static constexpr int LinesPerMinute = 5;
    static constexpr Clock::duration Minute = std::chrono::minutes(1);

    // Writes to the standard error and reads the steady clock unless told otherwise, as tests do.
    explicit RefusalLog(Sink sink = {}, Now now = {});
    ~RefusalLog();

    // The one that the server's parts write to.
    static RefusalLog& Server();

    // `kind` groups the refusals that are counted together ("battle report", "push channel"); `who` is the address or
    // the account refused ("127.0.0.2", "player 7"); `line` says what was refused and why, with `who` in it.
    void Refused(std::string_view kind, std::string_view who, std::string_view line);
    // Sums up the kinds whose minute is over. The server calls it now and then, so that a flood's last count is said
    // even when nothing else is refused after it.
    void FlushDue();
    // Sums up every count, as when the server stops.
    void Flush();
    // Forgets every count unsaid, and the lines said this minute: the log starts anew, as for each test.
    void Reset();

private:
    struct Kind {
        Clock::time_point Began;
        int Said = 0;
        std::map<std::string, std::int64_t, std::less<>> Unsaid;  // By whom.
    };

    void SumUp(const std::string& name, Kind& kind);  // Under `guard`.
    void FlushDueLocked(Clock::time_point now);

    Sink sink;
    Now now;
    std::mutex guard;
    std::map<std::string, Kind, std::less<>> kinds;
};

}  // namespace Tavrin::Ostra::LocalServer
