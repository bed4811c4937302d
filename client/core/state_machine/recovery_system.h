// Restarts the client: through Reset, back to Loading.
#pragma once

#include "client/core/state_machine/game_state_machine.h"

namespace Tavrin::Ostra::Client {

class RecoverySystem final : public IGameSystem {
public:
    explicit RecoverySystem(GameStateMachine& gameStateMachine) : gameStateMachine(gameStateMachine) {}

    void Reset(bool forceTutorial = false) { gameStateMachine.ChangeState(GameStateType::Reset, forceTutorial); }

private:
    GameStateMachine& gameStateMachine;
};

}  // namespace Tavrin::Ostra::Client
