// The lobby between battles. Each visit syncs with the server, opens the main window and shows its queue of popups.
#pragma once

#include <memory>
#include <optional>

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class UIQueue;
struct LobbyVisit;
struct UserReward;

class MetaState final : public IGameState {
public:
    static constexpr const char* MetaStateSceneName = "Meta";

    MetaState();

    // After a battle the payload is a BattleToMetaStateDataContainer.
    void Init(GameStateMachine& machine, std::any payload) override;
    void Deinit() override;

private:
    using Visit = std::shared_ptr<LobbyVisit>;

    Task<> Run(Visit visit);
    // A step that fails is logged, and the visit goes on without it.
    Task<> Attempt(Task<> step);
    Task<> SyncTime();
    Task<> LoadScene();
    Task<> FetchOutcome(Visit visit);
    Task<> OpenMainWindow(Visit visit);
    Task<> ShowPopups(Visit visit);

    void HandleMarathonNotification();
    Task<> HandleDelayedBooster(Visit visit);
    void CheckBattleSeasonIncentive(const LobbyVisit& visit);
    void CheckCustomOffers(const LobbyVisit& visit);
    void HandleBattleResult(const LobbyVisit& visit);
    void OfferCutOffDoubling(const LobbyVisit& visit);
    void QueueLevelUps(const LobbyVisit& visit);
    Task<> TellUnpaidBattle(Visit visit);
    void HandleLeagueReward(const LobbyVisit& visit, const UserReward& reward);
    Task<> HandleRatingRewards(Visit visit);
    void HandleLeague(const LobbyVisit& visit);
    void HandleTasks(const LobbyVisit& visit);
    void CheckIndividualMarathon(const LobbyVisit& visit);
    void CheckMarathon(const LobbyVisit& visit);
    void OnBattleRequested();
    void JumpToSinglePlayer();

    template <class T>
    T& System() const;

    GameStateMachine* gameStateMachine = nullptr;
    DisposableGroup disposables;
};

}  // namespace Tavrin::Ostra::Client
