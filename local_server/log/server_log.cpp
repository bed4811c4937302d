#include "local_server/log/server_log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>

namespace Tavrin::Ostra::LocalServer {

void LogLine(std::string_view line) {
    // One write for the whole line, so that the lines of two threads never mix.
    const std::string stamped = fmt::format("[{:%Y-%m-%d %H:%M:%S}] {}\n", fmt::localtime(std::time(nullptr)), line);
    std::fwrite(stamped.data(), 1, stamped.size(), stderr);
}

}  // namespace Tavrin::Ostra::LocalServer
