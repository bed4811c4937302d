/*
 * Sets up the local player's model with one live item for each consumable in the spawn message.
 */
#include "client/battle_model/model/player_self_model.h"

namespace Tavrin::Ostra::Client {

PlayerSelfModel::PlayerSelfModel(std::shared_ptr<Client::MetaPackage> metaPackage,
                                 const std::vector<ConsumableItem>& consumables)
    : MetaPackage(std::move(metaPackage)) {
    // Handlers tell the local player from the others by this flag.
    IsSelf = true;
    for (const ConsumableItem& item : consumables) {
        ConsumableItemsModel.Items.push_back(
            std::make_shared<PlayerConsumableItem>(item.Type, item.Count, item.AmountInBag));
    }
}

}  // namespace Tavrin::Ostra::Client
