// A team deathmatch of the local player and nine bots, which the client referees itself.
#pragma once

#include <memory>

#include "client/app/states/room_battle_state.h"

namespace Tavrin::Ostra::Client {

class SingleBattleState final : public RoomBattleState {
public:
    SingleBattleState();

private:
    struct OfflineRoom;

    void CreateRules(RoomBattle& parts) override;
    void CreateDriver(RoomBattle& parts) override;
    Task<> Join() override;
    void Disband() override;

    std::shared_ptr<OfflineRoom> room;
};

}  // namespace Tavrin::Ostra::Client
