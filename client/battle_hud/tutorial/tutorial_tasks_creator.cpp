/*
 * Creates the tutorial's tasks in playing order and hangs the HUD hints, the markers and the
 * analytics on their start, progress and completion signals. Nothing is shown while the list is
 * being built; the callbacks do the work once a task starts or completes. They capture the creator
 * itself, so it must stay alive and in place while they are subscribed. The first walking task
 * also starts a short wait, kept in its own group, that may turn the view towards the first way
 * point.
 */
#include "client/battle_hud/tutorial/tutorial_tasks_creator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_hud/tutorial/tutorial_hud_controller.h"
#include "client/battle_model/model/battle_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "engine/physics/collider.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

// How long the view must go without a rotation update before it counts as still.
constexpr double StillLookSeconds = 0.6;
// Measured to either side: a way point 20 degrees off is left alone, one 90 degrees off makes the
// view turn.
constexpr float InSightDegrees = 35;

}  // namespace

void ReportTutorialStep(TutorialStep step) {
    PelmoSystem::Instance().SendEvent(PelmoEvent::Tutorial, static_cast<int>(step));
}

// With three way points the list holds five tasks: looking around, three walks and the targets.
TutorialTaskList TutorialTasksCreator::CreacteTasks() {
    TutorialTaskList tasks;
    tasks.push_back(CreateLookAroundTask());
    for (const Handle<Collider>& point : range.WayPoints) tasks.push_back(CreateMoveTask(point));
    tasks.push_back(CreateTargetsTask());
    return tasks;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateLookAroundTask() {
    // The controller is dereferenced at once, so the player's visuals must exist before the tasks
    // are created.
    auto task = std::make_unique<TutorialLookAroundTaskModel>(*tutorialModel.PlayerSelf->SelfVisualController());
    disposable += task->OnStart.Subscribe([this] { hud.ShowLookAroundHelper(); });
    ReportCompletion(*task, TutorialStep::LookedAround);
    disposable += task->OnComplete.Subscribe([this] { hud.HideLookAroundHelper(); });
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateMoveTask(const Handle<Collider>& point) {
    auto task = std::make_unique<TutorialMoveTaskModel>(*point);
    // Every way point is hidden while the list is built and shown only during its own task, so one
    // is visible at a time.
    point->GetNode().SetActive(false);
    // A zero-based place, raised by one for display: the second of three points is shown as 2 of
    // 3.
    const auto place = std::ranges::find(range.WayPoints, point) - range.WayPoints.begin();
    disposable += task->OnStart.Subscribe([this, point, place] {
        // Only the first walk teaches moving, so the joystick is bound once and the hint does not
        // return at later points.
        if (point == range.WayPoints.front()) TeachMoving();
        hud.ProgressMoveHelper(static_cast<int>(place) + 1, static_cast<int>(range.WayPoints.size()));
        point->GetNode().SetActive(true);
        hud.ShowColliderMarker(*point);
    });
    disposable += task->OnComplete.Subscribe([this, point] {
        point->GetNode().SetActive(false);
        hud.HideColliderMarker(*point);
    });

    // Two separate checks, not an else: with a single way point it is both first and last, and
    // both steps are reported.
    if (point == range.WayPoints.front()) ReportCompletion(*task, TutorialStep::ReachedFirstPoint);
    if (point == range.WayPoints.back()) ReportCompletion(*task, TutorialStep::ReachedLastPoint);
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateTargetsTask() {
    auto task = std::make_unique<TutorialAnnihilateTargetsModel>(tutorialModel.EnemyPlayers.Items());
    disposable += task->OnStart.Subscribe([this] { MarkTargets(); });
    // The maximum is read once, while the task is created, and captured by value, so the total on
    // screen stays the same as targets fall.
    disposable += task->Progress.Subscribe(
        [this, count = task->ProgressMaximumValue()](int fallen) { hud.ProgressTargetsHelper(fallen, count); });
    ReportCompletion(*task, TutorialStep::DestroyedTargets);
    return task;
}

// The hint goes up before the movement subscription is made, so that even an immediate signal
// hides it after it was shown.
void TutorialTasksCreator::TeachMoving() {
    FaceTheWayOut();
    hud.ShowJoystick();
    hud.ShowMoveHelper();
    const auto& isMoving = tutorialModel.PlayerSelf->SelfVisualController()->CharacterMovement().IsMoving();
    // The identity filter passes only true, so the first actual movement hides the hint and ends
    // the subscription.
    disposable += isMoving.Where(std::identity()).First().Subscribe([this] { hud.HideMoveHelper(); });
}

// The look step ends with the first turn, and the swipe that made it may go on and leave the recruit facing a wall.
// Once the view has been still for a moment, and unless the first way point is roughly in sight, it eases round to it.
void TutorialTasksCreator::FaceTheWayOut() {
    CharacterRotation& rotation = tutorialModel.PlayerSelf->SelfVisualController()->CharacterRotation();
    // Shared because one callback writes the time and the other reads it after this method has
    // returned. It starts at the present, so even a view that does not turn at all gets the full
    // 0.6 seconds.
    auto lastLook = std::make_shared<double>(Time::Now());
    facing += rotation.OnRotationUpdated.Subscribe([lastLook] { *lastLook = Time::Now(); });
    facing += EveryFrame().Subscribe([this, &rotation, lastLook] {
        if (Time::Now() - *lastLook < StillLookSeconds) return;
        const Vec3 ahead = range.WayPoints.front()->GetNode().Position() - rotation.GetNode().Position();
        // The height difference is zeroed, so a way point above or below the player changes
        // nothing and only the heading counts.
        const float yaw = YawOf(LookRotation({ahead.x, 0, ahead.z}));
        if (std::abs(DeltaAngle(YawOf(rotation.GetNode().Rotation()), yaw)) > InSightDegrees) rotation.TurnTo(yaw);
        // Ends both subscriptions after one decision, whether or not the view was turned. It must
        // stay last, as it drops the very callback that is running, along with its captures.
        facing.Clear();
    });
}

// The targets still lie dead here; they stand up right after.
void TutorialTasksCreator::MarkTargets() {
    hud.ShowTargetsHelper();
    for (const auto& target : tutorialModel.EnemyPlayers) {
        const Handle<Node> anchor = target->PlayerVisualDataProvider()->GetUiAnchor();
        hud.ShowTransformMarker(*anchor);
        // IsDead runs true, false, true for a target that lies dead, stands up and is shot. Skip
        // drops the first true, the filter drops the false, and the last true removes the marker.
        // Without Skip the marker would vanish as soon as it was added.
        const auto fell = target->HealthModel.IsDead.Skip(1).Where(std::identity());
        disposable += fell.First().Subscribe([this, anchor] { hud.HideTransformMarker(*anchor); });
    }
}

// Can be called more than once for the same task; each call adds a report of its own.
void TutorialTasksCreator::ReportCompletion(const TutorialTaskModel& task, TutorialStep step) {
    disposable += task.OnComplete.Subscribe([step] { ReportTutorialStep(step); });
}

}  // namespace Tavrin::Ostra::Client
