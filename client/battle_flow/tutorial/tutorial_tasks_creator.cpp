/*
 * Builds the task list from the way points and the enemy players, and hangs the side effects on
 * the tasks' events. Those subscriptions belong to the creator, so its Deinit ends them even if
 * the tasks live on.
 */
#include "client/battle_flow/tutorial/tutorial_tasks_creator.h"

#include "client/battle_flow/model/battle_model.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "engine/physics/collider.h"

namespace Tavrin::Ostra::Client {

// The enum's number is what gets sent, 3 for ReachedLastPoint for example, so renumbering a step
// changes what is reported.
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
    // The local player's character must exist by now, because the task is built on its controller.
    auto task = std::make_unique<TutorialLookAroundTaskModel>(*tutorialModel.PlayerSelf->SelfVisualController());
    ReportCompletion(*task, TutorialStep::LookedAround);
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateMoveTask(const Handle<Collider>& point) {
    auto task = std::make_unique<TutorialMoveTaskModel>(*point);
    // Each point stays hidden except while its own task runs, so the player sees just the next
    // goal.
    point->GetNode().SetActive(false);
    disposable += task->OnStart.Subscribe([point] { point->GetNode().SetActive(true); });
    disposable += task->OnComplete.Subscribe([point] { point->GetNode().SetActive(false); });

    // Points between the first and the last report nothing. With a single way point both steps are
    // reported.
    if (point == range.WayPoints.front()) ReportCompletion(*task, TutorialStep::ReachedFirstPoint);
    if (point == range.WayPoints.back()) ReportCompletion(*task, TutorialStep::ReachedLastPoint);
    return task;
}

std::unique_ptr<TutorialTaskModel> TutorialTasksCreator::CreateTargetsTask() {
    // The task keeps its own list of the enemies present now. Targets must be added before this,
    // and later ones would not count.
    auto task = std::make_unique<TutorialAnnihilateTargetsModel>(tutorialModel.EnemyPlayers.Items());
    ReportCompletion(*task, TutorialStep::DestroyedTargets);
    return task;
}

void TutorialTasksCreator::ReportCompletion(const TutorialTaskModel& task, TutorialStep step) {
    disposable += task.OnComplete.Subscribe([step] { ReportTutorialStep(step); });
}

}  // namespace Tavrin::Ostra::Client
