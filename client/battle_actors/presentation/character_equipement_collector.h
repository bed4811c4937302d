// Keeps track of the dropped weapons within the local player's reach, and of which is nearest.
#pragma once

#include <map>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class TriggerSensor;
}

namespace Tavrin::Ostra::Client {

class WeaponDropItemView;
struct PlayerEquipementCollectorModel;

// It makes its own trigger, on a node at the character's feet.
class CharacterEquipementCollector final : public Component {
public:
    CharacterEquipementCollector();

    // The model stays in use until Deinit.
    void Init(PlayerEquipementCollectorModel& playerEquipementCollectorModel);
    void Deinit();

private:
    void OnDoomed() override { StopListening(); }
    void StopListening();
    void Add(WeaponDropItemView* drop);
    void Remove(WeaponDropItemView* drop);
    void OfferNearest();

    TriggerSensor& triggerCollider;
    PlayerEquipementCollectorModel* model = nullptr;
    DisposableGroup disposable;
    std::map<const WeaponDropItemView*, Subscription> clearings;
};

}  // namespace Tavrin::Ostra::Client
