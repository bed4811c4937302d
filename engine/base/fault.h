// Broken expectations, and the place where failures that no caller can handle are reported.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

[[noreturn]] void Fail(std::string_view message);

inline void Expect(bool condition, std::string_view message) {
    if (!condition) [[unlikely]]
        Fail(message);
}

// The exception's type and message.
std::string Describe(const std::exception_ptr& fault);

// Where the engine's own messages go. A handler may be called from any thread; without one, the text goes to stderr.
struct LogHandlers {
    std::function<void(LogType type, std::string_view message)> Message;
    std::function<void(const std::exception_ptr& fault)> UnobservedTaskFault;
    // The lines of the debug log: kept where the log is kept, and told to nobody. Without it they are messages of
    // the type Log.
    std::function<void(std::string_view message)> Debug;
};

// Returns the handlers that were in place.
LogHandlers SetLogHandlers(LogHandlers handlers);

void Log(LogType type, std::string_view message);
// A line for whoever reads the log later, too fine for the terminal.
void LogDebug(std::string_view message);
void ReportUnobservedTaskFault(const std::exception_ptr& fault);

// Runs the action and logs what it throws, so that whatever comes next still runs.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log(LogType::Exception, Describe(std::current_exception()));
    }
}

}  // namespace engine
