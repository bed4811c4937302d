// While a medkit or a grenade is in the player's hands, the HUD refuses most other actions.
#pragma once

#include "client/battle_model/model/player_character_models.h"

namespace Tavrin::Ostra::Client {

inline bool IsInUse(const std::shared_ptr<PlayerConsumableItem>& item) {
    return item && item->IsUsingVisually.Get();
}

inline bool IsUsingConsumable(const PlayerConsumableItemsModel& items) {
    return IsInUse(items.Medkits()) || IsInUse(items.Grenade());
}

}  // namespace Tavrin::Ostra::Client
