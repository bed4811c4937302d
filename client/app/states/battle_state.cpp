/*
 * Supplies what an online battle adds to the shared room battle: its model and match rules, a
 * driver that talks to the room server through GameHub, and the joining itself. The parts are
 * built in stages, rules before driver, because the driver takes references to the model and the
 * match. Join then subscribes to the battle's events, binds the hub to the driver and asks for the
 * room; Disband undoes those bindings.
 */
#include "client/app/states/battle_state.h"

#include <algorithm>

#include "client/app/states/state_systems.h"
#include "client/battle_flow/gateway/battle_proxy_system_online.h"
#include "client/battle_flow/gateway/game_hub_binder.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/spawning/battle_spawn_controller_online.h"
#include "client/battle_model/gateway/battle_proxy_system_online_model.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/events/events_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

BattleState::BattleState() : RoomBattleState(GameStateType::Battle, Systems<BattleStateSystems>()) {}

void BattleState::CreateRules(RoomBattle& parts) {
    parts.Model = CreateBattleModel(parts.Mode, parts.Payload.locationId);
    parts.Match = CreateBattleMatchController(parts.Mode);
}

void BattleState::CreateDriver(RoomBattle& parts) {
    auto& gameHub = Machine().GetSystem<GameHub>();
    // Held by its concrete type, since the gateway and the spawner both take it as such. Moving
    // the pointer into `parts` at the end does not move the object, so their references stay
    // valid.
    auto streams = std::make_unique<BattleProxySystemOnlineModel>();
    parts.Gateway = std::make_unique<BattleProxySystemOnline>(gameHub, *parts.Model, *parts.Match, *parts.Camera,
                                                              *streams, parts.Drops);
    parts.Spawner =
        std::make_unique<BattleSpawnControllerOnline>(*parts.Model, CreatePlayerFactory(parts), *streams, gameHub);
    parts.Streams = std::move(streams);
}

Task<> BattleState::Join() {
    // The cast holds because CreateDriver put exactly this type into Gateway; the same goes for
    // Streams below. A change of type there must be repeated here.
    auto& driver = static_cast<BattleProxySystemOnline&>(*Battle()->Gateway);
    friendRequests = EventsSystem::Instance().GetEvent<AddFriendRequestedEventArgs>().Subscribe(
        [this](const AddFriendRequestedEventArgs& request) { OnAddFriendRequest(request); });
    // Told before the driver quits: the lobby then says what became of the battle.
    rejection = static_cast<BattleProxySystemOnlineModel&>(*Battle()->Streams).OnRejectReconnection.Subscribe([this] {
        Battle()->IsBattleGone = true;
    });
    // A group of one has no mates to announce.
    if (Battle()->Payload.GroupSize() > 1) TellFriendsComings();
    gameHubBinder = std::make_shared<GameHubBinder>();
    // The hub is bound to the driver before the join is sent, so that messages arriving during the
    // join already find their receiver.
    gameHubBinder->Init(Machine().GetSystem<GameHub>(), driver, *Battle()->Model);

    const MatchmakingToBattlePayload& match = Battle()->Payload;
    const bool hasJoined = co_await driver.JoinBattle(match.MetaPackage->UserId, match.roomId, match.modeId,
                                                      match.locationId, match.reconnection, match.isRuntime);
    if (!hasJoined) JumpToMeta(true);
    PelmoSystem::Instance().SendEvent(PelmoEvent::BattleJoining);
}

// A friend of the group whose game is gone leaves only a greyed name, so it is said; the rivals that a group's room
// takes in come and go unannounced, as in any other room.
void BattleState::TellFriendsComings() {
    const auto say = [this](int playerId, const char* code) {
        const auto player = Battle()->Model->FindPlayer(playerId);
        const std::vector<int>& mates = Battle()->Payload.GroupMates;
        // Events carry a player id, but the group's list holds indices, so the player is looked up
        // first. With mates {120, 135}, player id 7 is announced only if that player's Index is
        // 120 or 135; an id the model does not know is passed over in silence.
        if (player && std::ranges::find(mates, player->Index) != mates.end())
            UISystem::Instance().ShowNotification(Format(Localize(code), player->UserNickname), NoticeKind::Plain);
    };
    // `say` is copied into both callbacks, because the local one ends with this method.
    friendsComings +=
        Battle()->Streams->OnDisconnected.Subscribe([say](int playerId) { say(playerId, "battle_friend_lost"); });
    friendsComings += Battle()->Streams->OnConnectionRepair.Subscribe(
        [say](const OnConnectionRepairData& repair) { say(repair.EntityId, "battle_friend_back"); });
}

void BattleState::Disband() {
    friendRequests.Dispose();
    rejection.Dispose();
    friendsComings.Clear();
    // Without a binder, Join did not get as far as binding the hub, or Disband has already run;
    // there is nothing more to undo.
    if (!gameHubBinder) return;
    gameHubBinder->Deinit();
    // The exchange leaves the member null, so a repeated call stops at the check above, while the
    // binder itself is handed to the loop.
    Loop::Retire(std::exchange(gameHubBinder, nullptr));
}

void BattleState::OnAddFriendRequest(const AddFriendRequestedEventArgs& request) const {
    std::vector<int>& requested = Battle()->FriendRequests;
    // An index is kept once: two requests for 42 leave a single 42 in the list, and the second one
    // is logged as an error.
    if (std::ranges::count(requested, request.index) == 0) return requested.push_back(request.index);
    LogSystem::Instance().LogError("[BattleState] Unable to add friend request. Reason: request duplicated.");
}

}  // namespace Tavrin::Ostra::Client
