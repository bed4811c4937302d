/*
 * Builds the local player's model from its meta package and consumables, and hands picked-up
 * weapons to the character in the scene.
 */
#include "client/battle_flow/model/player_self_model.h"

#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"

namespace Tavrin::Ostra::Client {

PlayerSelfModel::PlayerSelfModel(std::shared_ptr<Client::MetaPackage> metaPackage,
                                 const std::vector<ConsumableItem>& consumables)
    : MetaPackage(std::move(metaPackage)) {
    IsSelf = true;
    for (const ConsumableItem& item : consumables) {
        // The count in hand and the amount in the bag are kept as two separate numbers.
        ConsumableItemsModel.Items.push_back(
            std::make_shared<PlayerConsumableItem>(item.Type, item.Count, item.AmountInBag));
    }
}

PlayerSelfVisualController* PlayerSelfModel::SelfVisualController() const {
    return VisualControllerAs<PlayerSelfVisualController>();
}

// Const because the weapon goes to the character, not into this model. Without a visual controller
// the pickup is silently dropped and not kept for later.
void PlayerSelfModel::PickUpWeapon(const PlayerWeapon& weapon) const {
    if (const auto* character = SelfVisualController()) {
        character->CharacterWeapons().AddNewWeapon(PlayerWeaponModel::From(weapon));
    }
}

}  // namespace Tavrin::Ostra::Client
