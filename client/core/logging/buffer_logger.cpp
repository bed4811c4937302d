#include "client/core/logging/buffer_logger.h"

#include <fmt/chrono.h>
#include <array>
#include <ctime>

#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

void BufferLogger::Write(LogLevel level, std::string_view message) {
    if (development) {
        constexpr std::array Types{LogType::Log, LogType::Warning, LogType::Error};
        return engine::Log(Types.at(static_cast<std::size_t>(level)), message);
    }
    std::string line =
        fmt::format("[{:%Y-%m-%d %H:%M:%S}] [{}] {}", fmt::localtime(std::time(nullptr)), EnumName(level), message);
    const std::scoped_lock lock(mutex);
    if (echo && level != LogLevel::Info) echo(line);
    if (level == LogLevel::Error) errorBuffer.Add(line);
    allBuffer.Add(std::move(line));
}

std::string BufferLogger::DumpAll() const {
    const std::scoped_lock lock(mutex);
    std::string dump;
    for (const std::string& line : allBuffer.GetBuffer()) {
        if (!line.empty()) dump += line + '\n';
    }
    return dump;
}

}  // namespace Tavrin::Ostra::Client
