/*
 * Searches for a match and turns what comes of it into a change of state. The window's cancel, a
 * paused app and a broken connection all end in CancelSearching, which isExiting lets through once
 * per search, while a found match goes from OnMatchFound straight to ChangeState. Errors are
 * dispatched before they are handled, so each carries the number of its search.
 */
#include "client/app/states/matchmaking_state.h"

#include "client/app/states/state_systems.h"
#include "client/battle_flow/matchmaking/matchmaker_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/state_machine/main_thread_dispatcher_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/ui_lobby/battle_search/ui_battle_search_window.h"
#include "client/ui_shared/front_door/loading_screen.h"

namespace Tavrin::Ostra::Client {

MatchmakingState::MatchmakingState() : IGameState(GameStateType::Matchmaking, Systems<MatchmakingStateSystems>()) {}

void MatchmakingState::Init(GameStateMachine& machine, std::any payload) {
    gameStateMachine = &machine;
    inPayload = std::any_cast<MetaToMatchmakingPayload>(std::move(payload));
    isExiting = false;

    auto& matchmaker = machine.GetSystem<MatchmakerSystem>();
    // Subscribed before StartMatchmaking, so a match or an error raised during that call is heard
    // too.
    disposable += matchmaker.MatchFound.Subscribe([this](const MatchFoundData& match) { OnMatchFound(match); });
    // An error of search 1 carries 1. If the next Init runs before the dispatched call does,
    // searches is 2 and isExiting is false again, so it is the number that shows the error is
    // stale.
    disposable += matchmaker.ErrorHappened().Subscribe([this, thisSearch = ++searches] {
        // What is queued in the last frame of one search runs in the first of the next, and must not end that.
        gameStateMachine->GetSystem<MainThreadDispatcherSystem>().Dispatch([this, thisSearch] {
            if (thisSearch == searches && !isExiting) OnError();
        });
    });
    matchmaker.StartMatchmaking();
    UIStack::Instance().Open<UIBattleSearchWindow>([this] { CancelSearching(); });

    // Last, since a search that begins in the background is over at once.
    const ObservableValue<bool>& isPaused = machine.GetSystem<AppStateSystem>().AppPauseStream;
    if (isPaused.Get()) return CancelSearching();
    disposable += isPaused.Where(std::identity()).Subscribe([this] { CancelSearching(); });
}

void MatchmakingState::Deinit() {
    // Covers leaving by a found match, which does not pass through CancelSearching: an error still
    // queued then does nothing.
    isExiting = true;
    disposable.Clear();
    UISystem::Instance().CloseWindow(UIWindowId::BattleSearchWindow);
}

void MatchmakingState::CancelSearching() {
    // The exchange gives the old value: the first caller gets false and goes on, and a second, say
    // the window's cancel after a pause, returns before asking for another change of state.
    if (std::exchange(isExiting, true)) return;
    gameStateMachine->GetSystem<MatchmakerSystem>().CancelMatchmaking();
    LoadingScreen::Show("Loading");
    gameStateMachine->ChangeState(GameStateType::Meta);
}

void MatchmakingState::OnError() {
    LogSystem::Instance().LogError("[MatchmakingState] Socket connection is broken.");
    gameStateMachine->GetSystem<PersistentConnectionSystem>().Disconnect();
    CancelSearching();
}

void MatchmakingState::OnMatchFound(const MatchFoundData& match) {
    match.isSingle ? JumpToSingle(match) : JumpToNet(match);
}

void MatchmakingState::JumpToSingle(const MatchFoundData& match) {
    // Gathers a new package, where JumpToNet passes on the one that Init received.
    gameStateMachine->ChangeState(
        GameStateType::SingleBattle,
        MatchmakingToBattlePayload{.MetaPackage = MetaDataGatherer(*gameStateMachine).Gather(),
                                   .modeId = match.modeId,
                                   .locationId = match.locationId});
}

void MatchmakingState::JumpToNet(const MatchFoundData& match) {
    auto& settings = gameStateMachine->GetSystem<UserLocalSettingsSystem>();
    settings.BattleRoomId = match.roomId;
    settings.BattleLocationId = match.locationId;
    settings.BattleModeId = match.modeId;
    // Saved before the change of state, so the stored room, location and mode already name this
    // battle when the next state starts.
    settings.Save();
    gameStateMachine->ChangeState(GameStateType::Battle,
                                  MatchmakingToBattlePayload{.MetaPackage = inPayload.MetaPackage,
                                                             .roomId = match.roomId,
                                                             .modeId = match.modeId,
                                                             .locationId = match.locationId,
                                                             .isRuntime = match.isRuntime});
}

}  // namespace Tavrin::Ostra::Client
