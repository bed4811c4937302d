/*
 * Runs the tutorial tasks in sequence. Starting a task subscribes to its progress and then lets
 * Watch connect the streams that advance it; on reaching its maximum it emits OnComplete, which
 * makes the controller start the next one.
 */
#include "client/battle_flow/tutorial/tutorial_tasks.h"

#include <cmath>

#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_model/model/player_other_model.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_sensor.h"

namespace Tavrin::Ostra::Client {

void TutorialTaskModel::Start() {
    OnStart.Emit();
    // Subscribed before Watch, so a step that arrives at once still counts. The test is for
    // equality, so progress must land exactly on the maximum, as steps of one do.
    disposable += Progress.Subscribe([this](int progress) {
        if (progress == ProgressMaximumValue()) OnComplete.Emit();
    });
    Watch();
}

TutorialLookAroundTaskModel::TutorialLookAroundTaskModel(PlayerSelfVisualController& playerSelf)
    : playerSelf(playerSelf) {}

void TutorialLookAroundTaskModel::Watch() {
    const auto isTurn = [](float degrees) { return std::abs(degrees) > 1; };
    // The first value is skipped as the starting state. After that 0.6 is too little, while -1.5
    // completes the task.
    Count(playerSelf->CharacterRotation().RotationHorizontal.Skip(1).Where(isTurn).First());
}

TutorialMoveTaskModel::TutorialMoveTaskModel(Collider& point) : point(point) {}

void TutorialMoveTaskModel::Watch() {
    Count(point->GetNode().Add<TriggerSensor>(MaskOf(Layers::Character)).Entered);
}

void TutorialAnnihilateTargetsModel::Watch() {
    for (const auto& target : targets) {
        PlayerHealthModel& health = target->HealthModel;
        health.Health.Set(health.MaxHealth.Get());
        health.IsDead.Set(false);
        // Subscribed after IsDead is cleared, so the earlier dead state is not taken for a kill.
        // First limits each target to one step: three targets need three separate deaths.
        Count(health.IsDead.Where(std::identity()).First());
    }
}

void TutorialTasksController::Init(TutorialTaskList tasks) {
    tutorialTaskModels = std::move(tasks);
    StartTask(0);
}

void TutorialTasksController::Deinit() {
    for (const auto& task : tutorialTaskModels) task->Deintit();
    disposable.Clear();
}

void TutorialTasksController::StartTask(std::size_t position) {
    // Past the last task the whole list is done. An empty list gets here straight from Init, so
    // listeners must subscribe before that.
    if (position == tutorialTaskModels.size()) return AllTasksCompited.Emit();

    TutorialTaskModel& task = *tutorialTaskModels[position];
    disposable += task.OnComplete.Subscribe([this, position] { StartTask(position + 1); });
    task.Start();
}

}  // namespace Tavrin::Ostra::Client
