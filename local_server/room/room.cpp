/*
 * Takes a battle through its states, Open, Start, Battle and End, driven by repeated calls of
 * Update. One deadline first limits the wait for players and then marks each second, on which the
 * countdown, the battle time and the hold on the point move. Kills come back from the referee
 * through OnKill and, like the point, may raise a score to its limit and end the battle. Players
 * are credited when they leave a room that has begun, or together in End.
 */
#include "local_server/room/room.h"

#include <algorithm>

#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// Both also serve as indexes into `scores`, which has two places, so they have to be 0 and 1.
constexpr int TeamA = TeamNumber(TeamType::TeamA);
constexpr int TeamB = TeamNumber(TeamType::TeamB);
// Nobody is sent into a battle that is about to end.
constexpr int ShortestStaySeconds = 60;
// How long a room is kept that nobody comes to.
constexpr auto LongestWaitForAnyone = 5min;

}  // namespace

// HasRivals alone is true of strangers as well, whose group is empty, so IsGroup is asked first: 3
// friends among 10 invited have rivals, 4 friends among 4 have none. The mode is looked up through
// the member Match, since the parameter has been moved from by then.
Room::Room(const Catalog& catalog, const RoomRules& rules, BattleDesk& desk, PeerServer& server, MatchFoundData match,
           const RoomOrder& order)
    : Match(std::move(match)),
      Roster(server),
      Referee(catalog, Roster, [this](const RoomPlayer& killer) { OnKill(killer); }),
      catalog(catalog),
      rules(rules),
      desk(desk),
      mode(catalog.Get<BattleModeContentDataCollection>().GetValue(Match.modeId)),
      group(order.Group.begin(), order.Group.end()),
      hasRivals(order.IsGroup() && order.HasRivals()),
      scoreLimit(rules.ScoreLimit.value_or(TruncateToInt(mode.modeLimit))),
      invited(order.UserIndexes.begin(), order.UserIndexes.end()),
      deadline(RoomClock::now() + LongestWaitForAnyone),
      countdown(TruncateToInt(catalog.GameSettings().gameRoomData.roomBeginAfterTime)),
      battleSeconds(rules.BattleSeconds.value_or(TruncateToInt(mode.modeTime))),
      secondsLeft(battleSeconds) {}

// A group that is alone takes nobody, and one with rivals takes more of them while their side has room.
bool Room::HasVacancy() const {
    // That is 5 places for rivals, 0 beside a group alone and 10 for strangers, whose empty group
    // makes Rivals count everyone. With 7 strangers inside and 2 on the way, one place is left.
    const std::size_t places = hasRivals ? RoomOrder::SideSize : group.empty() ? Capacity : 0;
    return state == RoomState::Battle && secondsLeft >= ShortestStaySeconds && Rivals() < places;
}

// Everyone who is not of the group, in the room or on the way.
std::size_t Room::Rivals() const {
    const auto isRival = [this](int userIndex) { return !group.contains(userIndex); };
    return std::ranges::count_if(Roster.Players, isRival, [](const RoomPlayer& each) { return each.Account.Index; }) +
           std::ranges::count_if(invited, isRival);
}

void Room::Join(LinkId link, const std::string& userId, BattlePlayer account) {
    // Rivals adds the invited to those present, so an invitation left standing would count a rival
    // twice.
    invited.erase(account.Index);
    // Chosen before he is in the roster, so that he does not weigh in the comparison of the sides.
    const int team = TeamForNewcomer(account.Index);
    RoomPlayer& player = Roster.Players.emplace_back(nextPlayerId++, team, userId, std::move(account),
                                                     catalog.GameSettings().playerARLimit);
    player.Link = link;
    if (state == RoomState::Open) {
        // The first to come may shorten the wait; later ones cannot lengthen it again, since their
        // own limit lies further off.
        deadline = std::min(deadline, RoomClock::now() + rules.JoinPatience);
        return;
    }

    for (const RoomPlayer& other : Roster.Players) {
        if (&other != &player) Roster.Tell(other, HubEvents::OnSpawnCharacter, player.Spawn(other));
    }
    player.IsArriving = true;
    Introduce(player);
}

