// Keeps the last lines of the log in memory, to be read out on demand. Any thread may log.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/logging/log_system.h"

namespace Tavrin::Ostra::Client {

template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(std::size_t bufferSize) : logBuffer(bufferSize) {}

    void Add(T item) { logBuffer[currentIndex++ % logBuffer.size()] = std::move(item); }
    // In slot order, not by age, with the slots that are still empty.
    std::vector<T> GetBuffer() const { return logBuffer; }

private:
    std::size_t currentIndex = 0;
    std::vector<T> logBuffer;
};

class BufferLogger final : public ILogSystemLogger {
public:
    static constexpr std::size_t BufferSize = 128;
    enum class LogLevel { Info, Warning, Error };

    // Where the warning and error lines go besides the buffers, with their time and level: to a user who can act on
    // them, since the buffers are read only on demand. A line that repeats the one before it is counted instead, and
    // the count told before the next different line, or at the end.
    using Echo = std::function<void(std::string_view line)>;
    // The echo of the game that a player runs: its standard error, which is its log.
    static void ToStandardError(std::string_view line);

    // In development the lines go to the engine's log instead of the buffers.
    explicit BufferLogger(bool development, Echo echo = {}) : development(development), echo(std::move(echo)) {}
    BufferLogger(const BufferLogger&) = delete;
    ~BufferLogger() override;

    bool Echoes() const { return static_cast<bool>(echo); }

    // The two halves of a line, for one whose stored form is not the plain sentence that the echo tells (the
    // engine's). Keeping is storing, in the line's form; telling goes to the echo alone, whatever the level.
    void Keep(LogLevel level, std::string_view message);
    void Tell(LogLevel level, std::string_view message);

    void Log(std::string_view message) override { Write(LogLevel::Info, message); }
    void LogWarning(std::string_view message) override { Write(LogLevel::Warning, message); }
    void LogError(std::string_view error) override { Write(LogLevel::Error, error); }
    using ILogSystemLogger::LogError;
    std::string DumpAll() const override;

private:
    void Write(LogLevel level, std::string_view message);
    void TellRepeats();  // Under `mutex`.

    bool development;
    Echo echo;
    LogLevel lastEchoedLevel = LogLevel::Info;
    std::string lastEchoed;
    int repeats = 0;
    mutable std::mutex mutex;
    CircularBuffer<std::string> allBuffer{BufferSize};
    CircularBuffer<std::string> errorBuffer{BufferSize};
};

}  // namespace Tavrin::Ostra::Client
