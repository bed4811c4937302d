// Lays out the tutorial's tasks, and ties each to its hints and its analytics step.
#pragma once

#include "client/battle_flow/tutorial/tutorial_tasks.h"

namespace Tavrin::Ostra::Client {

class BattleGeometryContainerTutorial;
class TutorialModel;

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

class TutorialTasksCreator {
public:
    TutorialTasksCreator(const BattleGeometryContainerTutorial& range, const TutorialModel& tutorialModel)
        : range(range), tutorialModel(tutorialModel) {}

    // Look around, walk to each way point, destroy the targets.
    TutorialTaskList CreacteTasks();
    void Deinit() { disposable.Clear(); }

private:
    std::unique_ptr<TutorialTaskModel> CreateLookAroundTask();
    std::unique_ptr<TutorialTaskModel> CreateMoveTask(const Handle<Collider>& point);
    std::unique_ptr<TutorialTaskModel> CreateTargetsTask();
    void ReportCompletion(const TutorialTaskModel& task, TutorialStep step);

    const BattleGeometryContainerTutorial& range;
    const TutorialModel& tutorialModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
