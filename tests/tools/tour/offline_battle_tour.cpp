// The running battle through the player's eyes: each kind of weapon in use, supplies, a pick-up and a death.
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "common/content/weapon_content.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

// Lets the autopilot fight one battle while seven weapons are put into the player's hands in turn,
// and pictures each just after it has hit.
TEST_P(Tour, WeaponsInUse) {
    if (!IsMainScreen()) return;
    StartAsNewPlayer();
    Step(5);
    RoomBattle& battle = StartOfflineBattle(*this);
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    const Autopilot pilot(battle);

    for (const char* weapon : {"weapon_wren", "weapon_breaker", "weapon_viper", "weapon_ranger", "weapon_bulwark",
                               "weapon_lancer", "weapon_heron"}) {
        bool hasHit = false;
        // Lives for one pass of the loop, like the flag that it sets by reference.
        const Subscription hits = self.WeaponsModel.OnHit.Subscribe([&] { hasHit = true; });
        const auto holdsWeapon = [&] {
            const auto slot = self.WeaponsModel.FindSlotModel(self.WeaponsModel.CurrentSlot.Get());
            // An empty slot counts as not holding the weapon.
            return slot && slot->PlayerWeaponModel->WeaponContentId == weapon;
        };
        WaitFor(
            weapon,
            [&] {
                // Asked at each poll, because the weapon may be lost again during the fight, for
                // example by a death.
                if (!holdsWeapon()) PickUpWeapon(self, StockWeapon(weapon, 0));
                // Reads the flag and clears it in one go, so a hit seen while another weapon is in
                // hand is dropped and a new one is awaited.
                return std::exchange(hasHit, false) && holdsWeapon();
            },
            90s);
        Step();
        Photograph(std::string("battle_") + weapon);
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
