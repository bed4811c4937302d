// How much of a battle against bots the server believes. The device referees such a battle itself, so its report is
// held to what its time of fighting allows, at the pace of the richest fighters of seeded battles against bots with a
// margin, and to what its kills and assists can earn by the referees' own rules.
#pragma once

#include <cstdint>
#include <string>

#include "local_server/meta/battles.h"

namespace Tavrin::Ostra::LocalServer {

// What one fighter does in a minute of fighting.
struct BattlePace {
    double Kills = 0;
    double Assists = 0;
    double Deaths = 0;
    double Points = 0;
    double TeamKills = 0;  // Of the fighter's team, whose kills end the battle at the limit.
};

// The most that any fighter did in a minute in eight seeded battles against bots (the device's referee, the local
// player on the tests' autopilot and nine bots, seeds 1 to 8 in both places), rounded up. A figure is raised when the
// battles come to need it and never lowered, so that a report that was once believed still is. The journey of the
// seeded battles holds the game to it, so that an honest report always fits.
inline constexpr BattlePace RichestSeededPace{
    .Kills = 7.9, .Assists = 7.2, .Deaths = 4.5, .Points = 800, .TeamKills = 17.6};
// How far above that pace a report may be, for a better player or a luckier battle.
inline constexpr double PaceMargin = 1.5;
// How far ahead of the pace with its margin a report may be, for a battle left soon after a quick series; it is given
// over the first `HeadStartMs` of fighting. In the seeded battles no fighter was ever more than 0.6 kills, 0.6 deaths,
// 1.7 assists or 26 points ahead of the pace.
inline constexpr BattlePace HeadStart{.Kills = 1, .Assists = 4, .Deaths = 1, .Points = 150};
inline constexpr std::int64_t HeadStartMs = 10'000;

// The most of a figure that a report may hold after that much fighting, of a pace and its head start.
double MostAfter(std::int64_t foughtMs, double pace, double headStart);

// A battle against bots opens its room, spawns its players and counts down before anyone may fight, as the device
// runs it: a second open, a second to spawn, and five of the countdown.
inline constexpr std::int64_t BotBattleCountdownMs = 7000;

// The fighting of a battle against bots, which ends a second after its clock reaches 0.
std::int64_t BotBattleLengthMs(const Call& call);
// The time in which the rules of a battle against bots opened at `opened` let anyone fight until now: from the end of
// its countdown, and no longer than the battle.
std::int64_t FightingMs(const Call& call, std::int64_t opened);

// What in the report is more than that much fighting could give, said for the server's log; empty when nothing is.
std::string BeyondBound(const Call& call, const BattleReport& report, std::int64_t foughtMs);

}  // namespace Tavrin::Ostra::LocalServer
