/*
 * Switches states by difference: a system that both the old and the new state list stays active
 * and gets neither Deinit nor Init. ChangeState finds the target, leaves the current state, brings
 * up the systems still lacking and calls the new state's Init last. Two maps keyed by name carry
 * this: one holds the registered systems, the other those that GetSystem may hand out now. States
 * and systems must therefore be added before a ChangeState that needs them.
 */
#include "client/core/state_machine/game_state_machine.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

// The distinct names of `list` that `other` lacks, in order.
SystemList Without(const SystemList& list, const SystemList& other) {
    SystemList rest;
    for (const std::string_view name : list) {
        // Looking in `rest` as well drops repeats: {A, B, A} without {B} gives {A}.
        if (std::ranges::count(other, name) + std::ranges::count(rest, name) == 0) rest.push_back(name);
    }
    return rest;
}

}  // namespace

GameStateMachine::~GameStateMachine() {
    // States go before the systems they may still refer to. Systems then go in reverse order of
    // adding, an order that clearing the vector would not promise.
    availableGameStates.clear();
    while (!ownedSystems.empty()) ownedSystems.pop_back();
}

void GameStateMachine::AddState(std::unique_ptr<IGameState> gameState) {
    const GameStateType type = gameState->StateType();
    const bool added = availableGameStates.try_emplace(type, std::move(gameState)).second;
    Expect(added, fmt::format("GameState - {} is already registered.", EnumName(type)));
}

void GameStateMachine::AddSystem(std::unique_ptr<IGameSystem> gameSystem, std::string_view name) {
    // The key is a view, not a copy, so the characters of `name` must outlive the machine.
    const bool added = availableGameSystems.try_emplace(name, gameSystem.get()).second;
    Expect(added, fmt::format("GameSystem - {} is already registered.", name));
    ownedSystems.push_back(std::move(gameSystem));
}

void GameStateMachine::AddRegistered(std::string_view name, const GameSystemContext& context) {
    // A system added by hand or by an earlier set wins, so sets may overlap.
    if (IsRegistered(name)) return;
    const GameSystemFactory* make = RegisteredSystemFactory(name);
    if (make == nullptr) {
        Fail(
            fmt::format("{0} is in a set, but nothing makes it: register it in its .cpp with OSTRA_SYSTEM({0}), or add "
                        "it before the sets.",
                        name));
    }
    AddSystem((*make)(context), name);
}

void GameStateMachine::ChangeState(GameStateType gameStateType, std::any payload) {
    const auto found = availableGameStates.find(gameStateType);
    // Checked before anything is torn down, so an unknown type leaves the current state running.
    if (found == availableGameStates.end()) Fail(fmt::format("Can't find GameState - {}.", EnumName(gameStateType)));
    IGameState& next = *found->second;

    // Worked out while currentGameState is still the old state. From {A, B} to {B, C}, C is loaded
    // here, A is unloaded below and B is untouched.
    const SystemList toLoad =
        Without(next.RequiredSystem(), currentGameState ? currentGameState->RequiredSystem() : SystemList());
    LeaveCurrentState(next.RequiredSystem());
    currentGameState = &next;
    InitSystems(toLoad);
    // Stays last: this Init may itself call ChangeState, and nothing here may then act on the
    // state already left.
    next.Init(*this, std::move(payload));
}

void GameStateMachine::Terminate() {
    LeaveCurrentState({});
    currentGameState = nullptr;
}

std::optional<GameStateType> GameStateMachine::CurrentStateType() const {
    return currentGameState ? std::optional(currentGameState->StateType()) : std::nullopt;
}

// Two passes each, so that a system's Init and Deinit can find all the systems that come or go with it.
void GameStateMachine::LeaveCurrentState(const SystemList& kept) {
    if (!currentGameState) return;
    const SystemList toUnload = Without(currentGameState->RequiredSystem(), kept);
    // Tasks stop first, while the systems they use are still active.
    currentGameState->CancelTasks();
    currentGameState->Deinit();
    for (const std::string_view name : toUnload) Registered(name).Deinit();
    for (const std::string_view name : toUnload) activeGameSystems.erase(name);
}

void GameStateMachine::InitSystems(const SystemList& names) {
    // A name that was not registered fails in this pass, before any Init of the batch runs.
    for (const std::string_view name : names) activeGameSystems.emplace(name, &Registered(name));
    for (const std::string_view name : names) Registered(name).Init(*this);
}

IGameSystem& GameStateMachine::Registered(std::string_view name) const {
    const auto found = availableGameSystems.find(name);
    if (found == availableGameSystems.end()) Fail(fmt::format("Can't find GameSystem - {}.", name));
    return *found->second;
}

IGameSystem& GameStateMachine::GetSystem(std::string_view name) {
    const auto found = activeGameSystems.find(name);
    if (found == activeGameSystems.end()) {
        const std::string state = currentGameState ? EnumName(currentGameState->StateType()) : "no state";
        Fail(fmt::format("Can't get access to GameSystem - {} in {}.", name, state));
    }
    return *found->second;
}

}  // namespace Tavrin::Ostra::Client
