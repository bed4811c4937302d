#include "client/app/states/way_back.h"

#include "client/battle_net/connection/game_hub.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

// The lobby connects to the room server anew as it opens; a server that is not there by then has no battle to offer.
constexpr auto ConnectionPatience = 10s;

Task<bool> Connected(GameHub* hub) {
    const double deadline = Time::Now() + std::chrono::duration<double>(ConnectionPatience).count();
    while (!hub->HubStateWatcher.IsConneted().Get()) {
        if (Time::Now() > deadline) co_return false;
        co_await NextFrame();
    }
    co_return true;
}

void GoBack(GameStateMachine& machine, const RoomInfoSync& room) {
    auto& settings = machine.GetSystem<UserLocalSettingsSystem>();
    settings.BattleRoomId = room.RoomId.value_or("");
    settings.BattleLocationId = room.Locationid.value_or("");
    settings.BattleModeId = room.ModeId.value_or("");
    settings.Save();
    machine.ChangeState(GameStateType::Battle,
                        MatchmakingToBattlePayload{.MetaPackage = MetaDataGatherer(machine).Gather(),
                                                   .roomId = settings.BattleRoomId,
                                                   .modeId = settings.BattleModeId,
                                                   .locationId = settings.BattleLocationId,
                                                   .reconnection = true,
                                                   .GroupMates = machine.GetSystem<GroupsSystem>().Mates()});
}

// The place is taken over by this link and then left, as a player leaves a battle: the room settles it as unfinished
// and, for a group of two, ends the friend's battle and pays him for the time fought.
Task<> GiveUp(GameHub* hub, std::string userId) {
    if (!co_await hub->ReconnectToRoom(std::move(userId))) co_return;
    hub->LeaveBattle();
    LogSystem::Instance().Log("[Lobby] The battle that the game had left is given up.");
}

}  // namespace

Task<> OfferWayBack(GameStateMachine* machine) {
    GameHub* hub = &machine->GetSystem<GameHub>();
    if (!co_await Connected(hub)) co_return;
    const std::string userId = machine->GetSystem<MetaModel>().UserId.Get();
    const std::optional<RoomInfoSync> room = co_await hub->GetRoomInfo(userId);
    if (!room || !room->RoomId || !room->ModeId || !room->Locationid) co_return;
    LogSystem::Instance().Log("[Lobby] The room server still keeps a place for the player in a running battle.");
    co_await WaitUntil([] { return !UISystem::Instance().IsOpen(UIWindowId::LoadingWindow); });

    const auto back = [machine, room = *room] { GoBack(*machine, room); };
    const auto giveUp = [hub, userId] { GiveUp(hub, userId); };
    UIStack::Instance().Open<UIInfoMessageWindow>("battle_way_back_header", "battle_way_back_body", back, giveUp,
                                                  nullptr, "battle_way_back_button", "battle_way_back_give_up");
}

}  // namespace Tavrin::Ostra::Client
