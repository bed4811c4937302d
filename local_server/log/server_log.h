// The server's log is its standard error: one line for each thing that happens, led by the local time, so that a log
// kept in a file says when each thing happened. Safe to call from every thread of the server.
#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Tavrin::Ostra::LocalServer {

void LogLine(std::string_view line);

template <class... Args>
void LogLine(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace Tavrin::Ostra::LocalServer