// A group with rivals holds one side and they the other; a group alone is shared out like strangers, so that its
// members face each other.
int Room::TeamForNewcomer(int userIndex) const {
    if (mode.type == BattleModeType::SoloDM) return TeamNumber(TeamType::None);
    if (hasRivals) return group.contains(userIndex) ? TeamA : TeamB;
    const auto size = [this](int team) { return std::ranges::count(Roster.Players, team, &RoomPlayer::Team); };
    // With 2 against 1 he goes to TeamB, with 2 against 2 to TeamA.
    return size(TeamB) < size(TeamA) ? TeamB : TeamA;
}

void Room::Rejoin(RoomPlayer& player, LinkId link) {
    player.Link = link;
    // He has missed nothing yet: Begin introduces him along with the others.
    if (state == RoomState::Open) return;
    Roster.TellOthers(player, HubEvents::OnConnectionRepair, {player.Id, !player.IsAlive()});
    player.IsArriving = true;
    Introduce(player);
}

void Room::Resume(RoomPlayer& player, LinkId link, const std::vector<std::string>& knownPlayers) {
    player.Link = link;
    player.IsArriving = false;
    Roster.TellOthers(player, HubEvents::OnConnectionRepair, {player.Id, !player.IsAlive()});

    std::set<std::string> gone(knownPlayers.begin(), knownPlayers.end());
    for (const RoomPlayer& each : Roster.Players) {
        // What stays in `gone` is reported as having left. The erase must come first in the
        // condition: behind the other test it would be skipped for the player himself, and a
        // client that lists its own name would hear that it had left.
        const bool isKnown = gone.erase(each.NameFor(player)) > 0 || &each == &player;
        if (!isKnown) Roster.Tell(player, HubEvents::OnSpawnCharacter, each.Spawn(player));
    }
    for (const std::string& name : gone) Roster.Tell(player, HubEvents::OnLeave, name);
    TellStanding(player);
    Referee.TellSupplies(player);
    TellSnapshot(player);
}

void Room::LoseLink(RoomPlayer& player) {
    if (state != RoomState::Battle) return Leave(player);
    // Zero stands for no link: HoldPoint then passes him over, and End credits him as one who has
    // not finished.
    player.Link = 0;
    Referee.DetonateGrenadesOf(player);
    Roster.TellOthers(player, HubEvents::OnDisconnected, player.Id);
}

void Room::Leave(RoomPlayer& player) {
    if (state != RoomState::Open) {
        Referee.DetonateGrenadesOf(player);
        Roster.TellOthers(player, HubEvents::OnLeave, player.Account.Alias);
        Credit(player, false);
    }
    // The id is copied because `player` is the very element that the call destroys.
    Roster.Players.remove_if([id = player.Id](const RoomPlayer& each) { return each.Id == id; });
}

// The countdown asks nothing of the fighters, so the time counts from the start of the fighting.
bool Room::IsIdle(const RoomPlayer& player, RoomClock::duration longest) const {
    return state == RoomState::Battle && RoomClock::now() - std::max(player.LastInput, fightingSince) >= longest;
}

void Room::DropForIdling(RoomPlayer& player) {
    Referee.DetonateGrenadesOf(player);
    Roster.TellOthers(player, HubEvents::OnLeave, player.Account.Alias);
    Credit(player, false, 1, true);
    if (player.Link) {
        Roster.Tell(player, HubEvents::OnRejectReconnection, {});
        Roster.Disconnect(player);
    }
    Roster.Players.remove_if([id = player.Id](const RoomPlayer& each) { return each.Id == id; });
}

void Room::DropTheIdle() {
    // Gathered first, because DropForIdling removes players from the roster that the loop walks
    // through. Removing one from the list leaves the pointers to the others valid.
    std::vector<RoomPlayer*> idle;
    for (RoomPlayer& player : Roster.Players) {
        if (IsIdle(player, rules.IdleLimit)) idle.push_back(&player);
    }
    for (RoomPlayer* player : idle) DropForIdling(*player);
}

void Room::Turn(RoomPlayer& player, Quat rotation) {
    player.Rotation = rotation;
    // Only the first turn after Join or Rejoin gets in here; Resume clears the flag, as it sends
    // the snapshot itself.
    if (std::exchange(player.IsArriving, false)) {
        // The snapshot also has the client say again which weapon it holds.
        TellSnapshot(player);
        if (player.IsAlive())
            Roster.TellOthers(player, HubEvents::OnRespawn, {player.Id, player.Position, rotation, {}});
    }
    Roster.TellOthers(player, HubEvents::OnUpdateRotation, {{player.Id, rotation}});
}

