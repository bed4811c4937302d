// A top-level mode of the client, with the systems that it needs.
#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class GameStateMachine;

enum class GameStateType { Entry, Loading, Meta, Battle, Reset, Matchmaking, Tutorial, SingleBattle };

using SystemList = std::vector<std::string_view>;

// Systems named together, systems or other sets, in the order in which a state that lists them initialises them. A
// folder names the set of its systems once, each with `class` so that the set needs none of their headers
// (`SystemSet<class TaskSystem, class ChestSystem>`); a state's list is made of sets and a few names.
template <class... Members>
struct SystemSet {};

template <class T>
struct IsSystemSet : std::false_type {};
template <class... Members>
struct IsSystemSet<SystemSet<Members...>> : std::true_type {};

// Calls `each` with a null pointer of each system of T, a system or a set, in order.
template <class T, class Each>
void ForEachSystem(Each&& each) {
    if constexpr (IsSystemSet<T>::value) {
        [&]<class... Members>(SystemSet<Members...>*) {
            (ForEachSystem<Members>(each), ...);
        }(static_cast<T*>(nullptr));
    } else {
        each(static_cast<T*>(nullptr));
    }
}

// The names of the systems, and of the systems of the sets, in order.
template <class... T>
SystemList Systems() {
    SystemList names;
    const auto add = [&names]<class System>(System*) { names.push_back(SystemName<System>()); };
    (ForEachSystem<T>(add), ...);
    return names;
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
