// A top-level mode of the client, with the systems that it needs.
#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class GameStateMachine;

enum class GameStateType { Entry, Loading, Meta, Battle, Reset, Matchmaking, Tutorial, SingleBattle };

using SystemList = std::vector<std::string_view>;

template <class... T>
SystemList Systems() {
    return {SystemName<T>()...};
}

// A state's member coroutines belong to one visit: the machine cancels them when it leaves the state.
class IGameState : public TaskOwner {
public:
    virtual ~IGameState() = default;

    GameStateType StateType() const { return stateType; }
    // In the order in which they are initialised.
    const SystemList& RequiredSystem() const { return requiredSystem; }

    virtual void Init(GameStateMachine& gameStateMachine, std::any payload) = 0;
    virtual void Deinit() {}

protected:
    IGameState(GameStateType stateType, SystemList requiredSystem)
        : stateType(stateType), requiredSystem(std::move(requiredSystem)) {}

private:
    GameStateType stateType;
    SystemList requiredSystem;
};

}  // namespace Tavrin::Ostra::Client