void Room::Update() {
    const bool isDue = RoomClock::now() >= deadline;
    if (state == RoomState::Open) {
        // If nobody has come by the deadline, the room begins all the same, and the next Update
        // ends it as deserted.
        if (invited.empty() || isDue) Begin();
        return;
    }
    // A group's battle is over when nobody is left to fight: a rival for a group that has them, a friend for one alone.
    const bool isDeserted = Roster.Players.empty() || (!group.empty() && Roster.Players.size() + invited.size() < 2) ||
                            (hasRivals && Rivals() == 0);
    // Of two friends alone, one leaving makes 1 + 0 < 2 and ends the battle, while a single
    // stranger may fight on. Players who lost their link still count until they are dropped.
    if (state != RoomState::End && isDeserted) End(true);
    if (state == RoomState::End) return;

    Referee.Update();
    DropTheIdle();
    if (!isDue) return;
    // Counted from the last deadline and not from now, so a late call does not slow the clock: the
    // following calls catch up, one second each.
    deadline += rules.Second;
    OnSecond();
}

void Room::Begin() {
    // Set before the loop, since Introduce goes by the state when it decides what to tell of the
    // countdown.
    state = RoomState::Start;
    deadline = RoomClock::now() + rules.Second;
    for (RoomPlayer& player : Roster.Players) Introduce(player);
}

void Room::Introduce(RoomPlayer& player) {
    std::vector<SpawnData> everyone;
    for (const RoomPlayer& each : Roster.Players) everyone.push_back(each.Spawn(player));
    Roster.Tell(player, HubEvents::OnChangeRoomState, {0, RoomState::Begin});
    Roster.Tell(player, HubEvents::OnSpawnCharacters, {player.Self(), everyone});
    TellStanding(player);
    if (state == RoomState::Start) Roster.Tell(player, HubEvents::OnStartTimer, countdown);
    Roster.Tell(player, HubEvents::OnChangeRoomState, {state == RoomState::Start ? countdown : secondsLeft, state});
}

void Room::TellStanding(const RoomPlayer& player) {
    Roster.Tell(player, HubEvents::OnBattleTimer, secondsLeft);
    if (mode.type == BattleModeType::SoloDM) return;
    for (const int team : {TeamA, TeamB}) Roster.Tell(player, HubEvents::OnTeamPointsChanged, {team, scores.at(team)});
    if (mode.type == BattleModeType::CTP) Roster.Tell(player, HubEvents::OnPointStatus, point.Status());
}

// Clients speak only when something changes, so this is how one who was not there learns the rest.
void Room::TellSnapshot(const RoomPlayer& player) {
    std::vector<ReconnectionData> everyone;
    std::vector<LookSync> looks;
    for (const RoomPlayer& each : Roster.Players) {
        everyone.push_back(each.Snapshot());
        looks.push_back({each.LookAngle, each.Id});
    }
    Roster.Tell(player, HubEvents::OnSyncReconnection, {player.Self(), everyone, Referee.Drops(), player.Weapons});
    Roster.Tell(player, HubEvents::OnUpdateLook, looks);
}

void Room::Enter(RoomState next) {
    state = next;
    Roster.TellAll(HubEvents::OnChangeRoomState, {secondsLeft, state});
}

void Room::OnSecond() {
    if (state == RoomState::Start) {
        // A countdown of 3, first told by Introduce, goes on with 2 and 1, and the third second
        // opens the battle.
        if (--countdown > 0) return Roster.TellAll(HubEvents::OnStartTimer, countdown);
        fightingSince = RoomClock::now();
        return Enter(RoomState::Battle);
    }
    // Zero is told and lasts for a second of its own before the battle ends.
    if (secondsLeft <= 0) return End();
    Roster.TellAll(HubEvents::OnBattleTimer, --secondsLeft);
    if (mode.type == BattleModeType::CTP) HoldPoint();
}

