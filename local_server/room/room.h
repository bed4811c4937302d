// One online battle from its opening to its end: who may come, who is there, its clock and its score.
#pragma once

#include <array>
#include <set>

#include "local_server/push/room_host.h"
#include "local_server/room/capture_point.h"
#include "local_server/room/referee.h"

namespace Tavrin::Ostra::LocalServer {

class Room {
public:
    static constexpr std::size_t Capacity = 10;
    static_assert(RoomOrder::SideSize * 2 == Capacity);

    Room(const Catalog& catalog, const RoomRules& rules, BattleDesk& desk, PeerServer& server, MatchFoundData match,
         const RoomOrder& order);
    Room(const Room&) = delete;

    const MatchFoundData Match;
    LocalServer::Roster Roster;
    LocalServer::Referee Referee;

    RoomState State() const { return state; }
    bool HasVacancy() const;
    bool IsInvited(int userIndex) const { return invited.contains(userIndex); }
    void Invite(int userIndex) { invited.insert(userIndex); }
    const std::set<int>& Invited() const { return invited; }

    // Uses up the invitation.
    void Join(LinkId link, const std::string& userId, BattlePlayer account);
    // For a client that has lost the battle's objects, and for one that still has them and knows of these players.
    void Rejoin(RoomPlayer& player, LinkId link);
    void Resume(RoomPlayer& player, LinkId link, const std::vector<std::string>& knownPlayers);
    // Its place is kept in a running battle.
    void LoseLink(RoomPlayer& player);
    // The player is gone afterwards.
    void Leave(RoomPlayer& player);
    // Whether the player has sent nothing for that long in the running battle.
    bool IsIdle(const RoomPlayer& player, RoomClock::duration longest) const;
    // Gone and paid nothing, as one who left; his client hears that he may not come back, and later why.
    void DropForIdling(RoomPlayer& player);
    // A client reports its rotation last when it starts a life, so this is when it has arrived.
    void Turn(RoomPlayer& player, Quat rotation);

    void Update();

private:
    int TeamForNewcomer(int userIndex) const;
    std::size_t Rivals() const;
    void Begin();
    void Introduce(RoomPlayer& player);
    void TellStanding(const RoomPlayer& player);
    void TellSnapshot(const RoomPlayer& player);
    void Enter(RoomState next);
    void OnSecond();
    void HoldPoint();
    void OnKill(const RoomPlayer& killer);
    void Score(int team);
    // Everyone else has left: the battle ends before its time.
    void End(bool isDeserted = false);
    double ShareOfTimeFought() const;
    TeamType VictoryTeam() const;
    void Credit(const RoomPlayer& player, bool hasFinished, double timeShare = 1, bool isDroppedForIdling = false);
    void DropTheIdle();

    const Catalog& catalog;
    const RoomRules& rules;
    BattleDesk& desk;
    const BattleModeContentDataDocument& mode;
    const std::set<int> group;  // Empty for strangers from the queue.
    const bool hasRivals;       // The group has others to fight, and holds one side.
    const int scoreLimit;
    std::set<int> invited;
    RoomState state = RoomState::Open;
    RoomClock::time_point deadline;  // Of the wait for players, and then of each second.
    RoomClock::time_point fightingSince;
    int countdown;
    const int battleSeconds;
    int secondsLeft;
    int nextPlayerId = 0;
    std::array<int, 2> scores{};
    CapturePoint point;
};

}  // namespace Tavrin::Ostra::LocalServer
