// What every battle in a room goes through, whoever referees it: loading, building its objects, following the room's
// state, and the way back to the lobby.
#pragma once

#include <memory>
#include <vector>

#include "client/battle_flow/drops/drop_items_factory.h"
#include "client/core/state_machine/game_state.h"
#include "client/meta_client/battle_payloads.h"

namespace Tavrin::Ostra::Client {

class BattleCameraController;
class BattleGeometryContainer;
class BattleGeometryContainerProvider;
class BattleMatchController;
class BattleModel;
class BattleModelUpdater;
class BattlePlayerFactory;
class BattleProxySystem;
class BattleProxySystemModel;
class BattleSpawnController;
class BattleUIContainer;

// The objects of one battle, in the order in which they are made. They last to the end of the frame in which it is
// left, because it is often left from inside one of them.
struct RoomBattle {
    RoomBattle();
    ~RoomBattle();

    MatchmakingToBattlePayload Payload;
    BattleModeType Mode{};
    Handle<BattleUIContainer> Scene;
    Handle<BattleGeometryContainerProvider> Location;
    Handle<BattleGeometryContainer> Geometry;
    DropItemsFactory Drops;
    std::unique_ptr<BattleModel> Model;
    std::unique_ptr<BattleMatchController> Match;
    std::unique_ptr<BattleCameraController> Camera;
    std::unique_ptr<BattleProxySystemModel> Streams;
    std::unique_ptr<BattleProxySystem> Gateway;
    std::unique_ptr<BattleSpawnController> Spawner;
    std::unique_ptr<BattleModelUpdater> Updater;
    std::vector<int> FriendRequests;
    // The room server, reached again after a lost connection, no longer had the battle.
    bool IsBattleGone = false;
};

// Entered with a MatchmakingToBattlePayload. It may be left at any moment of its loading.
class RoomBattleState : public IGameState {
public:
    void Init(GameStateMachine& gameStateMachine, std::any payload) final;
    void Deinit() final;

    // Null until the battle's objects have been built, and after the state is left.
    RoomBattle* Battle() const { return battle.get(); }

protected:
    using IGameState::IGameState;

    GameStateMachine& Machine() const { return *machine; }
    // For a battle whose gateway has been made.
    BattlePlayerFactory CreatePlayerFactory(const RoomBattle& parts) const;
    void JumpToMeta(bool error);

private:
    // Makes the model and the match controller.
    virtual void CreateRules(RoomBattle& parts) = 0;
    // Makes the streams, the gateway and the spawner.
    virtual void CreateDriver(RoomBattle& parts) = 0;
    // Brings in the referee, once everything listens. If it throws, the player is taken back to the lobby.
    virtual Task<> Join() = 0;
    // Ends what the three above have made or started, however far they got.
    virtual void Disband() = 0;

    Task<> Enter(MatchmakingToBattlePayload payload);
    std::shared_ptr<RoomBattle> Build(MatchmakingToBattlePayload payload, BattleUIContainer& scene);
    void Start();
    void OnRoomStateChanged(RoomState roomState);
    void BattleDependentInit();
    void TearDown();

    GameStateMachine* machine = nullptr;
    std::shared_ptr<RoomBattle> battle;
    bool battleDependentInited = false;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
