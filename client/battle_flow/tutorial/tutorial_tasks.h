// What the tutorial asks of a new player, one task after another.
#pragma once

#include <memory>
#include <vector>

#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace engine {
class Collider;
}

namespace Tavrin::Ostra::Client {

class PlayerOtherModel;
class PlayerSelfVisualController;

class TutorialTaskModel {
public:
    virtual ~TutorialTaskModel() = default;

    Subject<> OnStart;
    Subject<> OnComplete;  // Once, when the progress reaches its maximum.
    ObservableValue<int> Progress;

    virtual int ProgressMaximumValue() const { return 1; }
    void Start();
    void AddProgress(int value) { Progress.Set(Progress.Get() + value); }
    void Deintit() { disposable.Clear(); }

protected:
    // Each value of the stream is one step.
    template <class Stream>
    void Count(const Stream& steps) {
        disposable += steps.Subscribe([this] { AddProgress(1); });
    }

private:
    virtual void Watch() = 0;

    DisposableGroup disposable;
};

class TutorialLookAroundTaskModel final : public TutorialTaskModel {
public:
    explicit TutorialLookAroundTaskModel(PlayerSelfVisualController& playerSelf);

private:
    void Watch() override;

    Handle<PlayerSelfVisualController> playerSelf;
};

class TutorialMoveTaskModel final : public TutorialTaskModel {
public:
    explicit TutorialMoveTaskModel(Collider& point);

private:
    void Watch() override;

    Handle<Collider> point;
};

// Stands the targets up, and waits for each to fall.
class TutorialAnnihilateTargetsModel final : public TutorialTaskModel {
public:
    explicit TutorialAnnihilateTargetsModel(std::vector<std::shared_ptr<PlayerOtherModel>> targets)
        : targets(std::move(targets)) {}

    int ProgressMaximumValue() const override { return static_cast<int>(targets.size()); }

private:
    void Watch() override;

    std::vector<std::shared_ptr<PlayerOtherModel>> targets;
};

using TutorialTaskList = std::vector<std::unique_ptr<TutorialTaskModel>>;

class TutorialTasksController {
public:
    Subject<> AllTasksCompited;

    // Starts the first task.
    void Init(TutorialTaskList tasks);
    void Deinit();

private:
    void StartTask(std::size_t position);

    TutorialTaskList tutorialTaskModels;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
