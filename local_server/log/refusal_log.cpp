/*
 * Keeps an entry for each kind of refusal, from its first refusal until its minute is found to be
 * over. Refused hands the first lines to the sink and then counts by source, and SumUp makes one
 * line of those counts. The sink runs while `guard` is held, so it must not call back into the
 * same log.
 */
#include "local_server/log/refusal_log.h"
#include "local_server/log/server_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Tavrin::Ostra::LocalServer {

RefusalLog::RefusalLog(Sink sink, Now now)
    : sink(sink ? std::move(sink) : [](std::string_view line) { LogLine("Local server: {}", line); }),
      now(now ? std::move(now) : [] { return Clock::now(); }) {}

RefusalLog::~RefusalLog() {
    Flush();
}

RefusalLog& RefusalLog::Server() {
    static RefusalLog log;
    return log;
}

void RefusalLog::Refused(std::string_view name, std::string_view who, std::string_view line) {
    const std::lock_guard lock(guard);
    const auto time = now();
    // Comes before the lookup, so that a kind whose minute is over is summed up and erased, and
    // this refusal opens a new minute with its lines unspent.
    FlushDueLocked(time);
    auto found = kinds.find(name);
    if (found == kinds.end()) found = kinds.emplace(std::string(name), Kind{.Began = time}).first;
    Kind& kind = found->second;
    if (kind.Said < LinesPerMinute) {
        ++kind.Said;
        sink(line);
        return;
    }
    auto counted = kind.Unsaid.find(who);
    if (counted == kind.Unsaid.end()) counted = kind.Unsaid.emplace(std::string(who), 0).first;
    ++counted->second;
}

void RefusalLog::FlushDue() {
    const std::lock_guard lock(guard);
    FlushDueLocked(now());
}

void RefusalLog::Flush() {
    const std::lock_guard lock(guard);
    for (auto& [name, kind] : kinds) SumUp(name, kind);
    kinds.clear();
}

void RefusalLog::Reset() {
    const std::lock_guard lock(guard);
    kinds.clear();
}

void RefusalLog::FlushDueLocked(Clock::time_point time) {
    for (auto kind = kinds.begin(); kind != kinds.end();) {
        // The minute runs from the kind's own first refusal, so two kinds can fall due at
        // different times.
        if (time - kind->second.Began < Minute) {
            ++kind;
            continue;
        }
        SumUp(kind->first, kind->second);
        kind = kinds.erase(kind);
    }
}

// The most refused first, so that a flood's source leads the line.
void RefusalLog::SumUp(const std::string& name, Kind& kind) {
    if (kind.Unsaid.empty()) return;
    std::vector<std::pair<std::int64_t, std::string_view>> sources;
    std::int64_t total = 0;
    for (const auto& [who, count] : kind.Unsaid) {
        // Negated, so that the ascending sort puts the largest count first: 2 and 7 sort as -7,
        // -2. The names are views of the keys in `Unsaid`, which is why it is cleared last.
        sources.emplace_back(-count, who);
        total += count;
    }
    std::ranges::sort(sources);
    std::string named;
    for (const auto& [count, who] : sources) named += fmt::format("{}{} ({})", named.empty() ? "" : ", ", who, -count);
    sink(fmt::format("{} more refusals of the kind \"{}\" in the last minute, not listed one by one: {}", total, name,
                     named));
    kind.Unsaid.clear();
}

}  // namespace Tavrin::Ostra::LocalServer
