/*
 * Throws, describes and reports failures. Log and the two reporting functions look up a
 * replaceable handler and fall back when it is not set: the debug log and unobserved faults to
 * Log, and Log itself to stderr. One mutex guards the handlers and is held while they run.
 */
#include "engine/base/fault.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Recursive because ReportUnobservedTaskFault calls Log with the lock held, and a handler may
// itself log.
std::recursive_mutex handlersMutex;
LogHandlers handlers;

std::string TypeOf(const std::exception& fault) {
    const char* mangled = typeid(fault).name();
    // The demangled name is allocated with malloc, so it is released with free; it is null if
    // demangling fails.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void Fail(std::string_view message) {
    throw std::runtime_error(std::string(message));
}

std::string Describe(const std::exception_ptr& fault) {
    try {
        // An exception_ptr can only be inspected by rethrowing it, so the fault must not be null.
        std::rethrow_exception(fault);
    } catch (const std::exception& known) {
        return fmt::format("{}: {}", TypeOf(known), known.what());
    } catch (...) {
        return "unknown exception";
    }
}

LogHandlers SetLogHandlers(LogHandlers replacement) {
    const std::scoped_lock lock(handlersMutex);
    return std::exchange(handlers, std::move(replacement));
}

void Log(LogType type, std::string_view message) {
    const std::scoped_lock lock(handlersMutex);
    if (handlers.Message) {
        handlers.Message(type, message);
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

void LogDebug(std::string_view message) {
    {
        const std::scoped_lock lock(handlersMutex);
        if (handlers.Debug) return handlers.Debug(message);
    }
    Log(LogType::Log, message);
}

void ReportUnobservedTaskFault(const std::exception_ptr& fault) {
    const std::scoped_lock lock(handlersMutex);
    if (handlers.UnobservedTaskFault) {
        handlers.UnobservedTaskFault(fault);
    } else {
        Log(LogType::Exception, Describe(fault));
    }
}

}  // namespace engine
