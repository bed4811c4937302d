// The small models of one player that its character, the HUD and the referee share.
#pragma once

#include <memory>
#include <vector>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class PlayerModelBase;
class WeaponDropItemView;

struct PlayerHealthModel {
    ObservableValue<int> Health;
    ObservableValue<int> MaxHealth;
    ObservableValue<int> Armor;
    ObservableValue<int> MaxArmor;
    ObservableValue<bool> IsDead;
    ObservableValue<bool> HaveArmor;
    bool TryRespaw = false;  // The local player has asked to respawn and has not been placed yet.

    bool IsMaxHealth() const { return Health.Get() >= MaxHealth.Get(); }
};

struct PlayerAutoAimModel {
    ObservableValue<std::shared_ptr<PlayerModelBase>> AttachedTarget;   // Locked on.
    ObservableValue<std::shared_ptr<PlayerModelBase>> ApplicantTarget;  // Near the crosshair.

    bool IsTarget() const { return AttachedTarget.Get() != nullptr; }
};

struct PlayerMeleeModel {
    ObservableValue<bool> CanHit;
};

struct PlayerEquipementCollectorModel {
    ObservableList<Handle<WeaponDropItemView>> WeaponsDropsInTrigger;
    ObservableValue<Handle<WeaponDropItemView>> NearWeaponDropsInTrigger;  // The one on offer.
};

// The live state of one kind of consumable.
struct PlayerConsumableItem {
    PlayerConsumableItem(ConsumableType type, int count, int amountInBag)
        : Type(type), Count(count), AmountInBag(amountInBag) {}

    ConsumableType Type;
    ObservableValue<int> Count;        // In hand.
    ObservableValue<int> AmountInBag;  // All that are left, those in hand included.
    ObservableValue<bool> IsUsingVisually;
    ObservableValue<int> CoolDownTimer;  // Seconds.
    ObservableValue<bool> Ready = true;
};

struct PlayerConsumableItemsModel {
    std::vector<std::shared_ptr<PlayerConsumableItem>> Items;

    // The first item of that type, or null.
    std::shared_ptr<PlayerConsumableItem> Find(ConsumableType type) const;
    std::shared_ptr<PlayerConsumableItem> Medkits() const { return Find(ConsumableType::Medkit); }
    std::shared_ptr<PlayerConsumableItem> Grenade() const { return Find(ConsumableType::Grenade); }
};

// One who has lately damaged a player, and by how much.
struct FlagedPlayer {
    int PlayerId = 0;
    int Damage = 0;
    Subscription Expiry;
};

// Who has a share in a player's death. An attacker is forgotten five seconds after its last hit.
class PlayerDamageFlagedModel {
public:
    // In the order of their first hits.
    const std::vector<FlagedPlayer>& FlagedPlayers() const { return flagedPlayers; }
    bool Contains(int playerId) const;

    void AddDamage(int attackerId, int damage);
    void Clear() { flagedPlayers.clear(); }

private:
    std::vector<FlagedPlayer> flagedPlayers;
};

}  // namespace Tavrin::Ostra::Client
