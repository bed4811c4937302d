// The client's side of a battle: its loadout, its report and what it fetches on returning to the lobby.
#include <map>
#include <ranges>
#include <set>

#include "common/battle_wire/battle_rules.h"
#include "engine/data/enum_names.h"
#include "local_server/meta/battles.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// A battle against bots opens when its loadout is fetched, and is reported once; what it can give follows from how
// long it was fought, which is no longer than its mode lasts.
constexpr std::int64_t SecondsPerCount = 2;   // At the least, for each kill, death, assist or event.
constexpr std::int64_t FinishedSeconds = 30;  // At the least, for a battle that was fought to its end.
constexpr std::int64_t GraceSeconds = 60;     // For loading, the countdown and the results.

std::int64_t LongestBattleMs(const Call& call) {
    std::int64_t longest = 0;
    for (const auto& mode : *call.Content.Lists().battlemodes)
        longest = std::max(longest, static_cast<std::int64_t>(mode.modeTime));
    return (longest + GraceSeconds) * 1000;
}

MetaGetSelfBattleModelResponse OpenSingleBattle(const UserCall& call) {
    std::int64_t& opened = call.User.singleBattleOpened;
    if (opened == 0 || call.Now - opened > LongestBattleMs(call) || call.Now < opened) opened = call.Now;
    return BattleLoadout(call);
}

// What some deeds of a battle earn: how many events, and their points.
struct Yield {
    std::int64_t Events = 0;
    std::int64_t Points = 0;
};

Yield YieldOf(const Call& call, const std::vector<BattleEvent>& events) {
    Yield yield;
    for (const BattleEvent event : events) {
        const auto* document = call.Content.Get<BattleEventContentDataCollection>().GetByEventType(event);
        ++yield.Events;
        yield.Points += document ? document->points : 0;
    }
    return yield;
}

// The most that the referees' rules give one kill. Each fact of a kill adds events of its own, so the richest kill
// has the richest value of every fact; a streak is no longer than the kills.
Yield RichestKill(const Call& call, int longestStreak) {
    const BattleRules::KillFacts plain;
    const Yield base = YieldOf(call, BattleRules::KillEvents(plain));
    Yield richest = base;
    const auto most = [&](const auto& vary, const auto& values) {
        Yield gain;
        for (const auto& value : values) {
            BattleRules::KillFacts facts = plain;
            vary(facts, value);
            const Yield yield = YieldOf(call, BattleRules::KillEvents(facts));
            gain.Events = std::max(gain.Events, yield.Events - base.Events);
            gain.Points = std::max(gain.Points, yield.Points - base.Points);
        }
        richest.Events += gain.Events;
        richest.Points += gain.Points;
    };
    const auto streaks = std::views::iota(1, std::max(longestStreak, 1) + 1);
    most([](auto& facts, HitZoneType zone) { facts.Zone = zone; }, EnumValues<HitZoneType>());
    most([](auto& facts, WeaponType weapon) { facts.Weapon = weapon; }, EnumValues<WeaponType>());
    most([](auto& facts, int streak) { facts.QuickStreak = streak; }, streaks);
    most([](auto& facts, int streak) { facts.LifeStreak = streak; }, streaks);
    most([](auto& facts, bool hit) { facts.VictimHadHitKiller = hit; }, std::array{false, true});
    most([](auto& facts, bool first) { facts.IsFirstOfBattle = first; }, std::array{false, true});
    return richest;
}

// The events that the rules give an assist, of whatever share.
std::set<BattleEvent> AssistEvents() {
    constexpr int Shares = 100;
    std::set<BattleEvent> events;
    for (int share = 0; share <= Shares; ++share)
        events.insert(BattleRules::GetAssistType(static_cast<float>(share) / Shares));
    return events;
}

