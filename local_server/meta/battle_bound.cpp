#include "local_server/meta/battle_bound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "common/battle_wire/battle_rules.h"
#include "common/referee/battle_referee.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Counts = std::map<BattleEvent, std::int64_t>;

std::int64_t PointsOf(const Call& call, const std::vector<BattleEvent>& events) {
    std::int64_t points = 0;
    for (const BattleEvent event : events) {
        const auto* document = call.Content.Get<BattleEventContentDataCollection>().GetByEventType(event);
        points += document ? document->points : 0;
    }
    return points;
}

// The events that the rules give an assist, of whatever share.
std::set<BattleEvent> AssistEvents() {
    constexpr int Shares = 100;
    std::set<BattleEvent> events;
    for (int share = 0; share <= Shares; ++share)
        events.insert(BattleRules::GetAssistType(static_cast<float>(share) / Shares));
    return events;
}

// What a fact of a kill adds to the events of a plain kill.
std::vector<BattleEvent> Added(const std::vector<BattleEvent>& plain, std::vector<BattleEvent> events) {
    for (const BattleEvent event : plain) {
        if (const auto found = std::ranges::find(events, event); found != events.end()) events.erase(found);
    }
    return events;
}

// The best sum of `gain` over kills split into runs of at most `longest` kills, and into no more than `runs` runs.
std::int64_t BestSplit(int kills, int longest, int runs, const std::vector<std::int64_t>& gain) {
    const int most = std::clamp(runs, 0, kills);
    // best[r][k]: of k kills in r runs.
    std::vector best(static_cast<std::size_t>(most) + 1, std::vector<std::int64_t>(kills + 1, -1));
    best[0][0] = 0;
    std::int64_t richest = kills == 0 ? 0 : -1;
    for (int run = 1; run <= most; ++run) {
        for (int used = 1; used <= kills; ++used) {
            for (int length = 1; length <= std::min(longest, used); ++length) {
                const std::int64_t before = best[run - 1][used - length];
                if (before >= 0) best[run][used] = std::max(best[run][used], before + gain.at(length));
            }
        }
        richest = std::max(richest, best[run][kills]);
    }
    return std::max<std::int64_t>(richest, 0);
}

// What the referees' rules give for kills and assists, found by asking them about each fact of a kill in turn. A fact
// of each kill (where it struck, with what, whether the victim had hit the killer) gives each kill at most one of its
// events; a quick series and a life give theirs only to the kills that reach them; the battle's first kill is one.
class KillRules {
public:
    KillRules(const Call& call, int kills, int lives, std::int64_t assists)
        : call(call), kills(kills), assists(assists) {
        const BattleRules::KillFacts plain;
        plainEvents = BattleRules::KillEvents(plain);
        for (const BattleEvent event : plainEvents) limits[event] += kills;
        richest = kills * PointsOf(call, plainEvents);
        EachKill([](auto& facts, HitZoneType zone) { facts.Zone = zone; }, EnumValues<HitZoneType>());
        EachKill([](auto& facts, WeaponType weapon) { facts.Weapon = weapon; }, EnumValues<WeaponType>());
        EachKill([](auto& facts, bool hit) { facts.VictimHadHitKiller = hit; }, std::array{false, true});
        Series([](auto& facts, int streak) { facts.QuickStreak = streak; }, Client::BattleReferee::LongestQuickStreak,
               kills);
        Series([](auto& facts, int streak) { facts.LifeStreak = streak; }, std::max(kills, 1), lives);
        FirstOfBattle();
        Assists();
    }

    // The first count that the rules cannot give, or empty.
    std::string Beyond(const Counts& counts) const {
        for (const auto& [event, count] : counts) {
            const auto limit = limits.find(event);
            const std::int64_t most = limit == limits.end() ? 0 : limit->second;
            if (count > most) return fmt::format("{} {} (at most {})", EnumName(event), count, most);
        }
        for (const auto& [events, most] : groups) {
            std::int64_t count = 0;
            for (const BattleEvent event : events) count += counts.contains(event) ? counts.at(event) : 0;
            if (count > most) return fmt::format("kills of one kind {} (at most {})", count, most);
        }
        return {};
    }

    std::int64_t RichestPoints() const { return richest; }

private:
    BattleRules::KillFacts With(const auto& vary, const auto& value) const {
        BattleRules::KillFacts facts;
        vary(facts, value);
        return facts;
    }

    // Every kill has one value of the fact.
    void EachKill(const auto& vary, const auto& values) {
        std::set<BattleEvent> events;
        std::size_t widest = 0;
        std::int64_t gain = 0;
        for (const auto& value : values) {
            const auto added = Added(plainEvents, BattleRules::KillEvents(With(vary, value)));
            events.insert(added.begin(), added.end());
            widest = std::max(widest, added.size());
            gain = std::max(gain, PointsOf(call, added));
        }
        for (const BattleEvent event : events) limits[event] += kills;
        groups.emplace_back(std::move(events), static_cast<std::int64_t>(widest) * kills);
        richest += gain * kills;
    }

