/*
 * Prepares the runtime configuration and passes on to Loading at once. The entry state writes its
 * defaults from the settings, or takes a developer's choices instead; the reset state only carries
 * its payload over. Loading reads the configuration as soon as it starts, so it must be complete
 * before the state changes.
 */
#include "client/app/states/entry_state.h"

#include "client/app/states/state_systems.h"
#include "client/core/logging/log_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/ui_shared/front_door/ui_entry_point_window.h"
#include "engine/device/device.h"

namespace Tavrin::Ostra::Client {

EntryState::EntryState() : IGameState(GameStateType::Entry, Systems<EntryStateSystems>()) {}

void EntryState::Init(GameStateMachine& gameStateMachine, std::any /*payload*/) {
    Loop::Service<Device>().KeepScreenAwake = true;

    auto& configuration = gameStateMachine.GetSystem<RuntimeConfigurationSystem>();
    // Only the master's address is set here. The meta and game addresses come from the master's
    // answer during Loading.
    configuration.MasterServerAddress = Url::Parse(GameConstants::Current().MasterAddress());
    configuration.BattleScene = "MP_DM_DeredEzizarav_F";
    // With the two flags for master and version off, Loading asks the master for addresses and
    // compares versions.
    configuration.IgnoreMasterServer = false;
    configuration.IgnoreVersionCheck = false;
    configuration.IgnoreMatchmaker = false;
    configuration.IgnoreSinglePlayer = false;

    gameStateMachine.ChangeState(GameStateType::Loading);
}

void EntryState::OnEntryPointConfigured(GameStateMachine& gameStateMachine, const UIEntryPointWindowModel& choices) {
    auto& configuration = gameStateMachine.GetSystem<RuntimeConfigurationSystem>();
    // The meta and game addresses are given here as well, because with IgnoreMasterServer set
    // Loading skips the master's answer that would otherwise fill them in.
    configuration.MasterServerAddress = Url::Parse(choices.MasterServerAddress);
    configuration.MetaServerAddress = Url::Parse(choices.MetaServerAddress);
    configuration.GameServerAddress = Url::Parse(choices.GameServerAddress);
    configuration.BattleScene = choices.BattleScene;
    configuration.IgnoreMasterServer = choices.IgnoreMasterServer;
    configuration.IgnoreVersionCheck = choices.IgnoreVersionCheck;
    configuration.IgnoreMatchmaker = choices.IgnoreMatchmaker;
    configuration.IgnoreSinglePlayer = choices.IgnoreSinglePlayer;
    LogSystem::Instance().Log(fmt::format(
        "EntryState: Meta {}, game {}, scene {}. Ignoring the master: {}, the version: {}, the matchmaker: {}.",
        choices.MetaServerAddress, choices.GameServerAddress, choices.BattleScene, choices.IgnoreMasterServer,
        choices.IgnoreVersionCheck, choices.IgnoreMatchmaker));

    gameStateMachine.ChangeState(GameStateType::Loading);
}

ResetState::ResetState() : IGameState(GameStateType::Reset, Systems<ResetStateSystems>()) {}

void ResetState::Init(GameStateMachine& gameStateMachine, std::any payload) {
    // No payload means false. A payload of another type than bool makes any_cast throw
    // std::bad_any_cast.
    const bool forceTutorial = payload.has_value() && std::any_cast<bool>(payload);
    // The flag travels on as Loading's own payload, where true leads to the tutorial even for a
    // player who has been in the lobby.
    gameStateMachine.ChangeState(GameStateType::Loading, forceTutorial);
}

}  // namespace Tavrin::Ostra::Client
