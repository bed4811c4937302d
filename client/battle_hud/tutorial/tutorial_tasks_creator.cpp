#include "client/battle_hud/tutorial/tutorial_tasks_creator.h"

#include <algorithm>

#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_hud/tutorial/tutorial_hud_controller.h"
#include "client/battle_model/model/battle_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "engine/physics/collider.h"

namespace Tavrin::Ostra::Client {

void ReportTutorialStep(TutorialStep step) {
    PelmoSystem::Instance().SendEvent(PelmoEvent::Tutorial, static_cast<int>(step));
}

TutorialTaskList TutorialTasksCreator::CreacteTasks() {
    TutorialTaskList tasks;
    tasks.push_back(CreateLookAroundTask());
    for (const Handle<Collider>& point : range.WayPoints) tasks.push_back(CreateMoveTask(point));
    tasks.push_back(CreateTargetsTask());
    return tasks;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateLookAroundTask() {
    auto task = std::make_unique<TutorialLookAroundTaskModel>(*tutorialModel.PlayerSelf->SelfVisualController());
    disposable += task->OnStart.Subscribe([this] { hud.ShowLookAroundHelper(); });
    ReportCompletion(*task, TutorialStep::LookedAround);
    disposable += task->OnComplete.Subscribe([this] { hud.HideLookAroundHelper(); });
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateMoveTask(const Handle<Collider>& point) {
    auto task = std::make_unique<TutorialMoveTaskModel>(*point);
    point->GetNode().SetActive(false);
    const auto place = std::ranges::find(range.WayPoints, point) - range.WayPoints.begin();
    disposable += task->OnStart.Subscribe([this, point, place] {
        if (point == range.WayPoints.front()) TeachMoving();
        hud.ProgressMoveHelper(static_cast<int>(place) + 1, static_cast<int>(range.WayPoints.size()));
        point->GetNode().SetActive(true);
        hud.ShowColliderMarker(*point);
    });
    disposable += task->OnComplete.Subscribe([this, point] {
        point->GetNode().SetActive(false);
        hud.HideColliderMarker(*point);
    });

    if (point == range.WayPoints.front()) ReportCompletion(*task, TutorialStep::ReachedFirstPoint);
    if (point == range.WayPoints.back()) ReportCompletion(*task, TutorialStep::ReachedLastPoint);
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateTargetsTask() {
    auto task = std::make_unique<TutorialAnnihilateTargetsModel>(tutorialModel.EnemyPlayers.Items());
    disposable += task->OnStart.Subscribe([this] { MarkTargets(); });
    disposable += task->Progress.Subscribe(
        [this, count = task->ProgressMaximumValue()](int fallen) { hud.ProgressTargetsHelper(fallen, count); });
    ReportCompletion(*task, TutorialStep::DestroyedTargets);
    return task;
}

void TutorialTasksCreator::TeachMoving() {
    hud.ShowJoystick();
    hud.ShowMoveHelper();
    const auto& isMoving = tutorialModel.PlayerSelf->SelfVisualController()->CharacterMovement().IsMoving();
    disposable += isMoving.Where(std::identity()).First().Subscribe([this] { hud.HideMoveHelper(); });
}

// The targets still lie dead here; they stand up right after.
void TutorialTasksCreator::MarkTargets() {
    hud.ShowTargetsHelper();
    for (const auto& target : tutorialModel.EnemyPlayers) {
        const Handle<Node> anchor = target->PlayerVisualDataProvider()->GetUiAnchor();
        hud.ShowTransformMarker(*anchor);
        const auto fell = target->HealthModel.IsDead.Skip(1).Where(std::identity());
        disposable += fell.First().Subscribe([this, anchor] { hud.HideTransformMarker(*anchor); });
    }
}

void TutorialTasksCreator::ReportCompletion(const TutorialTaskModel& task, TutorialStep step) {
    disposable += task.OnComplete.Subscribe([step] { ReportTutorialStep(step); });
}

}  // namespace Tavrin::Ostra::Client
