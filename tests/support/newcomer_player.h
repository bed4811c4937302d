// A scripted player who plays as a newcomer does, from what is on the screen: it walks the paths that the bots walk,
// notices an enemy only once it is in the picture and in plain view, needs a moment to react, then turns onto it with
// a hand that overshoots and wanders, so that the automatic fire sometimes has nothing under the crosshair.
#pragma once

#include <random>

#include "client/app/states/room_battle_state.h"
#include "engine/reactive/subscription.h"

namespace engine {
class Camera;
}

namespace Tavrin::Ostra::Client {

struct CoreBotPathPoint;
class PlayerOtherModel;
class PlayerSelfModel;

class NewcomerPlayer {
public:
    // The same seed plays the same way in the same battle.
    NewcomerPlayer(RoomBattle& battle, unsigned seed);

private:
    void Update();
    // The enemy nearest the crosshair among those that a player could see now.
    const PlayerOtherModel* SpotEnemy(const PlayerSelfModel& self) const;
    void Aim(const PlayerSelfModel& self);
    void Patrol(const PlayerSelfModel& self);
    float Uniform(float from, float to);

    RoomBattle& battle;
    const engine::Camera& camera;
    std::mt19937 random;
    const CoreBotPathPoint* goal = nullptr;
    const PlayerOtherModel* target = nullptr;
    double noticedAt = 0;
    double reaction = 0;
    double lostAt = 0;
    Vec3 aimError{0};
    double aimErrorUntil = 0;
    float tremor = 0.01F;
    Subscription respawn;
    DisposableGroup running;
};

}  // namespace Tavrin::Ostra::Client
