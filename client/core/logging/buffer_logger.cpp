/*
 * Stamps log lines with local time and level, stores them in ring buffers and echoes warnings and
 * errors. In development a written line goes to the engine's log instead; otherwise it passes
 * through Keep and then Tell. One mutex guards both the buffers and the repeat count.
 */
#include "client/core/logging/buffer_logger.h"

#include <fmt/chrono.h>
#include <array>
#include <ctime>

#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

std::string Line(BufferLogger::LogLevel level, std::string_view message) {
    return fmt::format("[{:%Y-%m-%d %H:%M:%S}] [{}] {}", fmt::localtime(std::time(nullptr)), EnumName(level), message);
}

}  // namespace

void BufferLogger::ToStandardError(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

BufferLogger::~BufferLogger() {
    const std::scoped_lock lock(mutex);
    TellRepeats();
}

void BufferLogger::Write(LogLevel level, std::string_view message) {
    if (development) {
        // In the order of LogLevel, whose value is the index.
        constexpr std::array Types{LogType::Log, LogType::Warning, LogType::Error};
        return engine::Log(Types.at(static_cast<std::size_t>(level)), message);
    }
    Keep(level, message);
    if (level != LogLevel::Info) Tell(level, message);
}

void BufferLogger::Keep(LogLevel level, std::string_view message) {
    if (development) return;
    std::string line = Line(level, message);
    const std::scoped_lock lock(mutex);
    // Errors also get a ring of their own, where later lines of other levels cannot push them out.
    // The copy comes first, because the move below gives the line away.
    if (level == LogLevel::Error) errorBuffer.Add(line);
    allBuffer.Add(std::move(line));
}

void BufferLogger::Tell(LogLevel level, std::string_view message) {
    if (!echo) return;
    const std::scoped_lock lock(mutex);
    // The raw message is compared, without its time, so a later repeat still matches. Three equal
    // warnings in a row echo one line and leave repeats at 2.
    if (level == lastEchoedLevel && message == lastEchoed) {
        ++repeats;
        return;
    }
    TellRepeats();
    lastEchoedLevel = level;
    lastEchoed = message;
    echo(Line(level, message));
}

void BufferLogger::TellRepeats() {
    // The count grows only past Tell's check for an echo, so a count above 0 means there is one to
    // call.
    if (repeats == 0) return;
    echo(Line(LogLevel::Info, fmt::format("The line before came {} more time{}.", repeats, repeats == 1 ? "" : "s")));
    repeats = 0;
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
