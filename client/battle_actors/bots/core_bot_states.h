// The states of a bot's brain. One may replace itself in the middle of its update, and then runs on to the end of it.
#pragma once

#include <memory>

#include "client/battle_actors/bots/core_bot_logic.h"

namespace Tavrin::Ostra::Client {

// Waits, then looks for the path.
class CoreBotDelayState final : public ICoreLogicState {
public:
    CoreBotDelayState(CoreBotLogic& machine, float seconds) : machine(machine), delay(seconds) {}
    void InternalUpdate() override;

private:
    CoreBotLogic& machine;
    float delay;
};

class CoreBotFindPathState final : public ICoreLogicState {
public:
    explicit CoreBotFindPathState(CoreBotLogic& machine) : machine(machine) {}
    void InternalUpdate() override;

private:
    CoreBotLogic& machine;
};

// Runs to one path point.
class CoreBotPatrollingState final : public ICoreLogicState {
public:
    CoreBotPatrollingState(CoreBotLogic& machine, const CoreBotPathPoint& pathPoint);
    void InternalUpdate() override;

private:
    void CheckStuck();

    CoreBotLogic& machine;
    const CoreBotPathPoint& targetPathPoint;
    float randomSprint;
    Vec3 lastPosition{0};
    DisposableGroup disposable;
};

// Strafes and aims at one enemy, until a second after no enemy at all is in sight.
class CoreBotFightingState final : public ICoreLogicState {
public:
    CoreBotFightingState(CoreBotLogic& machine, std::shared_ptr<PlayerModelBase> enemy);
    void InternalUpdate() override;

private:
    Vec2 Strafe();
    Vec3 AimOffset();

    CoreBotLogic& machine;
    std::shared_ptr<PlayerModelBase> targetEnemy;
    Vec2 strafePhase;
    float currentRunningMovement = 0;
    float currentRunningAim = 0;
    Subscription terminateDisposable;
};

// Backs away from an obstacle, turning.
class CoreBotResetState final : public ICoreLogicState {
public:
    explicit CoreBotResetState(CoreBotLogic& machine);
    void InternalUpdate() override;

private:
    CoreBotLogic& machine;
    float randomRoration;
    Subscription timer;
};

// Runs beside the others and asks for another weapon now and then. A bot's body has only one, and ignores that.
class CoreBotPermanentState final : public ICoreLogicState {
public:
    explicit CoreBotPermanentState(CoreBotLogic& machine);

    // From now on it also asks for jumps. Bots keep their feet on the ground unless this is called.
    void StartJumpTimer();

private:
    void Repeat(Subject<>& request, Duration interval, Duration dispersion);

    CoreBotLogic& machine;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
