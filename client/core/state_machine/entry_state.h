// The two states that are left within the call that entered them: the way in, and the way back to a clean start.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class EntryState final : public IGameState {
public:
    EntryState();
    void Init(GameStateMachine& gameStateMachine, std::any payload) override;
};

// Requires so little that passing through it deinitialises almost every system.
class ResetState final : public IGameState {
public:
    ResetState();
    void Init(GameStateMachine& gameStateMachine, std::any payload) override;
};

}  // namespace Tavrin::Ostra::Client
