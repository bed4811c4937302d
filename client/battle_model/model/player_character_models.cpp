/*
 * Looks up consumables by type and keeps the tally of who has lately damaged a player.
 */
#include "client/battle_model/model/player_character_models.h"

#include <algorithm>

#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {
constexpr Duration FlagLifetime = 5s;
}

std::shared_ptr<PlayerConsumableItem> PlayerConsumableItemsModel::Find(ConsumableType type) const {
    const auto found = std::ranges::find(Items, type, &PlayerConsumableItem::Type);
    return found == Items.end() ? nullptr : *found;
}

bool PlayerDamageFlagedModel::Contains(int playerId) const {
    return std::ranges::find(flagedPlayers, playerId, &FlagedPlayer::PlayerId) != flagedPlayers.end();
}

// Hits by one attacker add up in one entry, and each restarts its timer. With 30 damage at 0 s and
// 20 at 3 s, the entry holds 50 and goes at 8 s.
void PlayerDamageFlagedModel::AddDamage(int attackerId, int damage) {
    if (!Contains(attackerId)) flagedPlayers.push_back({.PlayerId = attackerId});

    FlagedPlayer& flag = *std::ranges::find(flagedPlayers, attackerId, &FlagedPlayer::PlayerId);
    flag.Damage += damage;
    flag.Expiry = Timer(FlagLifetime).Subscribe([this, attackerId] {
        // Found by id, since entries shift when others are erased.
        std::erase_if(flagedPlayers, [attackerId](const FlagedPlayer& held) { return held.PlayerId == attackerId; });
    });
}

}  // namespace Tavrin::Ostra::Client