// A battle gives its events for kills and assists alone, as the referees' rules say, and no deed takes less than a
// moment: so its length bounds the kills, deaths and assists, and they bound the events and their points.
void RequireFoughtFor(const Call& call, const BattleReport& report, std::int64_t seconds) {
    const std::int64_t most = 1 + seconds / SecondsPerCount;
    std::map<std::string, std::int64_t> events;
    for (const auto& event : report.events) events[event.type] += event.count;

    const std::set<BattleEvent> assistEvents = AssistEvents();
    std::int64_t assistEventCount = 0;
    Yield earned;
    for (const auto& [name, count] : events) {
        const auto* document =
            FindBy(*call.Content.Lists().battleevents, name, [](const auto& each) { return EnumName(each.type); });
        Require(document != nullptr, "There is no such battle event", Status::BadRequest);
        if (assistEvents.contains(document->type)) assistEventCount += count;
        earned.Events += count;
        earned.Points += count * document->points;
    }
    // The device's own referee counts assists by their events alone.
    const std::int64_t assists = std::max<std::int64_t>(report.assists, assistEventCount);
    const Yield perKill = RichestKill(call, static_cast<int>(std::min<std::int64_t>(report.kills, most)));
    std::int64_t perAssist = 0;
    for (const BattleEvent event : assistEvents) perAssist = std::max(perAssist, YieldOf(call, {event}).Points);
    const auto counts = std::views::values(events);
    const bool isPossible = std::max({std::int64_t{report.kills}, std::int64_t{report.deaths}, assists}) <= most &&
                            std::ranges::all_of(counts, [most](std::int64_t count) { return count <= most; }) &&
                            earned.Events <= report.kills * perKill.Events + assists &&
                            earned.Points <= report.kills * perKill.Points + assists * perAssist &&
                            (!report.hasBattleFinished || seconds >= FinishedSeconds);
    Require(isPossible, "The result is more than a battle of its length could give", Status::BadRequest);
}

MetaBattlePurchaseResponse PurchaseBattleItem(const UserCall& call, const MetaBattlePurchaseRequest& request) {
    return BuyInBattle(call, request.storeItemId);
}

MetaResponseBase SetSingleBattleResult(const UserCall& call, const MetaSetSelfBattleResultRequest& request) {
    Require(request.battleResults.size() == 1, "Expected one result", Status::BadRequest);
    const BattleReport& report = request.battleResults.front();
    const std::int64_t opened = std::exchange(call.User.singleBattleOpened, 0);
    Require(opened != 0, "There is no battle to report", Status::Conflict);
    const auto& mode = call.Named<BattleModeContentDataCollection>(report.battleMode);
    const std::int64_t longest = static_cast<std::int64_t>(mode.modeTime) + GraceSeconds;
    RequireFoughtFor(call, report, std::clamp<std::int64_t>((call.Now - opened) / 1000, 0, longest));
    CreditBattle(call, report, Opponents::Bots);
    return {};
}

MetaBattleResultResponse GetBattleResult(const UserCall& call) {
    const auto result = std::exchange(call.User.unclaimedResult, std::nullopt);
    Require(result.has_value(), "There is no battle result");
    return {{}, call.Model._id, "battleResult", *result};
}

MetaAfterBattleSyncResponse AfterBattleSync(const UserCall& call) {
    return {{}, call.Model.money};
}

MetaUniversalResponse DoubleLastBattleReward(const UserCall& call) {
    Require(ActiveBooster(call) != nullptr, "Doubling needs a booster", Status::Unpaid);
    return DoubleLastBattle(call).Universal;
}

MetaHistoryResponse GetHistory(const UserCall& call) {
    return {{}, call.Model._id, call.User.history};
}

}  // namespace

void AddBattleRoutes(Routes& routes) {
    routes.Add(MetaApiGetSelfBattleModel, OpenSingleBattle);
    routes.Add(MetaApiBattlePurchase, PurchaseBattleItem);
    routes.Add(MetaApiSetSingleBattleResult, SetSingleBattleResult);
    routes.Add(MetaApiBattleResult, GetBattleResult);
    routes.Add(MetaApiAfterBattleSync, AfterBattleSync);
    routes.Add(MetaApiDoubleLastBattleRewarde, DoubleLastBattleReward);
    routes.AddReading(MetaApiGetHistory, GetHistory);
}

}  // namespace Tavrin::Ostra::LocalServer
