/*
 * Drives a bot through delay, path search and patrol, from which it turns to fighting or backing
 * off and then searches for the path again. The machine updates one of these states a frame, and
 * each picks its own successor. Timers belong to the state that started them, so a change of state
 * also cancels them. The permanent state stands outside this cycle and works by timers alone.
 */
#include "client/battle_actors/bots/core_bot_states.h"

#include "engine/math/random.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr float NextPointDistanceThreshold = 2;
constexpr float StuckDistanceThreshold = 0.5F;
constexpr Duration StuckCheckPeriod = 2s;
constexpr Duration CycleTime = 15s;
constexpr Duration DromAimWaitTime = 1s;
constexpr Duration BackOffTime = 2s;
constexpr Duration JumpInterval = 10s;
constexpr Duration JumpIntervalDispersion = 2s;
constexpr Duration WeaponSwitchInterval = 15s;
constexpr Duration WeaponSwitchIntervalDispersion = 3s;
constexpr float RunningMovementPeriod = 7;
constexpr float RunningMovementScale = 1;
constexpr float RunningAimPeriod = 1.5F;
// How far the location's aim curves make a bot's aim wander, in metres.
constexpr float RunningAimScale = 0;
// A bot steers from a metre above its feet but fires from higher up.
constexpr Vec3 AimCorrection{0, -0.5F, 0};

}  // namespace

void CoreBotDelayState::InternalUpdate() {
    delay -= Time::Delta();
    if (delay < 0) machine.ChangeState<CoreBotFindPathState>();
}

void CoreBotFindPathState::InternalUpdate() {
    machine.ChangeState<CoreBotPatrollingState>(machine.Paths.GetNearestPathPoint(machine.Position()));
}

CoreBotPatrollingState::CoreBotPatrollingState(CoreBotLogic& machine, const CoreBotPathPoint& pathPoint)
    : machine(machine), targetPathPoint(pathPoint), randomSprint(Random::Range(1.8F, 2.2F)) {
    disposable += Interval(StuckCheckPeriod).Subscribe([this] { CheckStuck(); });
    // Each leg is a new state, so this limit restarts at every point; a bot that has not arrived
    // after 15 seconds backs off.
    disposable += Timer(CycleTime).Subscribe([&machine] { machine.ChangeState<CoreBotResetState>(); });
}

void CoreBotPatrollingState::InternalUpdate() {
    machine.MovementChanged.Emit({0, randomSprint});
    machine.RotationChanged.Emit(machine.GetRotationToAim(targetPathPoint.Anchor, false));

    if (glm::distance(machine.Position(), targetPathPoint.Anchor) < NextPointDistanceThreshold) {
        machine.ChangeState<CoreBotPatrollingState>(machine.Paths.GetNextPathPoint(targetPathPoint));
    }
    if (auto enemy = machine.GetEnemyNearby()) machine.ChangeState<CoreBotFightingState>(std::move(enemy));
}

// Runs from a timer, where no copy keeps the state alive as in CoreBotLogic::InternalUpdate, so
// the change of state, which destroys this one, must stay the last step.
void CoreBotPatrollingState::CheckStuck() {
    const Vec3 before = std::exchange(lastPosition, machine.Position());
    if (glm::distance(before, lastPosition) < StuckDistanceThreshold) machine.ChangeState<CoreBotResetState>();
}

CoreBotFightingState::CoreBotFightingState(CoreBotLogic& machine, std::shared_ptr<PlayerModelBase> enemy)
    : machine(machine), targetEnemy(std::move(enemy)), strafePhase{Random::Value(), Random::Value()} {}

void CoreBotFightingState::InternalUpdate() {
    machine.MovementChanged.Emit(Strafe());
    const Vec3 aimPoint = CoreBotLogic::AimPointOf(*targetEnemy) + AimOffset() + AimCorrection;
    machine.RotationChanged.Emit(machine.GetRotationToAim(aimPoint, true));

    // Without the IsActive check the wait would start anew each frame and never end. Once begun,
    // it is not called off when an enemy shows up again.
    if (terminateDisposable.IsActive() || machine.GetEnemyNearby()) return;
    terminateDisposable =
        Timer(DromAimWaitTime).Subscribe([&brain = machine] { brain.ChangeState<CoreBotFindPathState>(); });
}

Vec2 CoreBotFightingState::Strafe() {
    currentRunningMovement += Time::Delta();
    // With phases 0.2 and 0.6, 3.5 seconds give the curve times 0.7 and 1.1; times past 1 are not
    // wrapped here.
    const Vec2 time = currentRunningMovement / RunningMovementPeriod + strafePhase;
    const CoreBotPathPointContainer& curves = machine.Paths;
    return Vec2(curves.MovementXCurve.Evaluate(time.x), curves.MovementYCurve.Evaluate(time.y)) * RunningMovementScale;
}

Vec3 CoreBotFightingState::AimOffset() {
    currentRunningAim += Time::Delta();
    if (currentRunningAim > RunningAimPeriod) currentRunningAim = 0;
    const float time = currentRunningAim / RunningAimPeriod;
    const CoreBotPathPointContainer& curves = machine.Paths;
    return Vec3(curves.AimXCurve.Evaluate(time), curves.AimYCurve.Evaluate(time), curves.AimZCurve.Evaluate(time)) *
           RunningAimScale;
}

CoreBotResetState::CoreBotResetState(CoreBotLogic& machine)
    : machine(machine), randomRoration(Random::Range(0.0F, 0.4F)) {
    // The range gives the strength of the turn and this the side, so the value lies between -0.4
    // and 0.4 and stays the same while backing off.
    if (Random::Value() <= 0.5F) randomRoration = -randomRoration;
    timer = Timer(BackOffTime).Subscribe([&machine] { machine.ChangeState<CoreBotFindPathState>(); });
}

void CoreBotResetState::InternalUpdate() {
    // A look input that repeats the last one is ignored, so a slightly different one goes before it.
    machine.RotationChanged.Emit({1.02F * randomRoration, 0});
    machine.MovementChanged.Emit({0, -1});
    // With a turn of 0.2, each frame sends 0.204 and ends on 0.2, so the next frame's first input
    // differs again.
    machine.RotationChanged.Emit({randomRoration, 0});
}

CoreBotPermanentState::CoreBotPermanentState(CoreBotLogic& machine) : machine(machine) {
    Repeat(machine.WeaponChangeRequested, WeaponSwitchInterval, WeaponSwitchIntervalDispersion);
}

void CoreBotPermanentState::StartJumpTimer() {
    Repeat(machine.JumpRequested, JumpInterval, JumpIntervalDispersion);
}

// Chains one-shot timers, so that each wait is drawn afresh: 12 to 18 seconds for weapons, 8 to 12
// for jumps.
void CoreBotPermanentState::Repeat(Subject<>& request, Duration interval, Duration dispersion) {
    disposable += Timer(interval + dispersion * Random::Range(-1.0F, 1.0F)).Subscribe([=, this, &request] {
        // The next timer is set before the request goes out, so a handler that ends this state
        // cancels it too.
        Repeat(request, interval, dispersion);
        request.Emit();
    });
}

}  // namespace Tavrin::Ostra::Client
