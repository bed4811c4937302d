/*
 * Hands a new line to the sink at once and counts its repeats until TellRepeats reports them and
 * sets the count back to zero. The sink runs while `guard` is held, so it must not write to the
 * same object.
 */
#include "local_server/log/repeated_lines.h"

#include <fmt/format.h>

#include <cstdio>

#include "local_server/log/server_log.h"

namespace Tavrin::Ostra::LocalServer {

RepeatedLines::RepeatedLines(Sink sink, Now now)
    : sink(sink ? std::move(sink) : [](std::string_view line) { LogLine(line); }),
      now(now ? std::move(now) : [] { return Clock::now(); }) {}

RepeatedLines::~RepeatedLines() {
    Flush();
}

RepeatedLines& RepeatedLines::Server() {
    static RepeatedLines lines;
    return lines;
}

void RepeatedLines::Write(std::string_view line) {
    const std::lock_guard lock(guard);
    if (line != last) {
        // Must come before the new line is sent, or "the line before" would mean the wrong one.
        TellRepeats();
        last = line;
        sink(line);
        return;
    }
    const Clock::time_point time = now();
    // The minute runs from the first repeat, not from the line itself.
    if (repeats == 0) countBegan = time;
    ++repeats;
    if (time - countBegan >= Minute) TellRepeats();
}

void RepeatedLines::Flush() {
    const std::lock_guard lock(guard);
    TellRepeats();
}

void RepeatedLines::TellRepeats() {
    if (repeats == 0) return;
    sink(fmt::format("Local server: the line before came {} more time{}.", repeats, repeats == 1 ? "" : "s"));
    repeats = 0;
}

}  // namespace Tavrin::Ostra::LocalServer
