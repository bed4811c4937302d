/*
 * Feeds a model with the dropped weapons inside a trigger around the character. Entering and
 * leaving go through Add and Remove, which keep the model's list in step with `clearings`, and
 * every frame OfferNearest chooses among that list. Deinit empties the list, while destruction
 * only ends the subscriptions.
 */
#include "client/battle_actors/presentation/character_equipement_collector.h"

#include "client/battle_actors/presentation/weapon_drop_item_view.h"
#include "client/battle_model/model/player_character_models.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_sensor.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

TriggerSensor& AddTrigger(Node& node) {
    node.SetLayer(Layers::Trigger);
    // With its centre 0.8 above the node and a radius of 1.2, the sphere reaches from 0.4 below
    // the feet to 2 above them.
    node.Add<Collider>(Shape::Sphere(1.2F, Vec3(0, 0.8F, 0)), ColliderKind::Trigger);
    return node.Add<TriggerSensor>(MaskOf(Layers::Drop));
}

// Null for a collider that has no drop on it; Add and Remove both accept that.
WeaponDropItemView* DropOn(const Collider* collider) {
    return collider->GetNode().Get<WeaponDropItemView>();
}

}  // namespace

CharacterEquipementCollector::CharacterEquipementCollector() : triggerCollider(AddTrigger(GetNode())) {}

void CharacterEquipementCollector::Init(PlayerEquipementCollectorModel& playerEquipementCollectorModel) {
    model = &playerEquipementCollectorModel;
    disposable += triggerCollider.Entered.Subscribe([this](Collider* other) { Add(DropOn(other)); });
    disposable += triggerCollider.Exited.Subscribe([this](Collider* other) { Remove(DropOn(other)); });
    disposable += EveryFrame().Subscribe([this] { OfferNearest(); });
}

void CharacterEquipementCollector::Deinit() {
    StopListening();
    // Forgetting the model in the same step makes a second Deinit do nothing.
    if (model) std::exchange(model, nullptr)->WeaponsDropsInTrigger.Clear();
}

// Leaves the model alone, so that OnDoomed need not count on it still being there.
void CharacterEquipementCollector::StopListening() {
    disposable.Clear();
    clearings.clear();
}

void CharacterEquipementCollector::Add(WeaponDropItemView* drop) {
    // A drop that is already listed must not be added twice, or one Remove would leave an entry
    // behind.
    if (!drop || clearings.contains(drop)) return;
    // A drop can be cleared while still inside the trigger, so its removal does not wait for
    // Exited.
    clearings[drop] = drop->WeaponDropItemModel.OnClear.Subscribe([this, drop] { Remove(drop); });
    model->WeaponsDropsInTrigger.Add(drop);
}

void CharacterEquipementCollector::Remove(WeaponDropItemView* drop) {
    // Both Exited and OnClear may report the same drop. Only the call that finds the entry touches
    // the model.
    if (clearings.erase(drop) > 0) model->WeaponsDropsInTrigger.Remove(drop);
}

void CharacterEquipementCollector::OfferNearest() {
    Handle<WeaponDropItemView> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Handle<WeaponDropItemView>& drop : model->WeaponsDropsInTrigger) {
        if (!drop) continue;
        const float distance = glm::distance(drop->GetNode().Position(), GetNode().Position());
        // On a tie the drop that comes earlier in the list stays chosen.
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = drop;
    }
    // Set only on a change, so that observers are not woken every frame. With no drop in reach the
    // empty handle withdraws the last offer.
    if (nearest != model->NearWeaponDropsInTrigger.Get()) model->NearWeaponDropsInTrigger.Set(nearest);
}

}  // namespace Tavrin::Ostra::Client
