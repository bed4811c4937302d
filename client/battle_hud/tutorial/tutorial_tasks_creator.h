// Lays out the tutorial's tasks, and ties each to its hints and its analytics step.
#pragma once

#include "client/battle_flow/tutorial/tutorial_tasks.h"

namespace Tavrin::Ostra::Client {

class BattleGeometryContainerTutorial;
class TutorialHUDController;
class TutorialModel;

// The numbers themselves are sent with the analytics event, so renumbering an entry changes what
// is reported.
enum class TutorialStep {
    Started = 0,
    LookedAround = 1,
    ReachedFirstPoint = 2,
    ReachedLastPoint = 3,
    DestroyedTargets = 4,
    Skipped = 99,
    Completed = 100,
};

void ReportTutorialStep(TutorialStep step);

// Holds the range, the model and the HUD by reference, so all three must outlive it.
class TutorialTasksCreator {
public:
    TutorialTasksCreator(const BattleGeometryContainerTutorial& range, const TutorialModel& tutorialModel,
                         TutorialHUDController& hud)
        : range(range), tutorialModel(tutorialModel), hud(hud) {}

    // Look around, walk to each way point, destroy the targets.
    TutorialTaskList CreacteTasks();
    // Clearing the second group also calls off a turn towards the first way point that is still
    // waiting for the view to settle.
    void Deinit() {
        disposable.Clear();
        facing.Clear();
    }

private:
    std::unique_ptr<TutorialTaskModel> CreateLookAroundTask();
    std::unique_ptr<TutorialTaskModel> CreateMoveTask(const Handle<Collider>& point);
    std::unique_ptr<TutorialTaskModel> CreateTargetsTask();
    void TeachMoving();
    void FaceTheWayOut();
    void MarkTargets();
    void ReportCompletion(const TutorialTaskModel& task, TutorialStep step);

    const BattleGeometryContainerTutorial& range;
    const TutorialModel& tutorialModel;
    TutorialHUDController& hud;
    DisposableGroup disposable;
    // Apart from the other group so that FaceTheWayOut can end its own wait without dropping the
    // hints and reports of the remaining tasks.
    DisposableGroup facing;
};

}  // namespace Tavrin::Ostra::Client
