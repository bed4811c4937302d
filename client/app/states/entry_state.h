// The two states that are left within the call that entered them: the way in, and the way back to a clean start.
#pragma once

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class UIEntryPointWindowModel;

class EntryState final : public IGameState {
public:
    EntryState();
    void Init(GameStateMachine& gameStateMachine, std::any payload) override;

    // The other way into Loading: with what a developer chose in the entry window.
    static void OnEntryPointConfigured(GameStateMachine& gameStateMachine, const UIEntryPointWindowModel& choices);
};

// Requires so little that passing through it deinitialises almost every system.
class ResetState final : public IGameState {
public:
    ResetState();
    void Init(GameStateMachine& gameStateMachine, std::any payload) override;
};

}  // namespace Tavrin::Ostra::Client
