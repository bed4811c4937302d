// Takes a running game into a battle against bots, and plays the local player there through its character's controls.
#pragma once

#include <string>

#include "client/app/states/room_battle_state.h"
#include "client/battle_model/model/battle_model_team.h"
#include "engine/scene/node.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

struct CoreBotPathPoint;

inline constexpr char DesertLocation[] = "location_desert";
inline constexpr char HarborLocation[] = "location_harbor";

// From any state after loading. The first only changes the state; the second also waits for the countdown to end.
void EnterOfflineBattle(GameTest& game, const std::string& locationId = DesertLocation,
                        const std::string& modeId = "mode_team");
RoomBattle& StartOfflineBattle(GameTest& game, const std::string& locationId = DesertLocation);

// Null outside a battle, and while it loads.
RoomBattle* CurrentBattle(const GameTest& game);

// One frame's input, for a living player.
void TurnToward(const PlayerSelfModel& self, Vec3 point);
// No further than that many degrees in this frame.
void TurnToward(const PlayerSelfModel& self, Vec3 point, float largestTurn);
void WalkToward(const PlayerSelfModel& self, Vec3 point);
void StandStill(const PlayerSelfModel& self);
// Nothing of the level is in between.
bool CanSee(const PlayerSelfModel& self, Vec3 point);

// While it exists, the local player walks the bots' paths, aims at whoever it sees and respawns when it may.
class Autopilot {
public:
    explicit Autopilot(RoomBattle& battle);

private:
    void Update();
    void Patrol(const PlayerSelfModel& self);

    RoomBattle& battle;
    const CoreBotPathPoint* goal = nullptr;
    Subscription respawn;
    DisposableGroup running;
};

}  // namespace Tavrin::Ostra::Client
