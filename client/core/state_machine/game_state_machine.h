// Owns every state and system, and keeps active exactly the systems that the current state requires.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class GameStateMachine final : public IGameSystemLocator {
public:
    ~GameStateMachine() override;

    void AddState(std::unique_ptr<IGameState> gameState);
    void AddSystem(std::unique_ptr<IGameSystem> gameSystem, std::string_view name);

    template <class T, class... Arguments>
    T& AddSystem(Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& system = *made;
        AddSystem(std::move(made), SystemName<T>());
        return system;
    }

    // Makes each system of the sets that is not registered yet, in the order of the sets, as its .cpp registered it
    // (OSTRA_SYSTEM). One that needs what only the game has is added by hand first.
    template <class... Sets>
    void AddSets(const GameSystemContext& context) {
        const auto add = [&]<class System>(System*) { AddRegistered(SystemName<System>(), context); };
        (ForEachSystem<Sets>(add), ...);
    }
    bool IsRegistered(std::string_view name) const { return availableGameSystems.contains(name); }

    // Runs to its end before it returns, also when it is called from the state that it leaves or from a state's Init.
    void ChangeState(GameStateType gameStateType, std::any payload = {});
    void Terminate();

    IGameState* CurrentState() const { return currentGameState; }
    std::optional<GameStateType> CurrentStateType() const;

    using IGameSystemLocator::GetSystem;

private:
    IGameSystem& GetSystem(std::string_view name) override;
    IGameSystem& Registered(std::string_view name) const;
    void AddRegistered(std::string_view name, const GameSystemContext& context);
    void LeaveCurrentState(const SystemList& kept);
    void InitSystems(const SystemList& names);

    std::vector<std::unique_ptr<IGameSystem>> ownedSystems;
    std::map<GameStateType, std::unique_ptr<IGameState>> availableGameStates;
    std::unordered_map<std::string_view, IGameSystem*> availableGameSystems;
    std::unordered_map<std::string_view, IGameSystem*> activeGameSystems;
    IGameState* currentGameState = nullptr;
};

}  // namespace Tavrin::Ostra::Client