    // A run of kills counts up from 1; runs last no longer than `longest` kills, and there are at most `runs`.
    void Series(const auto& vary, int longest, int runs) {
        std::vector<std::int64_t> gain(static_cast<std::size_t>(longest) + 1, 0);
        for (int streak = 1; streak <= longest; ++streak) {
            const auto added = Added(plainEvents, BattleRules::KillEvents(With(vary, streak)));
            for (const BattleEvent event : added) limits[event] += std::min(runs, kills / streak);
            gain[streak] = gain[streak - 1] + PointsOf(call, added);
        }
        richest += BestSplit(kills, longest, runs, gain);
    }

    void FirstOfBattle() {
        const auto added =
            Added(plainEvents,
                  BattleRules::KillEvents(With([](auto& facts, bool first) { facts.IsFirstOfBattle = first; }, true)));
        for (const BattleEvent event : added) limits[event] += std::min(kills, 1);
        if (kills > 0) richest += PointsOf(call, added);
    }

    void Assists() {
        std::set<BattleEvent> events = AssistEvents();
        std::int64_t best = 0;
        for (const BattleEvent event : events) {
            best = std::max(best, PointsOf(call, {event}));
            limits[event] += assists;
        }
        groups.emplace_back(std::move(events), assists);
        richest += best * assists;
    }

    const Call& call;
    int kills;
    std::int64_t assists;
    std::vector<BattleEvent> plainEvents;
    Counts limits;
    std::vector<std::pair<std::set<BattleEvent>, std::int64_t>> groups;
    std::int64_t richest = 0;
};

Counts CountsOf(const Call& call, const BattleReport& report) {
    Counts counts;
    for (const auto& event : report.events) {
        const auto* document = FindBy(*call.Content.Lists().battleevents, event.type,
                                      [](const auto& each) { return EnumName(each.type); });
        Require(document != nullptr, "There is no such battle event", Status::BadRequest);
        counts[document->type] += event.count;
    }
    return counts;
}

std::int64_t AssistsOf(const BattleReport& report, const Counts& counts) {
    std::int64_t assists = 0;
    for (const BattleEvent event : AssistEvents()) assists += counts.contains(event) ? counts.at(event) : 0;
    // The device's referee counts assists by their events alone.
    return std::max<std::int64_t>(report.assists, assists);
}

// The pace of the richest seeded battles, with the margin, over the time fought.
std::string BeyondPace(const Call& call, const BattleReport& report, std::int64_t assists, std::int64_t points,
                       std::int64_t foughtMs) {
    const int limit = call.Content.MetaSettings().singlePlayerModeLimitOverride;
    const auto beyond = [&](const char* what, double count, double pace, double ahead) {
        const double most = MostAfter(foughtMs, pace, ahead);
        return count > most ? fmt::format("{} {} (at most {:.0f})", what, count, std::floor(most)) : std::string();
    };
    for (const auto& excess : {
             beyond("kills", report.kills, RichestSeededPace.Kills, HeadStart.Kills),
             beyond("kills", report.kills, 0, foughtMs > 0 ? limit : 0),
             beyond("deaths", report.deaths, RichestSeededPace.Deaths, HeadStart.Deaths),
             beyond("assists", static_cast<double>(assists), RichestSeededPace.Assists, HeadStart.Assists),
             beyond("points", static_cast<double>(points), RichestSeededPace.Points, HeadStart.Points),
         }) {
        if (!excess.empty()) return excess;
    }
    // A battle ends before its clock only when a team reaches the limit.
    const double earliestEnd = std::min(static_cast<double>(BotBattleLengthMs(call)),
                                        limit / (RichestSeededPace.TeamKills * PaceMargin) * 60'000);
    if (report.hasBattleFinished && static_cast<double>(foughtMs) < earliestEnd)
        return fmt::format("a battle finished after {} s of fighting (at the least {:.0f} s)", foughtMs / 1000,
                           std::ceil(earliestEnd / 1000));
    return {};
}

}  // namespace

double MostAfter(std::int64_t foughtMs, double pace, double headStart) {
    const double fought = static_cast<double>(std::max<std::int64_t>(foughtMs, 0));
    return pace * PaceMargin * fought / 60'000 + headStart * std::min(fought / HeadStartMs, 1.0);
}

std::int64_t BotBattleLengthMs(const Call& call) {
    return (static_cast<std::int64_t>(std::max(call.Content.MetaSettings().singlePlayerModeTimeOverride, 0)) + 1) *
           1000;
}

std::int64_t FightingMs(const Call& call, std::int64_t opened) {
    return std::clamp<std::int64_t>(call.Now - opened - BotBattleCountdownMs, 0, BotBattleLengthMs(call));
}

std::string BeyondBound(const Call& call, const BattleReport& report, std::int64_t foughtMs) {
    RequirePlausible(call, report);
    const Counts counts = CountsOf(call, report);
    const std::int64_t assists = AssistsOf(report, counts);
    std::int64_t points = 0;
    for (const auto& [event, count] : counts) points += count * PointsOf(call, {event});
    if (std::string excess = BeyondPace(call, report, assists, points, foughtMs); !excess.empty()) return excess;

    // The pace has bounded the kills and deaths, and so the work of reckoning what they can hold.
    const KillRules rules(call, report.kills, report.deaths + 1, assists);
    if (std::string excess = rules.Beyond(counts); !excess.empty()) return excess;
    if (points > rules.RichestPoints())
        return fmt::format("points {} of {} kills (at most {})", points, report.kills, rules.RichestPoints());
    return {};
}

}  // namespace Tavrin::Ostra::LocalServer
