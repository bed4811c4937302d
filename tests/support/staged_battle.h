// A battle against bots who hold their fire, in which a test makes happen what it wants the HUD to show.
#pragma once

#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

class StagedBattle {
public:
    // From a first launch. Automatic fire is off.
    explicit StagedBattle(GameTest& test);

    // Keeps a bot in front of the player: `offset` is to the right and ahead.
    void Hold(const std::shared_ptr<PlayerOtherModel>& bot, Vec2 offset);
    // Both by the first enemy's weapon.
    void Wound(int healthLeft);
    void Kill();
    void Finish(TeamType winner);
    PlayerWeaponSlotModel& SlotInHand() const;

    RoomBattle& Battle;
    const std::shared_ptr<PlayerSelfModel> Self = Battle.Model->PlayerSelf;

private:
    GameTest& game;
    DisposableGroup holding;
};

}  // namespace Tavrin::Ostra::Client
