// A new player's first battle, against practice targets. Finished or skipped, it leads to the lobby.
#pragma once

#include <memory>

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class TutorialDataProvider;
class TutorialModel;

class TutorialState final : public IGameState {
public:
    TutorialState();

    void Init(GameStateMachine& gameStateMachine, std::any payload) override;
    void Deinit() override;

    // Null until the range has been built, and after the state is left.
    TutorialModel* Model() const;

private:
    struct Range;

    Task<> Enter();
    void Populate(TutorialDataProvider& scene);
    void DependentInit();
    Task<> TutorialComplited();
    void TutorialSkipped();
    Task<> JumpToMeta();

    GameStateMachine* machine = nullptr;
    std::shared_ptr<Range> range;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
