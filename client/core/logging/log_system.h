// The facade through which the client logs. By convention a line begins with the name of its source and a colon.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

class ILogSystemLogger {
public:
    virtual ~ILogSystemLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view error) = 0;
    void LogError(const std::exception_ptr& exception) { LogError(Describe(exception)); }
    virtual std::string DumpAll() const = 0;
};

class LogSystem final : public IGameSystem {
public:
    explicit LogSystem(ILogSystemLogger& logger) : logger(logger) {}
    ~LogSystem() override { Deinit(); }

    // Unlike other instances it never throws, since failures are logged in the middle of a reset too: while no log
    // system is active, lines go to the engine's log, which the entry point forwards.
    static LogSystem& Instance();

    void Init(IGameSystemLocator& /*locator*/) override { Init(); }
    void Init();
    void Deinit() override;

    void Log(std::string_view message) { logger.Log(message); }
    void LogWarning(std::string_view message) { logger.LogWarning(message); }
    void LogError(std::string_view error) { logger.LogError(error); }
    void LogError(const std::exception_ptr& exception) { logger.LogError(exception); }
    std::string DumpAll() const { return logger.DumpAll(); }

private:
    ILogSystemLogger& logger;
};

namespace SimpleUIUtils {

// For clean-up that must not break the flow around it: what the action throws is logged as a warning.
template <class Action>
void SafeExecute(Action&& action) {
    try {
        action();
    } catch (...) {
        LogSystem::Instance().LogWarning(Describe(std::current_exception()));
    }
}

}  // namespace SimpleUIUtils

}  // namespace Tavrin::Ostra::Client