void Room::HoldPoint() {
    const auto isInside = [](const RoomPlayer& player) { return player.IsInPoint && player.IsAlive() && player.Link; };
    auto inside = Roster.Players | std::views::filter(isInside);
    const auto has = [&](int team) { return std::ranges::count(inside, team, &RoomPlayer::Team) > 0; };

    const GameClientOnPointStatusResponse before = point.Status();
    // True only with a single team inside, so everyone in `inside` is a captor.
    if (point.Advance(has(TeamA), has(TeamB))) {
        for (RoomPlayer& captor : inside) Referee.Award(captor, {BattleEvent::BattleEvent_Capture});
    }
    if (point.Status() != before) Roster.TellAll(HubEvents::OnPointStatus, point.Status());
    // On an empty point the fifth second fills the hold and already scores. The team then goes on
    // scoring with nobody inside, until an enemy steps in.
    if (point.ScoringTeam() != TeamType::None) Score(TeamNumber(point.ScoringTeam()));
}

void Room::OnKill(const RoomPlayer& killer) {
    if (mode.type == BattleModeType::TeamDM) Score(killer.Team);
    // The kills already include this one, since Strike counts it before it calls back.
    if (mode.type == BattleModeType::SoloDM && killer.Statistic.Kills >= scoreLimit) End();
}

void Room::Score(int team) {
    Roster.TellAll(HubEvents::OnTeamPointsChanged, {team, ++scores.at(team)});
    if (scores.at(team) >= scoreLimit) End();
}

// The results are stored first: clients go to fetch them as soon as they hear of the end. A battle that the others
// left pays only for the time that was fought, or leaving together again and again would pay more than fighting.
void Room::End(bool isDeserted) {
    // Worked out before Enter changes the state, because outside of Battle the share is 0.
    const double timeShare = isDeserted ? ShareOfTimeFought() : 1;
    std::vector<EndBattleStats> standings;
    for (const RoomPlayer& player : Roster.Players) {
        Credit(player, player.Link != 0, timeShare);
        standings.push_back({player.Id, player.Statistic.Kills});
    }
    Enter(RoomState::End);
    Roster.TellAll(HubEvents::OnBattleEnd, {BattleRules::Podium(standings), VictoryTeam()});
}

double Room::ShareOfTimeFought() const {
    if (state != RoomState::Battle || battleSeconds <= 0) return 0;
    // With 450 of 600 seconds left, the share is 0.25.
    return static_cast<double>(battleSeconds - secondsLeft) / battleSeconds;
}

TeamType Room::VictoryTeam() const {
    return BattleRules::VictoryTeam(scores[TeamA], scores[TeamB]);
}

void Room::Credit(const RoomPlayer& player, bool hasFinished, double timeShare, bool isDroppedForIdling) {
    const int kills = player.Statistic.Kills;
    // Counts the players who rank before this one: more kills first, then the lower id. Kills of
    // 7, 5 and 5 for the ids 2, 0 and 1 give the places 0, 1 and 2, so no two share a place.
    const auto ahead = std::ranges::count_if(Roster.Players, [&](const RoomPlayer& other) {
        return std::pair(-other.Statistic.Kills, other.Id) < std::pair(-kills, player.Id);
    });
    const bool isSolo = mode.type == BattleModeType::SoloDM;
    // Being first is not enough in a solo battle, or the lowest id would win one in which nobody
    // made a kill.
    const bool hasWon = isSolo ? ahead == 0 && kills > 0 : TeamNumber(VictoryTeam()) == player.Team;

    BattleReport report{.medkits = player.Supplies.at(ConsumableType::Medkit).InBag,
                        .grenades = player.Supplies.at(ConsumableType::Grenade).InBag,
                        .kills = kills,
                        .deaths = player.Statistic.Death,
                        .assists = player.Assists,
                        .isVictory = hasFinished && hasWon,
                        .battleMode = Match.modeId,
                        .battleLocation = Match.locationId,
                        .place = static_cast<int>(ahead),
                        .hasBattleFinished = hasFinished,
                        .isDraw = hasFinished && !isSolo && VictoryTeam() == TeamType::None};
    for (const auto& [event, count] : player.Earned) report.events.push_back({EnumName(event), count});
    Guarded([&] { desk.Credit(player.Account.Index, report, timeShare, isDroppedForIdling); });
}

}  // namespace Tavrin::Ostra::LocalServer
